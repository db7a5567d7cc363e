// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class PendulumSetup;

// A rod length typed by the pupil in the length field: metres with a decimal
// comma (or a full stop), " m" or " cm" after it if the pupil likes ("0,40",
// "0.4 m", "40 cm"). It is rounded to the whole centimetre, the length bar's
// step, halves to even, then it must lie within the mast's range.
struct TypedLength {
    std::optional<int> lengthCm;  // the length to set, when it is taken
    QString refusal;              // why it is not, for the status line
};

TypedLength readTypedLength(const QString& text, const PendulumSetup& setup);
