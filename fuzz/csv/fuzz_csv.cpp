// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a CSV file and, as text, as a block pasted into the
// table. Whatever the bytes, the table keeps its limits, and a table read from a
// file writes a CSV that reads back to the same table.
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "table/TableCsv.h"
#include "table/TablePaste.h"
#include "table/ValueTable.h"

namespace {

void checkLimits(const ValueTable& table) {
    if (table.rowCount() < ValueTable::kMinRowCount || table.rowCount() > ValueTable::kMaxRowCount)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto read = table::readCsv(bytes);
    if (const auto* content = std::get_if<table::CsvContent>(&read)) {
        ValueTable table;
        table::applyCsv(table, *content);
        checkLimits(table);
        const QByteArray written = table::csvFromTable(table);
        const auto again = table::readCsv(written);
        if (!std::holds_alternative<table::CsvContent>(again))
            std::abort();
        ValueTable back;
        table::applyCsv(back, std::get<table::CsvContent>(again));
        if (table::csvFromTable(back) != written)
            std::abort();
    }
    ValueTable pasted;
    pasted.setActiveCell(3, 2);
    table::pasteBlock(pasted, QString::fromUtf8(bytes));
    checkLimits(pasted);
    return 0;
}
