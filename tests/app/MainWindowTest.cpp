// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

#include "Controls.h"
#include "MainWindowFixture.h"
#include "app/KeptFrame.h"
#include "app/PendulumStage.h"
#include "app/Presentation.h"
#include "app/StatusLine.h"
#include "app/Translations.h"
#include "exercises/ExerciseCommands.h"
#include "pendulum/ParameterPanel.h"
#include "pendulum/PendulumView.h"
#include "setup/SaveWindow.h"
#include "setup/SetupMessages.h"
#include "table/TablePanel.h"
#include "ui/ClickableLabel.h"

// At rest the rod hangs straight down: the pivot sits at y 220 and the bob at y 370, 150 pixels
// below, matching the 150 cm default length at one pixel per centimetre.
TEST_F(MainWindowTest, StartsAtRestWithTheDefaultSetUp) {
    const PendulumState& s = app->lesson().setup().pendulum();
    EXPECT_FALSE(s.running);
    EXPECT_EQ(s.angle, 0);
    EXPECT_EQ(app->lesson().setup().lengthCm(), 150);
    EXPECT_EQ(s.lengthM, 1.5);
    EXPECT_EQ(s.gravity, 9.8f);
    const pendulum::PendulumPixels shown = window->pendulumStage().shownPendulum();
    EXPECT_EQ(shown.pivotY, 220);
    EXPECT_EQ(shown.bobX, 200);
    EXPECT_EQ(shown.bobY, 370);
    EXPECT_EQ(control<QLabel>(*window, "Picparam/Labmasse")->text(), QStringLiteral("1 kg"));
    EXPECT_EQ(control<LengthField>(*window, "Picparam/Labelong")->text(), QStringLiteral("1,50 m"));
    EXPECT_EQ(control<QComboBox>(*window, "Picparam/Combo1")->currentText(),
              QStringLiteral("Terre ( g = 9,8 N / kg )"));
    // The place list holds four entries; Terre is the one selected when the window opens.
    EXPECT_EQ(control<QComboBox>(*window, "Picparam/Combo1")->count(), 4);
    EXPECT_TRUE(control<QRadioButton>(*window, "Picparam/Option1")->isChecked());
    EXPECT_EQ(window->findChild<ReadoutLabel*>("Labelangle")->text(), QStringLiteral("0°"));
    EXPECT_EQ(window->findChild<ReadoutLabel*>("labelchro")->text(), QStringLiteral("0"));
    EXPECT_FALSE(app->lesson().stopwatch().running);
    EXPECT_EQ(window->findChild<QPushButton*>("marret")->text(), QStringLiteral("Marche"));
    // The table is not on the first screen: it is made when first asked for.
    EXPECT_EQ(window->findChild<TablePanel*>(), nullptr);
    EXPECT_TRUE(window->tablePanel().isHidden());
    EXPECT_TRUE(window->findChild<QPushButton*>("Commandstop")->isHidden());
    // While the pendulum is at rest the sphere handle is visible so it can be dragged; it is
    // hidden once the pendulum swings.
    EXPECT_FALSE(window->findChild<PendulumView*>("Picture1")->handle()->isHidden());
    // Every picture the window shows was found in the program's resources.
    for (const char* name : {"Image2", "Image3"})
        EXPECT_FALSE(window->findChild<QLabel*>(name)->pixmap().isNull()) << name;
    // The handle's corner is the bob's centre (200, 370) less 16 on each axis, so the handle is
    // centred on the bob.
    EXPECT_EQ(window->findChild<PendulumView*>("Picture1")->handle()->pos(), QPoint(184, 354));
    EXPECT_TRUE(window->findChild<QTextEdit*>("supertext")->isReadOnly());
    EXPECT_TRUE(window->findChild<QTextEdit*>("supertext")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Tavorin\n")));
    // The status line's text uses a "\r\n" line break, so the expected string must contain it
    // exactly.
    EXPECT_EQ(window->statusLine().text(),
              QStringLiteral("Vous pouvez modifier les paramètres,\r\nouvrir une configuration "
                             "ou un exercice"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavorin"));
    EXPECT_TRUE(app->lesson().clock().isActive());
    // The lesson clock ticks every 60 ms; the stopwatch tests rely on this, since 50 ticks make 3
    // s.
    EXPECT_EQ(app->lesson().clock().interval(), 60);
    EXPECT_TRUE(platform.messages.empty());
}

// The command row places its nine buttons side by side, each 88 pixels wide and 41 high, in the
// caption order listed here.
TEST_F(MainWindowTest, CommandRowCaptionsInOrder) {
    const QStringList captions = {"&Ouvrir",        "&Enregistrer", "Co&pier",
                                  "&Imprimer",      "&Tableau",     "&Calculatrice",
                                  "&Voir le cours", "&Aide",        "&Fermer"};
    const QToolButton* buttons[] = {
        window->findChild<QToolButton*>("Command2"), window->findChild<QToolButton*>("Command11"),
        window->findChild<QToolButton*>("Command4"), window->findChild<QToolButton*>("Command10"),
        window->findChild<QToolButton*>("Check1"),   window->findChild<QToolButton*>("Command8"),
        window->findChild<QToolButton*>("Command9"), window->findChild<QToolButton*>("Command7"),
        window->findChild<QToolButton*>("Command1")};
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(buttons[i]->text(), captions[i]);
        EXPECT_EQ(buttons[i]->y(), 0);
        EXPECT_EQ(buttons[i]->height(), 41);
        // Each button starts 88 pixels after the previous one: the first at x 0, the last («
        // Fermer ») at x 704.
        EXPECT_EQ(buttons[i]->x(), 88 * i);
    }
    // « Tableau » is a toggle: a first click shows the table panel and a second click hides it
    // again.
    window->findChild<QToolButton*>("Check1")->click();
    EXPECT_FALSE(window->tablePanel().isHidden());
    window->findChild<QToolButton*>("Check1")->click();
    EXPECT_TRUE(window->tablePanel().isHidden());
}

// With no typed text and no measurements, closing asks a single « Fermer » question; Cancel keeps
// the window shown and Ok lets it close.
TEST_F(MainWindowTest, ClosingAsksOnlyWhetherToCloseWhenNothingWasTyped) {
    window->show();
    // Each question the platform records takes the next answer from this list.
    platform.answers = {ui::Answer::Cancel};
    EXPECT_FALSE(window->close());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Fermer"));
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("Fermer ce simulateur ?"));
    EXPECT_TRUE(window->isVisible());

    platform.answers = {ui::Answer::Ok};
    EXPECT_TRUE(window->close());
}

// Measurements nobody saved are offered a save, as before an exercise replaces
// them; Enter saves. A save given up keeps the program open.
TEST_F(MainWindowTest, ClosingWithUnsavedMeasurementsOffersToSaveThem) {
    QTemporaryDir dir;
    window->show();
    // One value typed in the table is enough to make the table count as unsaved.
    app->lesson().table().setCellText(1, 1, QStringLiteral("20,14"));
    // Each case answers the « Mesures non enregistrées » question; saveWindowSaves says whether
    // the save window that opens writes a file or is left without saving, and closes is what
    // close() should return.
    const struct Case {
        const char* name;
        ui::Answer answer;
        bool saveWindowSaves;
        bool closes;
    } cases[] = {
        {"Annuler", ui::Answer::Cancel, false, false},
        {"Enregistrer, then the save window cancelled", ui::Answer::Save, false, false},
        {"Enregistrer", ui::Answer::Save, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messages.clear();
        platform.answers = {c.answer};
        // onModal runs while the save window is shown; returning without clicking leaves the save
        // unfinished, which must keep the program open.
        platform.onModal = [&](QDialog& shown) {
            auto* save = qobject_cast<SaveWindow*>(&shown);
            ASSERT_NE(save, nullptr);
            if (!c.saveWindowSaves)
                return;
            // The name is given without an extension; the later check expects « mesures.P07 », so
            // saving adds that extension.
            control<QLineEdit>(*save, "Text1")->setText(dir.filePath(QStringLiteral("mesures")));
            control<QPushButton>(*save, "Command1")->click();
        };
        EXPECT_EQ(window->close(), c.closes);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, QStringLiteral("Mesures non enregistrées"));
        EXPECT_EQ(platform.messages[0].defaultAnswer, ui::Answer::Save);
    }
    // Only the last case saved, and after that save the table no longer counts as unsaved.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("mesures.P07"))));
    EXPECT_FALSE(app->lesson().table().hasUnsavedValues());

    // « Ne pas enregistrer » closes at once, without the usual question.
    window->show();
    // A new value makes the table unsaved again, so the close below asks about it a second time.
    app->lesson().table().setCellText(2, 1, QStringLiteral("20,20"));
    platform.messages.clear();
    platform.onModal = nullptr;
    platform.answers = {ui::Answer::Discard};
    EXPECT_TRUE(window->close());
    // After « Ne pas enregistrer » the « Fermer » question is skipped, so this is the only title
    // recorded.
    EXPECT_EQ(platform.titles(), QStringList{QStringLiteral("Mesures non enregistrées")});
}

// Every question that could replace or throw away the pupil's work answers
// Enter with the choice that keeps it.
TEST_F(MainWindowTest, EnterKeepsThePupilsWorkInEveryQuestionThatCouldLoseIt) {
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("essai.P07"));
    // An existing file is written first so that saving under the same name later asks the « Ce
    // fichier existe déjà! » question.
    ASSERT_TRUE(app->setupCommands().save(existing, window));
    // The typed value, the open exercise path and the modified text give each question below
    // something to lose, so each one is actually asked.
    app->lesson().table().setCellText(1, 1, QStringLiteral("20,14"));
    app->lesson().setExercisePath(QStringLiteral("/tmp/A.E10"));
    app->lesson().setTextModified(true);
    // keeps is the answer that preserves the pupil's work; each question must offer it as the
    // default, which is what Enter chooses.
    const struct Case {
        const char* name;
        std::function<void()> ask;
        ui::Answer keeps;
    } cases[] = {
        {"Mesures non enregistrées", [&] { setup::keepsTable(platform, window); }, ui::Answer::No},
        {"Abandon des données?", [&] { lossCheck(platform, window, true); }, ui::Answer::Cancel},
        {"Effacer le tableau",
         [&] { window->tablePanel().findChild<QAction*>("efftableau")->trigger(); },
         ui::Answer::Cancel},
        {"Ce fichier existe déjà!",
         [&] {
             auto save = app->setupCommands().saveWindow(window);
             control<QLineEdit>(*save, "Text1")->setText(existing);
             control<QPushButton>(*save, "Command1")->click();
         },
         ui::Answer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messages.clear();
        platform.answers = {c.keeps};
        // The answer given is the keeping one, so none of these questions may erase anything; the
        // final check confirms the typed cell survives all four.
        c.ask();
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_EQ(platform.messages[0].title, QString::fromUtf8(c.name));
        EXPECT_EQ(platform.messages[0].defaultAnswer, c.keeps);
    }
    EXPECT_EQ(app->lesson().table().cellText(1, 1), QStringLiteral("20,14"));
}

// With a modified exercise text, closing first asks « Abandon des données? » and only then «
// Fermer »; cancelling either one keeps the window open.
TEST_F(MainWindowTest, ClosingAModifiedTextAsksTwice) {
    window->show();
    app->lesson().setExercisePath(QStringLiteral("/tmp/Exercice 1.E10"));
    window->findChild<QTextEdit*>("supertext")->setReadOnly(false);
    window->findChild<QTextEdit*>("supertext")->insertPlainText(QStringLiteral("Ma réponse"));
    // The typing counts as a change only because an exercise path is set; the following test shows
    // that without a path it does not.
    ASSERT_EQ(app->lesson().textModified(), 1);

    platform.answers = {ui::Answer::Cancel};
    // Cancelling the first question stops there, so « Fermer » is not asked this time.
    EXPECT_FALSE(window->close());
    platform.answers = {ui::Answer::Ok, ui::Answer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    platform.answers = {ui::Answer::Ok, ui::Answer::Ok};
    EXPECT_TRUE(window->close());

    // The five titles come from the three attempts: one from the first, two from the second, and
    // two from the third, which closes.
    EXPECT_EQ(platform.titles(), QStringList({"Abandon des données?", "Abandon des données?",
                                              "Fermer", "Abandon des données?", "Fermer"}));
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("Attention: perte des modifications du texte."));
}

TEST_F(MainWindowTest, TextChangesCountOnlyWithAnOpenFile) {
    window->findChild<QTextEdit*>("supertext")->setReadOnly(false);
    window->findChild<QTextEdit*>("supertext")->insertPlainText(QStringLiteral("x"));
    EXPECT_EQ(app->lesson().textModified(), 0);
    app->lesson().setExercisePath(QStringLiteral("/un/long/chemin/vers/Exercice.E10"));
    // The path field's tooltip repeats its whole text, and its cursor sits at the end of the text,
    // so the end of a long path is the part shown.
    EXPECT_EQ(window->findChild<QLineEdit*>("fich")->toolTip(),
              window->findChild<QLineEdit*>("fich")->text());
    EXPECT_EQ(window->findChild<QLineEdit*>("fich")->cursorPosition(),
              window->findChild<QLineEdit*>("fich")->text().size());
    // Rewriting the presentation text programmatically must leave the change count at zero, so a
    // later close does not ask about lost changes.
    window->writePresentation();
    EXPECT_EQ(app->lesson().textModified(), 0)
        << "writing the presentation is not the user's change";
}

// The text area edits the lesson's text, and draws it as it drew a document of
// its own: the same font, lines and pixels.
TEST_F(MainWindowTest, TheTextAreaDrawsTheLessonsTextAsItsOwn) {
    auto* area = window->findChild<QTextEdit*>("supertext");
    // The area edits the lesson's own document instead of holding a copy, so text typed in it is
    // the lesson's text.
    EXPECT_EQ(area->document(), &app->lesson().text());
    window->show();
    // A separate editor with the same geometry, filled with fillPresentation, is the reference;
    // both grabs must match pixel for pixel.
    QTextEdit own(window);
    own.setGeometry(area->geometry());
    own.setAcceptRichText(true);
    own.setReadOnly(true);
    fillPresentation(*own.document());
    own.setTextCursor(QTextCursor(own.document()));  // at the start, as the window shows it
    own.show();
    // Processing pending events lets both editors lay out and paint before they are grabbed.
    QCoreApplication::processEvents();
    EXPECT_EQ(area->grab().toImage(), own.grab().toImage());
}

TEST_F(MainWindowTest, TheExerciseFieldShowsItsNameFromTheFirstLetter) {
    window->show();
    window->findChild<QLineEdit*>("fich")->setText(QStringLiteral("TAVORIN.PEM"));
    window->findChild<QLineEdit*>("fich")->setCursorPosition(0);
    // The first letter lies right of the "Exercices" tab that covers the field's left end.
    const int tabRight = window->findChild<QToolButton*>("BTEXO")->geometry().right() -
                         window->findChild<QLineEdit*>("fich")->x();
    const QRect cursor =
        window->findChild<QLineEdit*>("fich")->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the cursor at position 0, its rectangle must start right of the tab, so the name's
    // first letter is not hidden under it.
    EXPECT_GT(cursor.left(), tabRight);
}

TEST(MainWindowPictures, MissingPhotographIsFatalWhenItsPlaceIsChosen) {
    QTemporaryDir folder;
    // Only the Terre and Lune photographs are copied into the folder, so choosing Mars finds no
    // picture.
    for (const char* name : {"terre.jpg", "lune.jpg"})
        ASSERT_TRUE(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(name),
                                QDir(folder.path()).filePath(name)));
    ScriptedPlatform platform;
    LessonApplication program(platform, {folder.path()});
    MainWindow& window = program.window();
    // Terre's photograph is present, so starting the program shows no message.
    EXPECT_TRUE(platform.messages.empty()) << "Terre starts without a message";

    // Index 2 is the place whose picture is mars.jpg; choosing it reports the missing file as
    // fatal.
    control<QComboBox>(window, "Picparam/Combo1")->setCurrentIndex(2);
    ASSERT_EQ(platform.messages.size(), 1u);
    const ui::MessageRecord& m = platform.messages[0];
    EXPECT_EQ(m.icon, ui::Icon::Critical);
    EXPECT_EQ(m.title, QStringLiteral("Erreur fatale"));
    const QString path = QDir::toNativeSeparators(QDir(folder.path()).filePath("mars.jpg"));
    EXPECT_EQ(m.text, QStringLiteral("Le fichier ") + path +
                          QStringLiteral(" doit se trouver dans le même répertoire que "
                                         "l'application.\r\nCe n'est pas le cas actuellement: "
                                         "sortie de l'application."));
    // A fatal error asks the platform to end the program exactly once, with EXIT_FAILURE.
    EXPECT_EQ(platform.endRequests, std::vector<int>{EXIT_FAILURE});
}

