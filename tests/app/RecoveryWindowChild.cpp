// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's lesson through the real windows, for the recovery test: it opens
// the length exercise, releases the pendulum with « Définir » at 5° to the
// left, types a duration into the table and an answer into the text, waits
// until its recovery copy holds them, says so, and waits to be killed.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include "CopyWatch.h"
#include "ScriptedPlatform.h"
#include "app/LessonApplication.h"
#include "app/MainWindow.h"
#include "lesson/Lesson.h"
#include "lesson/RecoveryCopy.h"
#include "pendulum/AngleWindow.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ScriptedPlatform platform;
    LessonApplication::Options options;
    options.recoveryFolder = QString::fromLocal8Bit(argv[1]);
    LessonApplication program(platform, options);
    Lesson& lesson = program.lesson();
    MainWindow& window = program.window();
    window.show();

    const QStringList exercises = QDir().entryList({QStringLiteral("*-LONGUEUR.E10")}, QDir::Files);
    if (exercises.isEmpty())
        return 3;
    program.openFile(QDir().absoluteFilePath(exercises.constFirst()));

    platform.onModal = [](QDialog& shown) {
        auto* angle = qobject_cast<AngleWindow*>(&shown);
        if (!angle)
            return;
        angle->show();
        angle->findChild<QScrollBar*>(QStringLiteral("HScroll1"))->setValue(5);
        angle->findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // « Lâcher »
    };
    window.findChild<QPushButton*>(QStringLiteral("Command3"))->click();  // « Définir »
    platform.onModal = nullptr;

    if (auto* check = window.findChild<QWidget*>(QStringLiteral("Check1")))
        QTest::mouseClick(check, Qt::LeftButton);
    auto* grid = window.findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
    if (!grid)
        return 4;
    lesson.table().setActiveCell(1, 1);
    QTest::keyClicks(grid, QStringLiteral("20,13"));
    QTest::keyClick(grid, Qt::Key_Return);
    auto* text = window.findChild<QTextEdit*>(QStringLiteral("supertext"));
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral(" Reponse 1 : T augmente avec L."));

    const CopyWatch watch(program.recoveryCopy()->path());
    return app.exec();
}
