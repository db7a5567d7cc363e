// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextEdit>

#include "ExerciseFixture.h"

// An exercise whose correction the teacher keeps: « Voir la correction » is
// offered, says that the teacher has it, and leaves the pupil's answers, their
// table and their pendulum as they were.
TEST_F(ExerciseTest, AReservedCorrectionSaysTheTeacherHasItAndLeavesThePupilsWork) {
    writeExercise(QStringLiteral("R.E10"),
                  {"enonce.rtf", "depart.P07", "<professeur>", "", "3", "", "", "Exercice R"});
    openThroughChooser(QStringLiteral("R.E10"));
    ASSERT_TRUE(app->lesson().exercise().exerciseHasCorrection);
    auto& area = *window->findChild<QTextEdit*>("supertext");
    QTextCursor cursor(area.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" Ma réponse."));
    app->lesson().setTextModified(true);
    app->lesson().table().setCellText(1, 1, QStringLiteral("2,2"));
    platform.messages.clear();

    choose("opencor");

    ASSERT_EQ(platform.titles(), QStringList{QString::fromUtf16(exercises::kReservedTitle)});
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Information);
    EXPECT_EQ(platform.messages[0].text, QString::fromUtf16(exercises::kReservedText));
    EXPECT_EQ(text(), QStringLiteral("Énoncé : mesurer la période. Ma réponse."));
    EXPECT_FALSE(area.isReadOnly());
    EXPECT_TRUE(app->lesson().textModified());
    EXPECT_EQ(app->lesson().table().cellText(1, 1), QStringLiteral("2,2"));
    EXPECT_EQ(app->lesson().setup().lengthCm(), 120);
}
