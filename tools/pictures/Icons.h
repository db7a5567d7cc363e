// SPDX-License-Identifier: GPL-3.0-or-later
// The button pictures, the tabs and the window icon: flat pictures with an
// alpha channel, drawn on a shared palette.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace pictures {

struct NamedPicture {
    QString name;  // file name, e.g. "open.png"
    QImage image;
};

// Every button picture (24 x 24), the status-line icon (32 x 32) and the table
// menu's corner icon (16 x 16).
std::vector<NamedPicture> buttonPictures();
// The "Exercices" and " Paramètres" tabs and the 64 x 64 window icon.
std::vector<NamedPicture> tabsAndIcon();
// The window icon drawn at `size` x `size` pixels.
QImage windowIcon(int size);

}  // namespace pictures
