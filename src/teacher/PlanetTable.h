// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "teacher/PlanetCodes.h"

class QTextDocument;

namespace teacher {

// The title of the printed table of codes.
inline constexpr char16_t kPlanetTableTitle[] = u"Planète X\u00A0: les codes des postes";

// The teacher's table of the benches' codes, as printed or saved in PDF: the
// bench, its code and the g of its planet.
std::unique_ptr<QTextDocument> planetTableDocument(const std::vector<PlanetRow>& rows,
                                                   GravityRange range);

}  // namespace teacher
