// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "app/Zoom.h"

// larger and smaller walk the sizes 100, 125, 150, 200 and stay put at either end. A value that is
// not among them, such as 173, is treated as 100, giving 125 going up and 100 going down.
TEST(Zoom, StepsThroughTheProjectorSizes) {
    const struct {
        const char* name;
        int from;
        int larger;
        int smaller;
    } cases[] = {
        {"normal", 100, 125, 100},  {"125 %", 125, 150, 100},         {"150 %", 150, 200, 125},
        {"largest", 200, 200, 150}, {"unknown value", 173, 125, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::larger(c.from), c.larger) << c.name;
        EXPECT_EQ(app::smaller(c.from), c.smaller) << c.name;
    }
}

// The 800 x 600 frame must fit the screen's free area at the chosen size; the
// area is measured at the size the program runs with.
TEST(Zoom, OffersOnlySizesAtWhichTheWindowFits) {
    // The free area is given at the current percent, so the real area is that size times current
    // over 100. The 1280 × 693 seen at 150 % is about 1920 × 1040, the same screen as the first
    // case, and it gets the same answer.
    const struct {
        const char* name;
        QSize available;
        int current;
        int largest;
    } cases[] = {
        {"full HD less a panel", {1920, 1040}, 100, 150},
        {"same screen seen at 150 %", {1280, 693}, 150, 150},
        {"projector 1024 x 768", {1024, 740}, 100, 100},
        {"projector 1280 x 800", {1280, 770}, 100, 125},
        {"4K", {3840, 2110}, 100, 200},
        {"smaller than the window", {640, 480}, 100, 100},
    };
    // Worked case: 1920 × 1040 at 200 % needs 1600 × 1200, which is too tall, while 150 % needs
    // 1200 × 900, which fits. At 1024 × 740, 125 % needs 1000 × 750, 10 pixels too tall, so the
    // answer is 100. A screen smaller than the window still gets 100, never less.
    for (const auto& c : cases)
        EXPECT_EQ(app::largestKeptOnScreen(c.available, c.current), c.largest) << c.name;
}

// limited is true when the step was capped by the screen, and also at 200, where there is nothing
// larger to offer.
TEST(Zoom, EnlargingStopsAtTheLargestThatFits) {
    const QSize fullHd(1920, 1040);
    const struct {
        const char* name;
        int chosen;
        QSize available;
        app::Step step;
    } cases[] = {
        {"first step", 100, fullHd, {125, false}},
        {"next step", 125, fullHd, {150, false}},
        {"200 % does not fit", 150, fullHd, {150, true}},
        {"nothing larger fits", 100, {1024, 740}, {100, true}},
        {"chosen on a larger screen", 200, fullHd, {150, true}},
        {"the largest step", 200, {3840, 2110}, {200, true}},
    };
    for (const auto& c : cases) {
        // The current percent passed is 100 in every case. A choice made on a larger screen can
        // come back smaller: 200 on full HD returns 150, limited.
        const app::Step step = app::zoomIn(c.chosen, c.available, 100);
        EXPECT_EQ(step.percent, c.step.percent) << c.name;
        EXPECT_EQ(step.limited, c.step.limited) << c.name;
    }
}

// The text depends on whether percent equals current, which gives either "already showing" or
// "applies at the next start". limited adds the "largest possible" clause, and when both clauses
// apply they are joined by a semicolon.
TEST(Zoom, TellsWhatTheChoiceDoes) {
    const struct {
        int percent, current;
        bool limited;
        const char16_t* text;
    } cases[] = {
        {150, 100, false,
         u"Agrandissement à 150\u00a0%\u00a0: il s'appliquera au prochain démarrage de Tavorin."},
        {125, 125, false, u"Agrandissement à 125\u00a0%\u00a0: c'est l'affichage actuel."},
        {150, 150, true,
         u"Agrandissement à 150\u00a0%\u00a0: c'est le plus grand possible sur cet écran."},
        {150, 100, true,
         u"Agrandissement à 150\u00a0%\u00a0: c'est le plus grand possible sur cet écran\u00a0; il "
         u"s'appliquera au prochain démarrage de Tavorin."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::choiceText(c.percent, c.current, c.limited), QString::fromUtf16(c.text))
            << c.percent << " " << c.current;
}

TEST(Zoom, ChoicesAreKeptByScreenAndAppliedAtStart) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("Tavorin.conf"), QSettings::IniFormat);
    // An empty store means every screen is at 100 %.
    EXPECT_TRUE(app::stored(settings).isEmpty()) << "nothing stored: 100 % everywhere";
    // With no factors at all the start variable is empty, so Qt starts just as it would without
    // any zoom.
    EXPECT_EQ(app::startFactors({}), QByteArray()) << "at 100 % Qt starts as without the zoom";

    // Reading back from a second QSettings on the same file checks what actually reached the disk,
    // not what the first object holds in memory.
    app::store(settings, {{"HDMI-1", 150}, {"eDP-1", 100}, {":0.0", 125}, {"odd=name", 200}});
    QSettings reread(dir.filePath("Tavorin.conf"), QSettings::IniFormat);
    const app::Choices back = app::stored(reread);
    // The eDP-1 entry at 100 % does not come back; 100 is what a screen with no stored entry gets
    // anyway.
    EXPECT_EQ(back, (app::Choices{{"HDMI-1", 150}, {":0.0", 125}, {"odd=name", 200}}));
    // The name containing '=' is left out because the variable is written as name=factor pairs
    // joined by ';'. The expected text lists the remaining names in ascending order.
    EXPECT_EQ(app::startFactors(back), QByteArray(":0.0=1.25;HDMI-1=1.5"))
        << "a name the variable cannot carry is left out";

    app::store(reread, {{"HDMI-1", 150}});
    // QSettings arrays start at index 1, so this key replaces the percent of the only stored
    // entry, HDMI-1, with a size that is not offered.
    reread.setValue("agrandissement/1/pourcentage", 333);
    // An unknown size is dropped on reading, so the lookup falls back to the default of 100.
    EXPECT_EQ(app::stored(reread).value("HDMI-1", 100), 100) << "an unknown size is 100 %";
}
