// SPDX-License-Identifier: GPL-3.0-or-later
// Colours and the drawing helper shared by the button pictures, the tabs and
// the window icon, so that they look like one family.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <functional>

namespace pictures {

inline const QColor kInk(44, 62, 80);
inline const QColor kBlue(52, 136, 219), kBlueDark(36, 100, 170), kBlueLight(174, 214, 241);
inline const QColor kAmber(240, 165, 40), kAmberLight(252, 205, 90);
inline const QColor kGreen(39, 174, 96), kGreenLight(171, 235, 198);
inline const QColor kRed(221, 75, 57), kRedDark(176, 48, 38);
inline const QColor kPaper(255, 255, 255), kPaperEdge(150, 160, 170), kLine(160, 190, 215);
inline const QColor kGrey(127, 140, 141), kGreyLight(220, 225, 228);
inline const QColor kGold(236, 190, 70);
inline const QColor kNavy(0, 0, 128);  // the window's title bands

// A transparent picture of the given size, painted antialiased with no pen.
QImage drawPicture(int width, int height, const std::function<void(QPainter&)>& paint);

}  // namespace pictures