// keptFrame centres an 800 by 600 frame on the given screen area and keeps it only on screens
// wider than 850 pixels.
TEST(KeptFrame, WideScreensGetACentredWindowOf800By600) {
    // On 1024 by 768 the margins are (1024 − 800) / 2 = 112 and (768 − 600) / 2 = 84.
    EXPECT_EQ(keptFrame(QRect(0, 0, 1024, 768)), QRect(112, 84, 800, 600));
    // On 851 by 700 the horizontal margin (851 − 800) / 2 rounds down to 25; the vertical margin
    // is 50.
    EXPECT_EQ(keptFrame(QRect(0, 0, 851, 700)), QRect(25, 50, 800, 600));
    // The screen's own origin is added: 1920 + (1920 − 800) / 2 = 2480 and (1080 − 600) / 2 = 240.
    EXPECT_EQ(keptFrame(QRect(1920, 0, 1920, 1080)), QRect(2480, 240, 800, 600));
    // A width of 850 is not enough, even though 800 pixels would fit.
    EXPECT_EQ(keptFrame(QRect(0, 0, 850, 600)), std::nullopt);
    EXPECT_EQ(keptFrame(QRect(0, 0, 800, 600)), std::nullopt);
}

TEST(MessageBoxes, StandardButtonsSpeakFrench) {
    // installQtFrench loads French translations for Qt's own standard buttons.
    ASSERT_TRUE(installQtFrench(*QCoreApplication::instance()));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Fermer"),
                    QStringLiteral("Fermer ce simulateur ?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // remove('&') drops the mnemonic marker, so the test does not depend on which letter is
    // underlined.
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), QStringLiteral("Annuler"));
    QMessageBox yesNo(QMessageBox::Question, QString(), QString(),
                      QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(yesNo.button(QMessageBox::Yes)->text().remove('&'), QStringLiteral("Oui"));
    EXPECT_EQ(yesNo.button(QMessageBox::No)->text().remove('&'), QStringLiteral("Non"));
}

