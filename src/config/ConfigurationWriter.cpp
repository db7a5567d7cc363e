/*
 * Turns the set-up and the table into a set-up file written in one step. savedConfiguration copies
 * the set-up's values and, through takeTable, the table. configurationBytes lays them out as
 * records in the order the loader reads them back: header, mast, place, mass, length, angle, row
 * count, cells row by row, formulas, format. writeConfiguration then hands those bytes to
 * commitAtomically.
 */
#include "config/ConfigurationWriter.h"

#include <QSaveFile>

#include "config/RecordNumber.h"
#include "table/ValueTable.h"

void SavedConfiguration::takeTable(const ValueTable& table) {
    rowCount = table.rowCount();
    cells.clear();
    // Cells are stored flat, row after row, so the cell at row r and column c sits at index r *
    // kColumnCount + c. With 4 columns, for example, row 2 column 1 is index 9.
    cells.reserve(size_t(rowCount) * kColumnCount);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            cells.push_back(table.cellText(row, column));
        }
    }
    for (int column = 0; column < kColumnCount; ++column) {
        formulas[size_t(column)] = table.formula(column);
    }
    numberFormat = table.numberFormat();
}

SavedConfiguration savedConfiguration(const PendulumSetup& setup, const ValueTable& table) {
    SavedConfiguration c;
    // Only the SetupValues base part of c is overwritten here; takeTable fills the table part just
    // after.
    static_cast<SetupValues&>(c) = setup.values();
    c.takeTable(table);
    return c;
}

std::optional<QByteArray> configurationBytes(const SavedConfiguration& c) {
    QStringList texts{
        QStringLiteral("TAVORIN"),
        c.tallMast ? QStringLiteral("OPT2") : QStringLiteral("OPT1"),
        records::numberText(c.placeIndex),
        records::numberText(c.massPosition),
        records::numberText(c.lengthCm),
        records::numberText(c.releaseAngle),
        records::numberText(c.rowCount),
    };
    for (const QString& cell : c.cells)
        texts.append(cell);
    for (const QString& formula : c.formulas)
        texts.append(formula);
    texts.append(c.numberFormat);

    records::RecordWriter writer;
    for (const QString& text : texts) {
        // When any append returns true, the configuration gives no bytes at all, and
        // writeConfiguration then leaves any existing file untouched.
        if (writer.append(text))
            return std::nullopt;
    }
    return writer.bytes();
}

bool commitAtomically(QSaveFile& file, const QByteArray& bytes) {
    // QSaveFile::commit() alone has been seen to report success on a full disk
    // while the bytes were still in its buffer: check the write and the flush.
    if (!file.isOpen() && !file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        file.commit();  // discards the temporary file
        return false;
    }
    return file.commit();
}

bool writeConfiguration(const QString& path, const SavedConfiguration& configuration) {
    const std::optional<QByteArray> bytes = configurationBytes(configuration);
    if (!bytes)
        return false;
    QSaveFile file(path);
    return commitAtomically(file, *bytes);
}
