// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ZoomShortcuts.h"

#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QWidget>

#include "app/LiveZoom.h"

// Parented to the window, like the shortcuts made below, so all of them go with it.
ZoomShortcuts::ZoomShortcuts(QWidget& window, QSettings& settings, app::Choices applied,
                             std::function<void(const QString&)> showStatus, bool live)
    : QObject(&window),
      window_(window),
      settings_(settings),
      applied_(std::move(applied)),
      showStatus_(std::move(showStatus)),
      live_(live) {
    // Ctrl+= and Ctrl+à too: on a French keyboard + and 0 are typed with Shift on
    // those keys.
    const std::pair<QKeySequence, void (ZoomShortcuts::*)()> keys[] = {
        {QKeySequence::ZoomIn, &ZoomShortcuts::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &ZoomShortcuts::zoomIn},
        {QKeySequence::ZoomOut, &ZoomShortcuts::zoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), &ZoomShortcuts::zoomReset},
        {QKeySequence(Qt::CTRL | Qt::Key_Agrave), &ZoomShortcuts::zoomReset},
    };
    // Five shortcuts in all, one per key; keys that do the same thing lead to the same method.
    for (const auto& [key, command] : keys) {
        auto* shortcut = new QShortcut(key, &window);
        // In the open windows too: they are modal, over the main window.
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, command);
    }
}

// Without a screen the name is empty, so the lookups use whatever is stored under an empty name,
// or 100 %.
QString ZoomShortcuts::screenName() const {
    const QScreen* screen = window_.screen();
    return screen != nullptr ? screen->name() : QString();
}

// What this run shows: the sizes given at start, updated by each choice applied live.
int ZoomShortcuts::current() const {
    return applied_.value(screenName(), app::kNormal);
}

// Read from the settings at each call, so it is the last choice made, whether applied or waiting.
int ZoomShortcuts::chosen() const {
    return app::stored(settings_).value(screenName(), app::kNormal);
}

void ZoomShortcuts::choose(int percent, bool limited) {
    // The choice is stored first in every case. A choice of 100 % drops the screen's entry, since
    // store() skips it.
    app::Choices choices = app::stored(settings_);
    choices.insert(screenName(), percent);
    app::store(settings_, choices);
    QScreen* screen = window_.screen();
    // When not live or without a screen, applied_ stays as it was, so current() still names what
    // is on screen and the text says the choice waits.
    if (!live_ || screen == nullptr) {
        showStatus_(app::choiceText(percent, current(), limited));
        return;
    }
    app::applyNow(*screen, percent);
    applied_.insert(screenName(), percent);
    showStatus_(app::appliedText(percent, limited));
}

// With no screen, QSize() makes the largest step 100 %, so the step comes back as 100 %, limited.
void ZoomShortcuts::zoomIn() {
    const QScreen* screen = window_.screen();
    const QSize available = screen != nullptr ? screen->availableGeometry().size() : QSize();
    const app::Step step = app::zoomIn(chosen(), available, current());
    choose(step.percent, step.limited);
}

void ZoomShortcuts::zoomOut() {
    // At 100 %, smaller() stays at 100, so the step is never limited.
    choose(app::smaller(chosen()), false);
}

void ZoomShortcuts::zoomReset() {
    choose(app::kNormal, false);
}
