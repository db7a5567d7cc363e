// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <random>

#include "pendulum/PendulumState.h"

struct SetupValues;

// The experiment as the user sets it up: the pendulum, the place, the mast, the
// mass and the rod length, with their limits. Its operations are the single way
// these change, whether the user works the controls or a saved set-up is read;
// each parameter change stops the pendulum, so a swing always runs with one set
// of parameters. The window redraws from the signals.
class PendulumSetup : public QObject {
    Q_OBJECT
  public:
    static constexpr int kMinLengthCm = 20;
    static constexpr int kShortMastMaxCm = 180;
    static constexpr int kTallMastMaxCm = 380;
    static constexpr int kStartLengthCm = 150;
    // The length bar moves by one centimetre per arrow, ten per page.
    static constexpr int kLengthArrowStep = 1;
    static constexpr int kLengthPageStep = 10;
    static constexpr int kMinMass = 1;
    static constexpr int kMaxMass = 5;
    static constexpr int kStartMass = 2;
    // The mass texts, by position from kMinMass (UTF-8).
    static constexpr std::array<const char*, kMaxMass - kMinMass + 1> kMassTexts = {
        "500 g", "1 kg", "2 kg", "5 kg", "10 kg"};
    // The largest release angle, in degrees either side of the vertical: the
    // angle dialog's range, and the bound of a set-up's starting angle.
    static constexpr int kMaxReleaseAngleDeg = 180;

    explicit PendulumSetup(QObject* parent = nullptr);
    // A fixed seed for the side an upright release falls to.
    PendulumSetup(std::uint32_t seed, QObject* parent = nullptr);

    const PendulumState& pendulum() const { return state_; }
    bool running() const { return state_.running; }
    int placeIndex() const { return placeIndex_; }
    // The code of Planète X, kept while another place is chosen.
    int planetCode() const { return planetCode_; }
    int massPosition() const { return massPosition_; }
    bool tallMast() const { return tallMast_; }
    int lengthCm() const { return lengthCm_; }
    // The longest rod the chosen mast takes.
    int maxLengthCm() const { return maxLengthCm(tallMast_); }
    static int maxLengthCm(bool tallMast) { return tallMast ? kTallMastMaxCm : kShortMastMaxCm; }
    // The rule of the rod's length, in centimetres, for every way a length comes
    // in (the bar, the field, a file, the copy, the series, the second pendulum):
    // from kMinLengthCm to the mast's maximum. A length beyond an int (a typed
    // one) or not a number is none.
    static bool isLength(double lengthCm, bool tallMast) {
        return lengthCm >= kMinLengthCm && lengthCm <= maxLengthCm(tallMast);
    }
    // What a saved set-up keeps of the current one.
    SetupValues values() const;

    // The label texts: "1 kg"; "1,50 m" (two decimals, the user's locale).
    static QString massText(int position);
    static QString lengthText(int lengthCm);
    // A set-up in a few words, as the pupil sees it (never Planète X's g):
    // « Planète X (code 2026), mât de 2 m, 1,00 m, 1 kg ».
    static QString describe(const SetupValues& values);

    // The parameter changes. Each stops the pendulum; each refuses (false,
    // nothing changed, nothing signalled) a value out of range. These and
    // releaseAt() are what a set-up file drives; they are virtual so that a
    // stand-in can watch the order in which it drives them.
    virtual bool changePlace(int index);
    // A new code for Planète X (0 to 9999); on Planète X its g changes at
    // once, as a change of place does.
    virtual bool changePlanetCode(int code);
    virtual bool changeMass(int position);
    virtual bool changeLength(int lengthCm);
    // The short mast cuts a longer rod down to its maximum first.
    virtual void changeMast(bool tall);

    // Mast, Planète X's code, place, mass and length, through the operations
    // above, in the order that never refuses a length: the mast first.
    // False when one of them is refused (those before it stay changed).
    bool changeAll(const SetupValues& values);

    // Whether a release angle (radians, either side) lies within kMaxReleaseAngleDeg.
    static bool isReleaseAngle(double angle);
    // Whether changeAll() takes these values, whatever set-up it is given to:
    // the mast is applied first, so the length is checked against their own mast.
    static bool accepts(const SetupValues& values);

    // Lets the pendulum go from its current angle; false (nothing changed) from 0.
    bool release();
    // The angle becomes the pendulum's angle and release angle, then the
    // pendulum is let go as when the user releases the sphere.
    virtual bool releaseAt(double angle);
    // Stops the motion and puts the sphere at rest under the hinge.
    void stop();
    // The rod turned by a drag of the sphere to `angle` (see draggedAngle), or
    // kept where it is when the picture refuses the drag: the tall mast keeps
    // it within 1.7 rad.
    void dragRodTo(std::optional<double> angle);
    // The fluid friction (per second), applied to the swing at once; it is no
    // parameter of the set-up: it does not stop the pendulum and is not saved.
    void setFriction(double gamma) { ::setFriction(state_, gamma); }
    // One timer tick of intervalMs; nothing at rest.
    void tick(int intervalMs);

  signals:
    void placeChanged(int index);
    void massChanged(int position);
    void lengthChanged(int lengthCm);
    void mastChanged(bool tall);
    void released();
    void stopped();
    // The pendulum moved (a tick or a drag): its picture is out of date.
    void moved();

  private:
    PendulumState state_;
    // The rod's length as chosen, which the state holds in metres.
    int lengthCm_ = kStartLengthCm;
    int placeIndex_ = 0;
    int planetCode_ = 0;
    int massPosition_ = kStartMass;
    bool tallMast_ = false;
    std::mt19937 random_;
};

// The values of a set-up that a user chooses and a saved set-up keeps.
struct SetupValues {
    bool tallMast = false;
    int placeIndex = 0;
    int planetCode = 0;  // Planète X's; no meaning on the other places
    int massPosition = PendulumSetup::kStartMass;
    int lengthCm = PendulumSetup::kStartLengthCm;
    double releaseAngle = 0;
};
