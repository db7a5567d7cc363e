#include "table/TableClipboard.h"

#include <QStringList>

#include "table/ValueTable.h"

namespace table {

QString clipboardText(const ValueTable& table) {
    QStringList lines;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < ValueTable::kColumnCount; ++column)
            cells << table.cellText(row, column);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

QString takeClipboardText(ValueTable& table) {
    ValueTable::UpdateBatch batch(table);
    table.normaliseCell(table.activeRow(), table.activeColumn());
    QString text = clipboardText(table);
    table.setActiveCell(1, 0);
    return text;
}

}  // namespace table
