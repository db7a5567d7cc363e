// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// Where the laboratory opens, frames included, in the screen's free area
// `available`: beside or below the main window (`mainFrame`) when the room
// left there holds at least `least`, at the `wanted` size or what the room
// allows; otherwise centred on the screen at what it holds, over the main
// window, and `beside` is false: the laboratory then carries what the pupil
// needs of the pendulum itself (its view, the release, the stopwatch and the
// stop).
namespace laboratory {

// The smallest frame in which the scene, the curves and the controls stay
// readable side by side without scrolling.
inline constexpr QSize kLeastFrame{1000, 600};
inline constexpr QSize kWantedFrame{1180, 700};

struct Spot {
    QRect frame;
    bool beside = false;
};

Spot spot(const QRect& available, const QRect& mainFrame, QSize wanted = kWantedFrame,
          QSize least = kLeastFrame);

}  // namespace laboratory
