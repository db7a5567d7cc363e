// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QSize>
#include <QString>

class QSettings;

// The view for the projector: the whole program drawn larger, at 100, 125, 150
// or 200 %. Qt draws every window at that device pixel ratio, so that text,
// lines, the scene, the graph and the stopwatch stay sharp. A choice applies
// at once and is kept in the user's settings for the next start. The choice
// belongs to one screen (by its name): a laptop taken away from the projector
// starts at its own size.
namespace app {

inline constexpr int kSteps[] = {100, 125, 150, 200};
inline constexpr int kNormal = 100;
// The main window's frame, which must stay whole on the screen at the chosen size.
inline constexpr QSize kWindowFrame{800, 600};

// A stored value brought back to a step (anything unknown is 100 %), and the
// step above or below (the same at either end).
int valid(int percent);
int larger(int percent);
int smaller(int percent);

// The largest step at which the window's frame stays whole on a screen area that
// measures `available` pixels at the zoom `current`; never less than 100 %.
int largestKeptOnScreen(QSize available, int current);

// What Ctrl++ chooses from the size `chosen` on a screen area of `available`
// pixels at the zoom `current`: the next step when the window fits it there,
// otherwise the largest that fits, `limited`.
struct Step {
    int percent;
    bool limited;
};
Step zoomIn(int chosen, QSize available, int current);

// The choices, by screen name (a screen not named is at 100 %).
using Choices = QMap<QString, int>;
Choices stored(QSettings& settings);
void store(QSettings& settings, const Choices& choices);

// The value of QT_SCREEN_SCALE_FACTORS that applies the choices at start
// ("HDMI-1=1.5"); empty when every choice is 100 %. A name the variable cannot
// carry is left out.
QByteArray startFactors(const Choices& choices);

// For the status line after a choice: `percent` was chosen while the program
// runs at `current`; `limited` when the screen allows no larger step. The
// choice waits for the next start (the user's own Qt scale factors rule this
// run).
QString choiceText(int percent, int current, bool limited);
// The same when the choice applied at once.
QString appliedText(int percent, bool limited);

}  // namespace app
