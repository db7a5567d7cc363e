// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {

QClipboard* emptiedClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard != nullptr)
        clipboard->clear();
    return clipboard;
}

void copyImage(const QImage& picture) {
    // The clipboard is emptied before the picture is checked, so a null picture still removes
    // whatever an earlier copy left there.
    QClipboard* clipboard = emptiedClipboard();
    if (clipboard != nullptr && !picture.isNull())
        clipboard->setImage(picture);
}

}  // namespace ui
