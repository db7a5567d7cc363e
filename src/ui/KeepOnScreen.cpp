// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeepOnScreen.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/ScreenArea.h"

namespace ui {

namespace {

QMargins frameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (window.isVisible() && handle != nullptr)
        return handle->frameMargins();
    if (window.parentWidget() != nullptr)
        return frameOf(*window.parentWidget()->window());
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

}  // namespace

void keepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    // The layout's minimum size first, which may have grown the window.
    if (QLayout* layout = window.layout())
        layout->activate();
    const QMargins frame = frameOf(window);
    const QRect kept = keptOnScreen(window.geometry(), frame, screen->availableGeometry(),
                                      screen->devicePixelRatio());
    if (kept.size() != window.size())
        window.resize(kept.size());
    // Before it is shown a dialog is placed by Qt over its parent, inside the
    // screen. A window moves by its frame's corner.
    if (window.isVisible() && kept.topLeft() != window.geometry().topLeft())
        window.move(kept.topLeft() - QPoint(frame.left(), frame.top()));
}

}  // namespace ui
