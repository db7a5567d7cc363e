// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's program for the recovery tests: it types a lesson's work, waits
// until its recovery copy is written, says so, and waits to be killed.
#include <QGuiApplication>
#include <QTextCursor>

#include "CopyWatch.h"
#include "lesson/Lesson.h"
#include "lesson/RecoveryCopy.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Lesson lesson;
    lesson::RecoveryCopy recovery(lesson, QString::fromLocal8Bit(argv[1]));

    lesson.exercise().exerciseDirectory = QStringLiteral("/cours/");
    lesson.setExercisePath(QStringLiteral("/cours/05-LONGUEUR.E10"));
    lesson.exercise().exerciseHasCorrection = true;
    lesson.exercise().aids.periodMeter = false;
    lesson.setup().changeMast(true);
    lesson.setup().changePlace(2);
    lesson.setup().changeLength(250);
    ValueTable& table = lesson.table();
    table.setCellText(0, 1, QStringLiteral("10 T (s)"));
    table.setCellText(1, 0, QStringLiteral("0,500"));
    table.setCellText(1, 1, QStringLiteral("14,22"));
    table.setFormula(2, QStringLiteral("C2/10"), {true, false});
    QTextCursor(&lesson.text()).insertText(QStringLiteral("Réponse 1 : T augmente avec L."));
    lesson.setTextModified(true);

    const CopyWatch watch(recovery.path());
    return app.exec();
}
