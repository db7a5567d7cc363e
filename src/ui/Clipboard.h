// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QClipboard;

namespace ui {

// The clipboard, emptied; null where the platform has none.
QClipboard* emptiedClipboard();

// Puts the picture on the emptied clipboard (a null picture leaves it empty):
// what every « Copier » of a picture does.
void copyImage(const QImage& picture);

}  // namespace ui
