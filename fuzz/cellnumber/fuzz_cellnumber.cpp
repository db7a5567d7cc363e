// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a number pattern (as a set-up file may carry one) and a
// cell text, typed into the table. Whatever the pattern, a number it writes must
// read back and be written the same again: normalising twice is normalising once.
// A typed text left behind is a number, or, being none, holds the pupil in the
// cell until Escape gives the old text back.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "table/CellNumber.h"
#include "table/ValueTable.h"

namespace {

bool onlyNumberCharacters(const QString& text) {
    for (QChar c : text) {
        if (!(c.isDigit() || c == u',' || c == u'-' || c == u'+' || c == u'E'))
            return false;
    }
    return true;
}

void checkStable(float value, const QString& pattern) {
    const QString once = formatCellNumber(value, pattern);
    if (once.isEmpty() || !onlyNumberCharacters(once))
        std::abort();
    if (const auto back = parseCellNumber(once); back && formatCellNumber(*back, pattern) != once)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const size_t patternLength = std::min<size_t>(data[0], size - 1);
    const QString pattern =
        QString::fromLatin1(reinterpret_cast<const char*>(data + 1), qsizetype(patternLength));
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(data + 1 + patternLength),
                            qsizetype(size - 1 - patternLength));

    if (const auto value = parseCellNumber(text)) {
        checkStable(*value, pattern);
        checkStable(*value, QString());
        if (formatCellNumber(double(*value), pattern).isEmpty())
            std::abort();
    }

    ValueTable table;
    table.setNumberFormat(pattern);
    for (QChar c : text)
        table.keyTyped(c);
    table.moveActiveCell(2, 0);
    if (table.holdsRejectedText()) {
        // A text that is no number keeps the pupil in the cell until it is mended
        // or given up: Escape brings back the cell's empty text.
        if (table.activeRow() != 1 || table.activeColumn() != 0 || !table.editing() ||
            parseCellNumber(table.cellText(1, 0)))
            std::abort();
        table.cancelEditing();
        if (!table.cellText(1, 0).isEmpty())
            std::abort();
        return 0;
    }
    const QString left = table.cellText(1, 0);
    if (!left.isEmpty() && !parseCellNumber(left))
        std::abort();
    return 0;
}
