// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace grapher {

// The value of one division along an axis whose range reaches v (> 0) from zero:
// 1, 1,25, 2, 2,5 or 5 times a power of ten, so that the range spans between 5
// and 10 divisions (3 gives 0,5; 12 gives 1,25; 0,21 gives 0,025). v is
// overwritten. A v that is not a positive finite number is left unchanged.
void toDivisionStep(double& v);

}  // namespace grapher
