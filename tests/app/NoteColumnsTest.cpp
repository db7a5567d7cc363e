// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "Controls.h"
#include "MainWindowFixture.h"
#include "pendulum/PeriodPanel.h"
#include "table/CellNumber.h"

namespace {

// The length exercise's table as it opens: lengths in C1 (1 m written « 1 »),
// ten periods to time into C2, T and T² for the pupil to compute.
class NoteColumnsTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ValueTable& t = table();
        t.setNumberFormat(QStringLiteral("########0.000"));
        const char* titles[] = {"L (m)", "10 T (s)", "T (s)", "T² (s²)"};
        for (int c = 0; c < 4; ++c)
            t.setCellText(0, c, QString::fromUtf8(titles[c]));
        const char* lengths[] = {"0,5", "1", "1,5"};
        for (int row = 1; row <= 3; ++row)
            t.setCellText(row, 0, QString::fromUtf8(lengths[row - 1]));
        panel = window->findChild<PeriodPanel*>("periodPanel");
        window->findChild<QCheckBox*>("periodCheck")->click();
    }
    ValueTable& table() { return app->lesson().table(); }
    // A period measured on a rod of that length.
    void measure(int lengthCm) {
        app->lesson().setup().changeLength(lengthCm);
        ASSERT_TRUE(app->lesson().setup().releaseAt(5 / 57.296));
        for (int i = 0; i < 80 && !app->lesson().periodMeter().lastPeriod(); ++i)
            app->lesson().tick();
        ASSERT_TRUE(app->lesson().periodMeter().lastPeriod());
    }
    PeriodPanel* panel = nullptr;
};

}  // namespace

// « Noter » writes T into « T (s) », never « 10 T (s) », on the row of the
// length (« 1 » is 1,00 m), with the meter's figures in the table's format.
TEST_F(NoteColumnsTest, NoteWritesThePeriodInItsColumnOnTheLengthsRow) {
    EXPECT_EQ(control<QPushButton>(*panel, "Noter")->text(), QStringLiteral("Noter dans C3"));
    EXPECT_EQ(control<QLabel>(*panel, "Labelcolonnes")->text(),
              QStringLiteral("L dans C1, T dans C3"));
    measure(100);
    control<QPushButton>(*panel, "Noter")->click();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(table().cellText(2, 1).isEmpty()) << "the 10 T column is the pupil's";
    const QString period = table().cellText(2, 2);
    EXPECT_TRUE(period.startsWith(QStringLiteral("2,0"))) << period.toStdString();
    EXPECT_EQ(period.size(), 5) << "three decimals, as the table shows";
    EXPECT_EQ(table().cellText(2, 0), QStringLiteral("1"));
    EXPECT_TRUE(table().cellText(4, 0).isEmpty());

    measure(120);  // a length the table lacks: a new row after the last
    control<QPushButton>(*panel, "Noter")->click();
    EXPECT_EQ(table().cellText(4, 0), QStringLiteral("1,200"));
    EXPECT_FALSE(table().cellText(4, 2).isEmpty());
}

// Once T is computed from 10 T, the measure must go elsewhere: the pupil is
// asked once, among the columns named by their titles, and the button says
// where it writes from then on.
TEST_F(NoteColumnsTest, AComputedPeriodColumnMakesItAskOnce) {
    table().setFormula(2, QStringLiteral("C2 / 10"));
    EXPECT_EQ(control<QPushButton>(*panel, "Noter")->text(), QStringLiteral("Noter…"));
    measure(50);
    QStringList offered;
    int questions = 0;
    platform.onModal = [&](QDialog& dialog) {
        ++questions;
        for (QRadioButton* option : dialog.findChildren<QRadioButton*>())
            offered << option->text();
        dialog.findChild<QRadioButton*>(QStringLiteral("C5"))->click();
        dialog.accept();
    };
    control<QPushButton>(*panel, "Noter")->click();
    EXPECT_EQ(offered, QStringList{QStringLiteral("C5")});
    EXPECT_FALSE(table().cellText(1, 4).isEmpty());
    EXPECT_TRUE(table().cellText(1, 2).isEmpty()) << "the formula column is not written";
    EXPECT_EQ(table().cellText(0, 4), QStringLiteral("T (s)"));
    EXPECT_EQ(control<QPushButton>(*panel, "Noter")->text(), QStringLiteral("Noter dans C5"));
    measure(150);
    control<QPushButton>(*panel, "Noter")->click();
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(table().cellText(3, 4).isEmpty());

    // Two free columns name the period: cancelled, nothing is written.
    table().setCellText(0, 3, QStringLiteral("T (s)"));
    table().setCellText(0, 4, QStringLiteral("Période"));
    app->lesson().aidColumns().forget();
    platform.onModal = [&](QDialog& dialog) {
        ++questions;
        dialog.reject();
    };
    const QString before = table().cellText(2, 3) + table().cellText(2, 4);
    measure(100);
    control<QPushButton>(*panel, "Noter")->click();
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(table().cellText(2, 3) + table().cellText(2, 4), before);
}
