// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct PendulumState;

// « Mon chronométrage »: how late or early the pupil's hand presses the
// stopwatch's « Marche » and « Arrêt » against the moments the sphere really
// passes the vertical. The simulation knows those moments: it reads the
// pendulum after each tick and places each passage inside the tick, as the
// period meter does. Times are milliseconds of simulated time.
//
// Which passage a press is meant for: « Marche » is meant for the passage
// nearest to it, in either direction, and that direction is the timing's; the
// pupil times whole periods, so « Arrêt » is meant for a passage in the same
// direction. A stop nearer to a passage the other way ended on a half period:
// its delay would measure the counting, not the hand, and it is not recorded.
// A press too early is known only once the passage has come, so presses wait
// until their passage is known; a press at rest is not recorded.
//
// The delays belong to the lesson: a new swing keeps them, the stopwatch's
// reset does not touch them, and only clear() empties them.
class HandTiming {
  public:
    // Called after every tick of intervalMs that ends at endMs, whether the
    // pendulum swings or not. True when a press was placed or left out.
    bool observe(const PendulumState& state, double endMs, int intervalMs);
    // A release: the swing that was timed is over and a new one begins.
    bool restart();
    // A press of « Marche » (stop false) or « Arrêt » (stop true) at atMs.
    // True when it was left out at once (no swing is known yet).
    bool press(bool stop, double atMs);
    // « Effacer »: the delays go, with the presses not yet placed and the
    // count of those left out.
    void clear();

    // One press placed against its passage: positive when the hand was late.
    struct Delay {
        double ms;
        bool stop;  // « Arrêt », else « Marche »
    };
    // The pupil's delays, in the order of the presses.
    const std::vector<Delay>& delays() const { return delays_; }
    enum class Presses { All, Starts, Stops };
    std::vector<double> delaysMs(Presses which = Presses::All) const;
    // Presses whose passage is not known yet.
    int waitingPresses() const { return int(waiting_.size()); }
    // Presses left out: no passage of the vertical was near enough to say
    // which one they were meant for.
    int farPresses() const { return farPresses_; }
    // « Arrêt » left out because it ended on a half period.
    int halfPeriodStops() const { return halfPeriodStops_; }

  private:
    struct Passage {
        double atMs;
        bool toTheRight;
    };
    struct Press {
        bool stop;
        double atMs;
    };

    void begin(const PendulumState& state, double startMs);
    // Places the waiting presses whose passage is known at nowMs; at the end
    // of the swing (ended), those that cannot have another.
    bool place(double nowMs, bool ended);
    bool endSwing();
    // The passage a press at atMs is meant for, once it is known.
    std::optional<Passage> passageFor(double atMs, double nowMs, bool ended) const;

    bool swinging_ = false;
    double releaseAngle_ = 0;
    double lengthM_ = 0;
    float gravity_ = 0;
    double releaseMs_ = 0;
    double angle_ = 0;
    double velocity_ = 0;
    std::vector<Passage> passages_;
    std::vector<Press> waiting_;
    // The direction of the passage the last « Marche » was placed against.
    std::optional<bool> direction_;
    std::vector<Delay> delays_;
    int farPresses_ = 0;
    int halfPeriodStops_ = 0;
};

namespace pendulum {

// What the delays mean for ten periods timed with the same hand. The time
// measured is 10 T plus the delay at « Arrêt » minus the delay at « Marche »:
// the mean delays (the bias) cancel only when they match, that is when their
// difference d lies within twice its standard uncertainty
// u(d) = √(s_M²/n_M + s_A²/n_A); otherwise d remains on every 10 T. Their
// spreads remain in any case: u(10 T) = √(s_M² + s_A²) and u(T) = u(10 T)/10.
// A plain French sentence; with fewer than two delays of each kind, what to do
// to have them.
QString periodMeaning(const std::vector<double>& startsMs, const std::vector<double>& stopsMs);

// "+80 ms", "−35 ms": a delay rounded to the millisecond, with its sign.
QString delayText(double ms);
// "80,0 ms", "−2,5 ms": a mean or a spread, to a tenth of a millisecond.
QString millisecondsText(double ms);

}  // namespace pendulum
