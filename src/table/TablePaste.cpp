// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TablePaste.h"

#include <QStringList>

#include "table/TableCsv.h"
#include "table/ValueTable.h"

namespace table {

// The block's top-left cell goes to the active cell; the UpdateBatch makes all the writes below
// give one change signal when it is destroyed at the return. For example, two rows "1\t2" pasted
// with C4 active write C4 and C5. Two rows pasted with the last data row active first grow the
// table by one row, as far as setRowCount allows.
PasteResult pasteBlock(ValueTable& table, const QString& text) {
    QString block = text;
    block.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A spreadsheet ends the last row with a line end, which opens no row.
    if (block.endsWith(u'\n'))
        block.chop(1);
    // Lenient parsing keeps at most kMaxRowCount rows; fields it could not keep come back in
    // unkeptFields and are added to the outside count at the end.
    const DelimitedRows parsed = parseDelimited(
        block.toUtf8(), '\t', std::size_t(ValueTable::kMaxRowCount), Delimited::Lenient);

    PasteResult result;
    ValueTable::UpdateBatch batch(table);
    const int top = table.activeRow();
    const int left = table.activeColumn();
    const int rows = int(parsed.rows.size());
    // Rows are added before any write, and setRowCount clamps the count to its maximum. Rows past
    // that maximum are then caught by the bounds test below, not written.
    table.setRowCount(std::max(table.rowCount(), top + rows));
    for (int i = 0; i < rows; ++i) {
        // An empty line is a row of one empty cell (a column copied with a gap).
        const QStringList fields = parsed.rows[std::size_t(i)].isEmpty()
                                       ? QStringList{QString()}
                                       : parsed.rows[std::size_t(i)];
        for (int j = 0; j < fields.size(); ++j) {
            const int row = top + i;
            const int column = left + j;
            // Cells past the last column or the last row are dropped; only the non-empty ones are
            // counted, so blank trailing cells stay silent.
            if (row >= table.rowCount() || column >= ValueTable::kColumnCount) {
                if (!fields[j].trimmed().isEmpty())
                    ++result.outside;
                continue;
            }
            // The text is written and then normalised: a number is rewritten in the column's
            // format, and anything else becomes empty.
            table.setCellText(row, column, officeNumberText(fields[j]));
            table.normaliseCell(row, column);
            // Empty fields count as written too, since they clear the cell they land on.
            ++result.written;
            // A non-empty field that normalising left empty was no number.
            if (!fields[j].trimmed().isEmpty() && table.cellText(row, column).isEmpty())
                ++result.notNumbers;
        }
    }
    result.outside += parsed.unkeptFields;
    return result;
}

// Gives one French line per kind of loss, joined by line ends; empty when both counts are zero.
QString pasteSummary(const PasteResult& result) {
    QStringList lines;
    if (result.notNumbers > 0)
        lines << QStringLiteral(
                     "%1 cellule(s) collée(s) ne contenai(en)t pas un nombre et "
                     "sont restées vides.")
                     .arg(result.notNumbers);
    if (result.outside > 0)
        lines << QStringLiteral(
                     "%1 cellule(s) dépassai(en)t le tableau (5 colonnes, 100 lignes) "
                     "et n'ont pas été collées.")
                     .arg(result.outside);
    return lines.join(u'\n');
}

}  // namespace table
