/*
 * Checks that a ReadoutLabel draws each stopwatch and angle reading pixel for pixel like a centred
 * QLabel with a white background and a grey one-pixel border, at the widths those readings get,
 * and that it gives its text to accessibility as static text.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QLabel>

#include "ui/Fonts.h"
#include "ui/ReadoutLabel.h"

// The readings were labels with a style sheet; what a pupil sees must not
// change by a pixel.
TEST(ReadoutLabel, LooksExactlyAsTheStyledLabelItReplaces) {
    const struct {
        const char* name;
        const char16_t* text;
        QSize size;
    } cases[] = {
        {"stopwatch at rest", u"0", {105, 17}},
        {"stopwatch running", u"0 h 00 min 03,06 s", {105, 17}},
        {"stopwatch late", u"12 h 59 min 59,94 s", {105, 17}},
        {"angle at rest", u"0°", {57, 17}},
        {"angle", u"30,0°", {57, 17}},
        {"angle wide", u"179,9°", {57, 17}},
    };
    QWidget window;
    // Both labels are children of this window, so they draw with the same inherited font.
    window.setFont(ui::windowFont());
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        QLabel styled(text, &window);
        styled.setAlignment(Qt::AlignCenter);
        styled.setAutoFillBackground(true);
        styled.setStyleSheet(QStringLiteral("background-color: white; border: 1px solid gray;"));
        styled.resize(c.size);
        // Drawn from another text first, as it is at every tick.
        ReadoutLabel readout(QStringLiteral("1 h 11 min 11,11 s"), &window);
        readout.setText(text);
        readout.resize(c.size);
        const auto picture = [](QWidget& w) {
            // Both grabs are brought to one pixel format so the comparison is about the pixels
            // alone.
            return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        EXPECT_EQ(picture(readout), picture(styled)) << c.name;
    }
}

TEST(ReadoutLabel, AScreenReaderReadsTheText) {
    ReadoutLabel readout(QStringLiteral("0"));
    readout.setText(QStringLiteral("12,5°"));
    // A missing interface ends the test here, before it would be used.
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(&readout);
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->role(), QAccessible::StaticText);
    EXPECT_EQ(reading->text(QAccessible::Name), QStringLiteral("12,5°"));
}
