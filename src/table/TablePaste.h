// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ValueTable;

namespace table {

// What a paste did with the cells it was given.
struct PasteResult {
    int written = 0;     // cells of the block that landed in the table
    int notNumbers = 0;  // of those, cells holding something else than a number, left empty
    int outside = 0;     // non-empty cells beyond C5 or beyond the 100th data row, dropped
};

// Pastes a block of cells as spreadsheets copy it (tabs between cells, line
// ends between rows, cells holding tabs or line ends quoted) into the table, its
// top-left cell at the active cell. Rows are added as the block needs, up to
// 100 data rows. Each cell is brought to the table's form (a decimal point or
// comma, blanks between thousands) and normalised as when a typed cell is left;
// the active cell stays where it was.
PasteResult pasteBlock(ValueTable& table, const QString& text);

// The French message about the cells a paste left out, empty when none was.
QString pasteSummary(const PasteResult& result);

}  // namespace table
