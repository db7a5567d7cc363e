// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ValueTable;

// The commands of the column menu and the table menu that change the value
// table itself: clearing, naming and sorting a column, inserting and deleting
// rows, clearing the whole table. Each works on the table's active cell where
// it needs a row or a column, and does nothing beyond the table's limits.
namespace table {

// "Effacer C" + n: empties the column's data cells; its title and formula stay.
void clearColumn(ValueTable& table, int column);

// "Nommer C" + n: the answer becomes the title exactly as typed, blanks
// included, unless it is blank. Returns whether the title changed.
bool renameColumn(ValueTable& table, int column, const QString& answer);

// "Trier C" + n: every data cell is first rewritten at full precision (cells
// holding no number are emptied), the data rows are then ordered by the
// column's value, whole rows moving, and the cells are written back with the
// table's own format. Rows whose key is empty go last, in their order; rows of
// equal keys keep their order.
enum class Order { Ascending, Descending };
void sortRows(ValueTable& table, int column, Order order);

// "Insérer une ligne au dessus de la cellule active": an empty row at the
// active row, which keeps its number; nothing in a table of 100 data rows.
void insertRowAtActive(ValueTable& table);
// "Insérer une ligne à la fin du tableau": an empty row at the end; nothing in
// a table of 100 data rows.
void appendRow(ValueTable& table);
// "Supprimer la ligne de la cellule active": the rows below move up and the
// last row is dropped; the only data row is never deleted.
void deleteActiveRow(ValueTable& table);

}  // namespace table
