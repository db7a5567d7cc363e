// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ColumnName.h"

#include "table/ValueTable.h"

namespace table {

QString columnName(const ValueTable& table, int column) {
    const QString address = ValueTable::defaultTitle(column);
    // Titles are one line in the header; a pasted title may hold line breaks.
    const QString title = table.cellText(0, column).simplified();
    if (title.isEmpty() || title == address)
        return address;
    return address + QStringLiteral(" — ") + title;
}

}  // namespace table
