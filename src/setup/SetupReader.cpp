// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SetupReader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>
#include <optional>

#include "files/RecordFile.h"
#include "files/RecordNumber.h"
#include "pendulum/PendulumSetup.h"
#include "setup/LessonRecords.h"
#include "setup/SetupSerializer.h"
#include "table/ValueTable.h"

namespace setup {

namespace {

constexpr int kSettingRecords = 7;  // the header, five settings, the row count
constexpr int kColumns = SavedSetup::kColumnCount;

// The number of records a file of that many rows holds.
int recordCount(int rows) {
    return kSettingRecords + rows * kColumns + kColumns + 1;
}

// Reads records in order; the first failure decides the outcome.
class Records {
  public:
    explicit Records(QIODevice& device) : reader_(device) {}

    // The texts of the next count records; false when one is missing, cut or bad.
    bool take(int count, QStringList& texts) {
        for (int i = 0; i < count; ++i) {
            const int record = int(texts.size()) + 1;
            if (reader_.beyondEnd(record)) {
                failure_ = LoadOutcome::Incomplete;
                return false;
            }
            const std::optional<QString> text = reader_.read(record);
            if (!text) {
                failure_ = reader_.error() == files::RecordError::Truncated
                               ? LoadOutcome::Incomplete
                               : LoadOutcome::ReadError;
                return false;
            }
            texts.append(*text);
        }
        return true;
    }
    LoadOutcome failure() const { return failure_; }

  private:
    files::RecordReader reader_;
    LoadOutcome failure_ = LoadOutcome::ReadError;
};

// The row count record 7 gives: the current one for a value of 1 or less,
// nothing for a count the table cannot hold (the cells that follow would be
// read from the wrong records).
std::optional<int> rowCountOf(const QString& text, int currentRowCount) {
    const std::optional<double> rows = files::readNumber(text);
    if (!rows)
        return std::nullopt;
    if (!(*rows > 1))
        return currentRowCount;
    const double rounded = std::nearbyint(*rows);
    if (rounded < ValueTable::kMinRowCount || rounded > ValueTable::kMaxRowCount)
        return std::nullopt;
    return static_cast<int>(rounded);
}

}  // namespace

ReadSetup readSetupFrom(QIODevice& device, int currentRowCount) {
    ReadSetup result;
    Records in(device);
    QStringList texts;
    // A file too short for a header, or whose first length field is out of
    // range (any text file), is no set-up of this program either.
    if (!in.take(1, texts) || texts[0] != QLatin1String("TAVORIN")) {
        result.outcome = LoadOutcome::NotThisApplication;
        return result;
    }
    const auto failed = [&] {
        result.outcome = in.failure();
        result.recordsFound = int(texts.size());
        return result;
    };
    if (!in.take(kSettingRecords - 1, texts))
        return failed();
    SavedSetup& saved = result.saved;
    const std::optional<int> rows = rowCountOf(texts[6], currentRowCount);
    if (!rows) {
        result.outcome = LoadOutcome::ReadError;
        return result;
    }
    result.recordsExpected = recordCount(*rows);
    if (!in.take(result.recordsExpected - kSettingRecords, texts))
        return failed();
    const std::optional<SetupValues> values = readSetupRecords(texts.mid(1, 5));
    if (!values) {
        result.outcome = LoadOutcome::ReadError;
        return result;
    }
    static_cast<SetupValues&>(saved) = *values;
    saved.rowCount = *rows;
    saved.cells.assign(texts.begin() + kSettingRecords,
                       texts.begin() + kSettingRecords + qsizetype(*rows) * kColumns);
    for (int column = 0; column < kColumns; ++column)
        saved.formulas[size_t(column)] = texts[kSettingRecords + *rows * kColumns + column];
    saved.numberFormat = texts.back();
    result.recordsFound = int(texts.size());
    // The columns' own formats follow in newer files; a file without them, or
    // with them cut or unreadable, keeps one format for the whole table.
    QStringList columnFormats;
    const int next = result.recordsExpected + 1;
    files::RecordReader extra(device);
    bool whole = true;
    for (int column = 0; column < kColumns && whole; ++column) {
        const std::optional<QString> text =
            extra.beyondEnd(next + column) ? std::nullopt : extra.read(next + column);
        whole = text.has_value();
        if (whole)
            columnFormats.append(*text);
    }
    if (whole) {
        for (int column = 0; column < kColumns; ++column)
            saved.columnFormats[size_t(column)] = columnFormats[column];
        readLessonRecords(extra, next + kColumns, saved);
    }
    result.outcome = LoadOutcome::Applied;
    return result;
}

ReadSetup readSetupFile(const QString& path, int currentRowCount) {
    ReadSetup result;
    if (!QFileInfo(path).isFile()) {
        result.outcome = LoadOutcome::Missing;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.outcome = LoadOutcome::ReadError;
        return result;
    }
    return readSetupFrom(file, currentRowCount);
}

void putSavedSetup(const SavedSetup& saved, PendulumSetup& setup, ValueTable& table) {
    setup.changeAll(saved);
    setup.releaseAt(saved.releaseAngle);

    const ValueTable::UpdateBatch batch(table);
    table.setRowCount(saved.rowCount);
    for (int row = 0; row < saved.rowCount; ++row) {
        for (int column = 0; column < kColumns; ++column)
            table.setCellText(row, column, saved.cells[size_t(row * kColumns + column)]);
    }
    for (int column = 0; column < kColumns; ++column)
        table.setFormula(column, saved.formulas[size_t(column)]);
    table.setNumberFormat(saved.numberFormat);
    for (int column = 0; column < kColumns; ++column)
        table.setColumnFormat(column, saved.columnFormats[size_t(column)]);
}

namespace {

LoadOutcome applyWhole(const ReadSetup& read, PendulumSetup& setup, ValueTable& table) {
    if (read.outcome == LoadOutcome::Applied)
        putSavedSetup(read.saved, setup, table);
    return read.outcome;
}

}  // namespace

LoadOutcome loadSetupFrom(QIODevice& device, PendulumSetup& setup, ValueTable& table) {
    return applyWhole(readSetupFrom(device, table.rowCount()), setup, table);
}

LoadOutcome loadSetupFile(const QString& path, PendulumSetup& setup, ValueTable& table) {
    return applyWhole(readSetupFile(path, table.rowCount()), setup, table);
}

QString incompleteFileText(int recordsFound, int recordsExpected) {
    const QString what =
        recordsExpected > 0
            ? QStringLiteral("il ne contient que %1 des %2 enregistrements attendus")
                  .arg(recordsFound)
                  .arg(recordsExpected)
            : QStringLiteral(
                  "il s'arrête après %1 enregistrements, avant même la taille du "
                  "tableau")
                  .arg(recordsFound);
    return QStringLiteral("Ce fichier de configuration est incomplet\u00A0: ") + what +
           QStringLiteral(" (il a peut-être été coupé pendant une copie). Rien n'a été modifié.");
}

}  // namespace setup
