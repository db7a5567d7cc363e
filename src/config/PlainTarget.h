#pragma once

#include "config/ConfigurationLoader.h"
#include "table/ValueTable.h"

// The main window's settings without a window, under the same range rules as
// its controls: a place of the planet list, mass 1 to 5, length 20 to 180 cm with the "2 m"
// mast and to 380 cm with the "4 m" mast. Used to read set-ups where no window
// exists (checks, dumps, fuzzing).
class PlainTarget : public ConfigurationTarget {
  public:
    static constexpr int kMinLengthCm = 20;
    static constexpr int kShortMastMaxCm = 180;
    static constexpr int kTallMastMaxCm = 380;

    bool tallMast = false;
    int placeIndex = 0;
    int massPosition = 2;
    int lengthCm = 150;
    double angle = 0;
    double releaseAngle = 0;
    bool running = false;
    ValueTable table;

    void selectMast(bool tall) override;
    bool selectPlace(int index) override;
    bool selectMass(int position) override;
    bool selectLength(int length) override;
    void release(double releasedAngle) override;
    ValueTable& valueTable() override { return table; }
};
