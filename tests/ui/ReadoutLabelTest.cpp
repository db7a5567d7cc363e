// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <qpa/qplatformbackingstore.h>
#include <QAccessible>
#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QTest>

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
            return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        EXPECT_EQ(picture(readout), picture(styled)) << c.name;
    }
}

namespace {

QImage styledPicture(QWidget& window, const QString& text, QSize size) {
    QLabel styled(text, &window);
    styled.setAlignment(Qt::AlignCenter);
    styled.setAutoFillBackground(true);
    styled.setStyleSheet(QStringLiteral("background-color: white; border: 1px solid gray;"));
    styled.resize(size);
    return styled.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// At a tick only the cells of the digits that changed are painted again, and a
// length seen before reuses its layout: what the screen then shows is still
// the whole reading, exactly.
TEST(ReadoutLabel, TicksLeaveTheScreenAsAFreshDrawing) {
    QWidget window;
    window.setFont(ui::windowFont());
    window.resize(200, 40);
    auto* readout = new ReadoutLabel(QStringLiteral("0"), &window);
    readout->setGeometry(10, 10, 105, 17);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const char16_t* readings[] = {
        u"0 h 00 min 00,06 s", u"0 h 00 min 00,12 s", u"0 h 00 min 00,96 s", u"0 h 00 min 01,02 s",
        u"0 h 00 min 59,94 s", u"0 h 01 min 00,00 s", u"0 h 01 min 00,06 s", u"1 h 00 min 00,00 s",
        u"0",
        // An angle crossing 10° both ways, through the layouts kept for each length.
        u"9,9°", u"10,0°", u"9,8°", u"10,4°", u"9,1°", u"10,0°", u"1,0°"};
    for (const char16_t* reading : readings) {
        const QString text = QString::fromUtf16(reading);
        readout->setText(text);
        QCoreApplication::processEvents();
        const QImage screen =
            window.backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(screen.copy(readout->geometry()), styledPicture(window, text, {105, 17}))
            << text.toStdString();
    }
}

TEST(ReadoutLabel, AScreenReaderReadsTheText) {
    ReadoutLabel readout(QStringLiteral("0"));
    readout.setText(QStringLiteral("12,5°"));
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(&readout);
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->role(), QAccessible::StaticText);
    EXPECT_EQ(reading->text(QAccessible::Name), QStringLiteral("12,5°"));
}
