// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LiveZoom.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "ui/ScreenArea.h"

namespace app {

void applyNow(QScreen& screen, int percent) {
    // Qt keeps a window's size in screen pixels when the ratio changes: its size
    // in the program's pixels is read before.
    struct Shown {
        QWindow* window;
        QRect geometry;
    };
    std::vector<Shown> shown;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->handle() != nullptr && window->screen() == &screen)
            shown.push_back({window, window->geometry()});
    }
    const QRect oldScreen = screen.geometry();
    const qreal oldRatio = screen.devicePixelRatio();
    // The factor multiplies the ratio the platform gives the screen, as the
    // factors set at start do.
    QHighDpiScaling::setScreenFactor(&screen, percent / 100.0);
    const qreal newRatio = screen.devicePixelRatio();
    if (newRatio == oldRatio)
        return;
    for (const Shown& s : shown) {
        s.window->setGeometry(ui::rezoomedWindow(s.geometry, s.window->frameMargins(), oldScreen,
                                                 oldRatio, screen.availableGeometry(), newRatio));
    }
    // Each window's picture is made again at the new ratio, and painted whole:
    // every widget, as the screen may show old pixels under any of them.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || widget->screen() != &screen)
            continue;
        if (QBackingStore* store = widget->backingStore())
            store->resize(widget->size());
        widget->update();
        for (QWidget* child : widget->findChildren<QWidget*>())
            child->update();
    }
}

}  // namespace app
