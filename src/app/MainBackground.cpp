// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainBackground.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "pendulum/Palette.h"

namespace {

using namespace pendulum;

// The stopwatch face's centre in window pixels; the face, its caption and stopwatchFaceBounds all
// place themselves from it.
const QPoint kFaceCentre(492, 112);
// Each outline's height over its width: a radius of 70 gives an ellipse 140 pixels wide and 112
// high.
constexpr double kAspect = 0.8;

int nearest(double v) {
    return static_cast<int>(std::nearbyint(v));
}

void gradient(QPainter& p) {
    for (int y = 0; y <= 600; ++y) {
        const int rg = nearest(255 - 55.0 * y / 600);
        const int b = nearest(255 - 75.0 * y / 600);
        p.setPen(QPen(QColor(rg, rg, b), 0));
        p.drawLine(0, y, 800, y);
    }
}

// Only the pen takes the colour; the painter's current brush fills the inside, so callers set the
// brush first.
void ellipseOutline(QPainter& p, QPoint centre, int radius, const QColor& colour) {
    p.setPen(QPen(colour, 0));
    p.drawEllipse(QPointF(centre), radius, radius * kAspect);
}

// Three outlines a pixel apart draw a raised rim: dark grey below right, white above left, light
// grey in the middle. The blue disc at radius 68 sits inside it. The brush is reset so later
// drawings are not filled.
void stopwatchFace(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    ellipseOutline(p, kFaceCentre + QPoint(1, 1), 70, kDarkGrey);
    ellipseOutline(p, kFaceCentre - QPoint(1, 1), 70, Qt::white);
    ellipseOutline(p, kFaceCentre, 70, kLightGrey);
    p.setBrush(kFaceBlue);
    ellipseOutline(p, kFaceCentre, 68, kLightGrey);
    p.setBrush(Qt::NoBrush);
}

// The font is a copy, so its size and slant never reach the window's font. The caption is centred
// on the face's x, its top two line heights plus 5 pixels above the centre. The shadow goes first,
// one pixel down and right, and the pale text over it. Each box is 2 pixels wider than the text so
// its last letter is not clipped.
void chronoCaption(QPainter& p, QFont font) {
    font.setPointSize(10);
    font.setItalic(true);
    p.setFont(font);
    const QString caption = QStringLiteral("Chronomètre");
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(caption);
    const int h = metrics.height();
    const int left = kFaceCentre.x() - w / 2;
    const int top = kFaceCentre.y() - 2 * h - 5;
    p.setPen(kDarkBlue);
    p.drawText(QRect(left + 1, top + 1, w + 2, h), Qt::AlignLeft | Qt::AlignTop, caption);
    p.setPen(kPaleYellow);
    p.drawText(QRect(left, top, w + 2, h), Qt::AlignLeft | Qt::AlignTop, caption);
}

// The caption ends where the angle label starts and shares its top, so it reads as the label's
// prefix.
void angleCaption(QPainter& p, QFont font, const QRect& label) {
    font.setPointSize(10);
    font.setItalic(false);
    p.setFont(font);
    const QString caption = QStringLiteral("Angle entre la tige du pendule et la verticale : ");
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(caption);
    const QRect place(label.left() - w, label.top(), w, metrics.height());
    p.setPen(kLightGrey);
    p.drawText(place.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, caption);
    p.setPen(kCaptionBlue);
    p.drawText(place, Qt::AlignLeft | Qt::AlignTop, caption);
}

}  // namespace

QRect stopwatchFaceBounds() {
    // The outer outline's radius, one pixel off the centre each way.
    constexpr int kRadius = 70 + 1;
    // With a radius of 71, 71 × 0.8 = 56.8 is rounded up to 57, so the box runs from (421, 55) to
    // (563, 169), corners included.
    const int halfHeight = int(std::ceil(kRadius * kAspect));
    return QRect(kFaceCentre - QPoint(kRadius, halfHeight),
                 kFaceCentre + QPoint(kRadius, halfHeight));
}

// The order is the stacking: the gradient first, then the shadow, the face and the captions over
// it. The shadow spans from the file box's top to the text area's bottom, moved 3 pixels right and
// down, so the controls over it leave a dark edge below and to the right.
void paintMainBackground(QPainter& p, const MainBackgroundGeometry& g) {
    gradient(p);
    p.fillRect(QRect(QPoint(g.textArea.left() + 3, g.fileBox.top() + 3),
                     QPoint(g.textArea.right() + 3, g.textArea.bottom() + 3)),
               kDarkGrey);
    stopwatchFace(p);
    chronoCaption(p, g.font);
    angleCaption(p, g.font, g.angleLabel);
}

void MainBackdrop::paint(QPaintDevice& target, const QRegion& region, QSize size, qreal ratio,
                         const QColor& colour, const MainBackgroundGeometry& geometry) {
    // Compared in device pixels: at 150 % a window 539 pixels high is 808.5
    // device pixels, rounded up, so its size measured back is no whole number
    // and would never match, drawing the backdrop anew at every paint.
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (picture_.isNull() || picture_.size() != pixels || picture_.devicePixelRatio() != ratio ||
        !(geometry_ == geometry)) {
        picture_ = QPixmap(pixels);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(colour);
        QPainter p(&picture_);
        paintMainBackground(p, geometry);
        geometry_ = geometry;
    }
    // Only the region asked for is copied; the picture's own pixel ratio makes it cover the window
    // in its logical pixels from the corner.
    QPainter painter(&target);
    painter.setClipRegion(region);
    painter.drawPixmap(0, 0, picture_);
}
