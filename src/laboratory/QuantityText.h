// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Numbers as a pupil reads them in the laboratory: a decimal comma, three
// significant figures ("0,887", "12,3", "0,00131"), and beyond that range a
// power of ten written out ("1,3 × 10⁻⁵") rather than an "E" to decode.
namespace laboratory {

QString number(double value);
// The number and its unit, joined by a no-break space: "0,887 J".
QString withUnit(double value, const QString& unit);

}  // namespace laboratory
