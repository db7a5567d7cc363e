// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include "app/DataFolder.h"
#include "app/MainWindow.h"
#include "app/RecoveryQuestion.h"
#include "app/StatusLine.h"
#include "app/Translations.h"
#include "app/Zoom.h"
#include "app/ZoomShortcuts.h"
#include "lesson/Lesson.h"
#include "lesson/RecoveryCopy.h"
#include "ui/FirstFrame.h"
#include "ui/QtPlatform.h"

int main(int argc, char** argv) {
    // The projector sizes are Qt's screen scale factors, which must be set before
    // the application exists. Factors the user set in the environment win.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tavorin"),
                       QStringLiteral("Tavorin"));
    app::Choices applied;
    const bool ownFactors = !qEnvironmentVariableIsSet("QT_SCALE_FACTOR") &&
                            !qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS");
    if (ownFactors) {
        applied = app::stored(settings);
        const QByteArray factors = app::startFactors(applied);
        if (!factors.isEmpty())
            qputenv("QT_SCREEN_SCALE_FACTORS", factors);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavorin"));
    installQtFrench(app);

    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Simulateur de pendule simple"));
    arguments.addHelpOption();
    arguments.addPositionalArgument(
        QStringLiteral("fichier"),
        QStringLiteral("Configuration (.P07) ou exercice (.E10) à ouvrir au démarrage"));
    arguments.process(app);

    ui::QtPlatform platform;
    MainWindow::Options options;
    options.dataDirectory = programDataFolder();
    options.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    options.settings = &settings;
    Lesson lesson;
    MainWindow window(lesson, platform, options);
    // Owned by the window.
    new ZoomShortcuts(
        window, settings, applied,
        [&window](const QString& text) { window.statusLine().setText(text); }, ownFactors);
    if (qEnvironmentVariableIsSet(ui::kQuitAfterFirstFrame))
        new ui::QuitAfterFirstFrame(window);
    window.show();
    // The pupil's unsaved work survives a killed program in the user's own
    // data folder; what a program that did not end normally left is offered.
    lesson::RecoveryCopy recovery(
        lesson, QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                    .filePath(QStringLiteral("recuperation")));
    QTimer::singleShot(0, &window, [&] {
        if (offerRecovery(recovery, platform, &window))
            window.showRecoveredWork();
    });
    // Once the window stands, so that a message about the file shows over it.
    if (!arguments.positionalArguments().isEmpty()) {
        const QString file = arguments.positionalArguments().constFirst();
        QTimer::singleShot(0, &window, [&window, file] { window.openFile(file); });
    }
    return app.exec();
}
