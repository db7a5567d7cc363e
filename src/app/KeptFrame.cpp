// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeptFrame.h"

std::optional<QRect> keptFrame(const QRect& screen) {
    constexpr int kWidth = 800;
    constexpr int kHeight = 600;
    // A screen 850 pixels wide or less keeps the window as it is. On a 1920 x 1080 screen at (0,
    // 0), the frame goes to (560, 240).
    if (screen.width() <= 850)
        return std::nullopt;
    return QRect(screen.left() + (screen.width() - kWidth) / 2,
                 screen.top() + (screen.height() - kHeight) / 2, kWidth, kHeight);
}
