#include <QApplication>

#include "app/Translations.h"
#include "app/feuilleP.h"
#include "ui/QtPlatform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavorin"));
    installQtFrench(app);

    ui::QtPlatform platform;
    feuilleP window(platform);
    window.show();
    return app.exec();
}
