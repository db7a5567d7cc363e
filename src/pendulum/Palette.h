// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The colours of the pendulum scene and of the main window's own painting.
namespace pendulum {

inline const QColor kBlack{0, 0, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kLightGrey{192, 192, 192};
inline const QColor kDarkGrey{128, 128, 128};
inline const QColor kDarkBlue{0, 0, 128};
inline const QColor kFootGrey{80, 80, 80};
inline const QColor kShadowGrey{90, 90, 90};
inline const QColor kCaptionBlue{0, 0, 200};
inline const QColor kFaceBlue{20, 100, 180};
inline const QColor kPaleYellow{255, 255, 230};

}  // namespace pendulum
