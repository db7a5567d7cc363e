#include <QApplication>
#include <QSettings>

#include "app/DataFolder.h"
#include "app/Translations.h"
#include "app/Zoom.h"
#include "app/ZoomShortcuts.h"
#include "app/feuilleP.h"
#include "ui/QtPlatform.h"

int main(int argc, char** argv) {
    // The projector sizes are Qt's screen scale factors, which must be set before
    // the application exists. Factors the user set in the environment win.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tavorin"),
                       QStringLiteral("Tavorin"));
    zoom::Choices applied;
    const bool ownFactors = !qEnvironmentVariableIsSet("QT_SCALE_FACTOR") &&
                            !qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS");
    if (ownFactors) {
        applied = zoom::stored(settings);
        const QByteArray factors = zoom::startFactors(applied);
        if (!factors.isEmpty())
            qputenv("QT_SCREEN_SCALE_FACTORS", factors);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavorin"));
    installQtFrench(app);

    ui::QtPlatform platform;
    feuilleP::Options options;
    options.dataDirectory = programDataFolder();
    options.settings = &settings;
    feuilleP window(platform, options);
    // Owned by the window.
    new ZoomShortcuts(
        window, settings, applied, [&window](const QString& text) { window.setInfo(text); },
        ownFactors);
    window.show();
    return app.exec();
}
