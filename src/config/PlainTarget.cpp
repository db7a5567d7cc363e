/*
 * Applies set-up values to plain fields under the main window's range rules. Every accepted change
 * stops the pendulum, and a release starts it unless the angle is zero.
 */
#include "config/PlainTarget.h"

#include "pendulum/Planet.h"

void PlainTarget::selectMast(bool tall) {
    tallMast = tall;
    // Switching back to the short mast clamps the length (300 cm becomes 180 cm), so the length
    // still fits the range that selectLength checks.
    if (!tall && lengthCm > kShortMastMaxCm)
        lengthCm = kShortMastMaxCm;
    running = false;
}

bool PlainTarget::selectPlace(int index) {
    if (index < 0 || index >= int(planets().size()))
        return false;
    placeIndex = index;
    running = false;
    return true;
}

bool PlainTarget::selectMass(int position) {
    if (position < 1 || position > 5)
        return false;
    massPosition = position;
    running = false;
    return true;
}

bool PlainTarget::selectLength(int length) {
    const int maximum = tallMast ? kTallMastMaxCm : kShortMastMaxCm;
    if (length < kMinLengthCm || length > maximum)
        return false;
    lengthCm = length;
    running = false;
    return true;
}

void PlainTarget::release(double releasedAngle) {
    angle = releasedAngle;
    releaseAngle = releasedAngle;
    running = releasedAngle != 0;
}
