// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ValueTable;

namespace table {

// The table as plain text for a spreadsheet: one line per row, title row
// first; the five cell texts of a line separated by tabs (an empty cell gives
// an empty field); lines separated by line feeds, none after the last.
QString clipboardText(const ValueTable& table);

// The same table as an HTML table for word processors and spreadsheets, which
// paste it as a real table: the titles as a header row, then every data row.
QString clipboardHtml(const ValueTable& table);

// "copier le contenu du tableau": finishes the entry in progress (the active
// cell is normalised as when it is left), returns the text of the whole table,
// then makes row 1 of C1 the active cell. The titles are never touched.
QString takeClipboardText(ValueTable& table);

}  // namespace table
