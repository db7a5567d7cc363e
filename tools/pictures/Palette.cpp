// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palette.h"

namespace pictures {

// Starts transparent, so unpainted pixels stay see-through; with no pen, shapes are filled without
// outlines unless the callback sets a pen.
QImage drawPicture(int width, int height, const std::function<void(QPainter&)>& paint) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    paint(p);
    return image;
}

}  // namespace pictures