TEST_F(MainWindowTest, TableFrameShowsWithTheToggleAndHidesFromItsMenu) {
    window->findChild<QToolButton*>("Check1")->click();
    ASSERT_FALSE(window->tablePanel().isHidden());
    // The table panel opens at (8, 56) and is 406 by 194 pixels.
    EXPECT_EQ(window->tablePanel().geometry(), QRect(8, 56, 406, 194));
    // The panel's own « fermtab » action hides it and unchecks the « Tableau » toggle, so the
    // toggle and the panel stay in step.
    control<QAction>(window->tablePanel(), "fermtab")->trigger();
    EXPECT_TRUE(window->tablePanel().isHidden());
    EXPECT_FALSE(window->findChild<QToolButton*>("Check1")->isChecked());
    // The panel's statusText signal is connected to the window's status line, which takes the text
    // as it is.
    emit window->tablePanel().statusText(TablePanel::kTitleStatus);
    EXPECT_EQ(window->statusLine().text(), TablePanel::kTitleStatus);
}

TEST_F(MainWindowTest, WindowBackgroundAndOpaqueLabels) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Starting the stopwatch and running one tick gives its label a new text, so its opaque
    // background is checked after a repaint.
    window->findChild<QPushButton*>("marret")->click();
    app->lesson().tick();  // the stopwatch label takes a new text
    const QImage shot = window->grab().toImage();
    struct Point {
        const char* name;
        QPoint at;
        QColor colour;
    };
    // Each point samples the grab at one spot: the window's gradient, the text area's grey shadow,
    // the stopwatch face, and the white inside and grey border of the opaque labels.
    const Point points[] = {
        {"GradientNearTheTop", {5, 50}, QColor(250, 250, 249)},
        {"GradientHalfway", {3, 300}, QColor(228, 228, 218)},
        {"TextAreaShadow", {786, 400}, QColor(128, 128, 128)},
        {"StopwatchFace", {470, 160}, QColor(20, 100, 180)},
        {"StopwatchLabelInside", {442, 98}, Qt::white},
        {"StopwatchLabelBorder", {440, 96}, QColor(128, 128, 128)},
        {"AngleLabelInside", {282, 522}, Qt::white},
    };
    for (const Point& p : points)
        EXPECT_EQ(shot.pixelColor(p.at), p.colour) << p.name;
}

