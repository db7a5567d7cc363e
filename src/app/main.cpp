#include <QApplication>

#include "app/DataFolder.h"
#include "app/Translations.h"
#include "app/feuilleP.h"
#include "ui/QtPlatform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavorin"));
    installQtFrench(app);

    ui::QtPlatform platform;
    feuilleP::Options options;
    options.dataDirectory = programDataFolder();
    feuilleP window(platform, options);
    window.show();
    return app.exec();
}
