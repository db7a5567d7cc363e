// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// Where the laboratory opens, frames included, in the screen's free area
// `available`, so that the pupil sees the pendulum, the table and the text
// beside the curves wherever the screen holds both windows:
//  - beside or below the main window (`mainFrame`), where it stands, when the
//    room left there holds at least `least`;
//  - otherwise beside or below the main window moved aside as little as
//    needed, when the free area holds both, the main window whole;
// at the `wanted` size or what the room allows. Otherwise the laboratory is
// centred on the screen at what it holds, over the main window, and `beside`
// is false: it then carries what the pupil needs of the pendulum itself (its
// view, the release, the stopwatch and the stop).
namespace laboratory {

// The least room the laboratory is placed beside the main window in; the
// window asks for more when its scene, curves and controls need more to show
// side by side without scrolling (their sizes follow the fonts).
inline constexpr QSize kLeastFrame{1000, 600};
inline constexpr QSize kWantedFrame{1180, 700};

struct Spot {
    QRect frame;
    bool beside = false;
    // Where the main window's frame goes: where it was, unless it moves aside.
    QRect mainFrame;
};

Spot spot(const QRect& available, const QRect& mainFrame, QSize wanted = kWantedFrame,
          QSize least = kLeastFrame);

}  // namespace laboratory
