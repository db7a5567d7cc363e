// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

#include "app/DataFolder.h"
#include "app/LessonApplication.h"
#include "app/MainWindow.h"
#include "app/StatusLine.h"
#include "app/Translations.h"
#include "app/Zoom.h"
#include "app/ZoomShortcuts.h"
#include "classroom/ClassResultsWindow.h"
#include "teacher/PlanetCodes.h"
#include "teacher/TeacherMaterial.h"
#include "teacher/TeacherWindow.h"
#include "ui/FirstFrame.h"
#include "ui/QtPlatform.h"

namespace {

// `tavorin --planete-x CODE...` answers in the terminal, without a window or
// a display.
int printPlanetX(int argc, char** argv) {
    QStringList codes;
    // argv[1] is the option itself, so every argument from index 2 on is a code; with none given,
    // the list is empty.
    for (int i = 2; i < argc; ++i)
        codes << QString::fromLocal8Bit(argv[i]);
    const teacher::CommandOutput result = teacher::planetXCommand(codes);
    // Output and errors go to their own streams, and the command's exit code becomes the
    // program's.
    std::fputs(result.output.toLocal8Bit().constData(), stdout);
    std::fputs(result.error.toLocal8Bit().constData(), stderr);
    return result.exitCode;
}

// « Tavorin — espace professeur »: the teacher's window alone, without the pupils' lesson.
int runTeacherSpace(QApplication& app, ui::Platform& platform) {
    TeacherWindow::Options options;
    options.materialFolder = QString::fromUtf16(teacher::kMaterialFolder);
    options.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    options.programFolder = programDataFolder();
    TeacherWindow window(platform, options);
    window.addPage(new ClassResultsWindow(platform), QStringLiteral("Résultats de la classe"));
    window.show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    // The option is only recognised as the first argument, and it is tested by hand because
    // QCommandLineParser needs the application, which this command never creates.
    if (argc >= 2 && qstrcmp(argv[1], "--planete-x") == 0)
        return printPlanetX(argc, argv);
    // The projector sizes are Qt's screen scale factors, which must be set before
    // the application exists. Factors the user set in the environment win.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tavorin"),
                       QStringLiteral("Tavorin"));
    app::Choices applied;
    // If the user set either Qt variable, the stored choices are neither read nor applied, applied
    // keeps its default, and ZoomShortcuts is told so through ownFactors.
    const bool ownFactors = !qEnvironmentVariableIsSet("QT_SCALE_FACTOR") &&
                            !qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS");
    if (ownFactors) {
        applied = app::stored(settings);
        const QByteArray factors = app::startFactors(applied);
        // An empty result leaves the environment untouched, so Qt keeps its own scaling.
        if (!factors.isEmpty())
            qputenv("QT_SCREEN_SCALE_FACTORS", factors);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavorin"));
    installQtFrench(app);

    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Simulateur de pendule simple"));
    arguments.addHelpOption();
    const QCommandLineOption teacherSpace(
        QStringLiteral("professeur"),
        QStringLiteral("Ouvrir l'espace professeur (codes de la planète X, corrections réservées, "
                       "fiches professeur)"));
    arguments.addOption(teacherSpace);
    arguments.addOption(
        QCommandLineOption(QStringLiteral("planete-x"),
                           QStringLiteral("Le g de la planète X de chaque code donné, une ligne "
                                          "par code (option à donner en premier)")));
    arguments.addPositionalArgument(
        QStringLiteral("fichier"),
        QStringLiteral("Configuration (.P07) ou exercice (.E10) à ouvrir au démarrage"));
    // process prints the help, or an error for an unknown option, and ends the program in both
    // cases; planete-x is declared only so that the help lists it.
    arguments.process(app);

    ui::QtPlatform platform;
    // The teacher space replaces the lesson entirely: a file named on the command line is not
    // opened.
    if (arguments.isSet(teacherSpace))
        return runTeacherSpace(app, platform);
    LessonApplication::Options options;
    options.dataDirectory = programDataFolder();
    options.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    options.settings = &settings;
    // The pupil's unsaved work survives a killed program in the user's own
    // data folder; what a program that did not end normally left is offered.
    options.recoveryFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                 .filePath(QStringLiteral("recuperation"));
    LessonApplication program(platform, options);
    MainWindow& window = program.window();
    // Owned by the window.
    new ZoomShortcuts(
        window, settings, applied,
        [&window](const QString& text) { window.statusLine().setText(text); }, ownFactors);
    if (qEnvironmentVariableIsSet(ui::kQuitAfterFirstFrame))
        new ui::QuitAfterFirstFrame(window);
    // value(0) gives an empty string when no file was named, so start then receives an empty path.
    program.start(arguments.positionalArguments().value(0));
    return app.exec();
}
