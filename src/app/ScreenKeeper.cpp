// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenKeeper.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "app/KeptFrame.h"

ScreenKeeper::ScreenKeeper(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
    keep();
}

void ScreenKeeper::keep() {
    const QScreen* screen = window_.screen();
    if (screen == nullptr || keeping_)
        return;
    const std::optional<QRect> frame = keptFrame(screen->geometry());
    if (!frame)
        return;
    const Qt::WindowStates state = window_.windowState();
    // A window at its size stays where it was put: beside the laboratory, or
    // where the user moved it.
    if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        window_.frameGeometry().size() == frame->size())
        return;
    keeping_ = true;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        window_.setWindowState(state & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    // The frame is 800 x 600; the client area is what the window decorations leave.
    const QSize decorations = window_.frameGeometry().size() - window_.geometry().size();
    const QSize client = frame->size() - decorations;
    if (window_.size() != client)
        window_.resize(client);
    if (window_.frameGeometry().topLeft() != frame->topLeft())
        window_.move(frame->topLeft());
    keeping_ = false;
}

bool ScreenKeeper::eventFilter(QObject* watched, QEvent* event) {
    // Deferred: a resize from inside a resize event is not reliable on every platform.
    if (watched == &window_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
        QTimer::singleShot(0, this, &ScreenKeeper::keep);
    return false;
}