// ctest runs this one again with the window drawn at 125 and 150 % (the
// projector sizes): the scene is then drawn at that ratio, and what the screen
// shows is still exactly its picture.
TEST_F(MainWindowTest, ScreenShowsTheScenePictureAsItSwings) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Without QT_SCALE_FACTOR the ratio is 1, so the same test checks the normal size as well as
    // the scaled runs.
    const qreal ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                            : 1.0;
    EXPECT_EQ(window->devicePixelRatioF(), ratio);
    // The scene picture is drawn at the window's device pixel ratio, which is what lets the screen
    // show it unchanged.
    EXPECT_EQ(window->pendulumStage().scene().picture().devicePixelRatio(), ratio);
    ASSERT_TRUE(app->lesson().setup().releaseAt(1.2));
    // On each of the 40 ticks the view must hold exactly the scene's current picture, not an older
    // frame.
    for (int tick = 0; tick < 40; ++tick) {
        app->lesson().tick();
        QCoreApplication::processEvents();
        ASSERT_EQ(window->findChild<PendulumView*>("Picture1")->picture(),
                  window->pendulumStage().scene().picture())
            << tick;
    }
    // The grab is converted to RGB32 before comparing, so a difference in image format alone does
    // not fail the test.
    const QImage shown = window->findChild<PendulumView*>("Picture1")
                             ->grab()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, window->pendulumStage().scene().picture());
    // A new mass and a new place redraw it whole.
    app->lesson().setup().changeMass(5);
    EXPECT_EQ(window->findChild<PendulumView*>("Picture1")->picture(),
              window->pendulumStage().scene().picture());
    app->lesson().setup().changePlace(2);
    EXPECT_EQ(window->findChild<PendulumView*>("Picture1")->picture(),
              window->pendulumStage().scene().picture());
}
