// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableClipboard.h"

#include <QStringList>

#include "table/ValueTable.h"

namespace table {

// Builds one line per table row, title row 0 first, from all kColumnCount cell texts joined by
// tabs. Because the lines are joined rather than each ended, no line feed follows the last row: a
// title row and one data row give "t1\t…\n v1\t…".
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

QString clipboardHtml(const ValueTable& table) {
    QString html = QStringLiteral(
        "<html><head><meta charset=\"utf-8\"></head><body>"
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">");
    for (int row = 0; row < table.rowCount(); ++row) {
        // Row 0 is written with th cells inside a thead, and its closing tag also opens the tbody
        // that the data rows and the final closing tags go into.
        const QString cell = row == 0 ? QStringLiteral("th") : QStringLiteral("td");
        html += row == 0 ? QStringLiteral("<thead><tr>") : QStringLiteral("<tr>");
        for (int column = 0; column < ValueTable::kColumnCount; ++column) {
            // Cell texts are HTML-escaped so that a title such as "a<b" stays text and does not
            // become markup.
            html += u'<' + cell + u'>' + table.cellText(row, column).toHtmlEscaped() +
                    QStringLiteral("</") + cell + u'>';
        }
        html += row == 0 ? QStringLiteral("</tr></thead><tbody>") : QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</tbody></table></body></html>");
}

QString takeClipboardText(ValueTable& table) {
    ValueTable::UpdateBatch batch(table);
    // The active cell is normalised before the text is read, so the copy holds what the cell will
    // hold once left, not the raw typing.
    table.normaliseCell(table.activeRow(), table.activeColumn());
    QString text = clipboardText(table);
    // The active cell moves only after the text has been taken.
    table.setActiveCell(1, 0);
    return text;
}

}  // namespace table
