#include "app/feuilleP.h"

feuilleP::feuilleP(ui::Platform& platform, QWidget* parent) : QWidget(parent), platform_(platform) {
    setWindowTitle(QStringLiteral("Tavorin"));
}
