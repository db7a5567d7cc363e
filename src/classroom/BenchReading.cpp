// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/BenchReading.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <variant>

#include "setup/SetupReader.h"
#include "table/TableCsv.h"
#include "table/ValueTable.h"

namespace classroom {

namespace {

// A set-up file of the largest table, with every optional record after it,
// holds well under this: anything larger is no pupil's set-up.
constexpr qint64 kMaxSetupBytes = 1024 * 1024;

// The extension test ignores case, so "MESURE.P07" and "mesure.p07" are both set-up files.
bool isSetupName(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".p07"), Qt::CaseInsensitive);
}

bool isCsvName(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}

// A refused reading keeps the default empty table; only `reason` says why.
BenchReading refused(const QString& reason) {
    BenchReading reading;
    reading.state = ReadingState::Refused;
    reading.reason = reason;
    return reading;
}

// Pending carries a French reason as well, so a caller can show why the file is not counted yet.
BenchReading pending() {
    BenchReading reading;
    reading.state = ReadingState::Pending;
    reading.reason = QStringLiteral("en cours d'enregistrement");
    return reading;
}

// Turns a failed set-up load into a French reason; ReadError, and Applied should it ever come
// here, fall out of the switch to the out-of-limits message.
QString setupRefusal(const setup::ReadSetup& read) {
    switch (read.outcome) {
        case setup::LoadOutcome::NotThisApplication:
            return QStringLiteral("ce n'est pas un fichier de Tavorin");
        case setup::LoadOutcome::Incomplete:
            // With no expected record count known (0), the message says the file stops before the
            // table instead of showing a count such as "3 enregistrements sur 12".
            return read.recordsExpected > 0
                       ? QStringLiteral("fichier incomplet (%1 enregistrements sur %2)")
                             .arg(read.recordsFound)
                             .arg(read.recordsExpected)
                       : QStringLiteral("fichier incomplet (coupé avant le tableau)");
        case setup::LoadOutcome::Missing:
            return QStringLiteral("fichier absent");
        case setup::LoadOutcome::ReadError:
        case setup::LoadOutcome::Applied:
            break;
    }
    return QStringLiteral("fichier illisible (une valeur est hors des limites du programme)");
}

// The size limit is checked again here so that bytes given directly, not through readBenchFile,
// are bounded too.
BenchReading readSetupBytes(const QByteArray& bytes) {
    if (bytes.size() > kMaxSetupBytes)
        return refused(QStringLiteral("fichier trop gros pour un tableau de mesures"));
    // QBuffer reads through a non-const QByteArray pointer, hence the local copy.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const setup::ReadSetup read = setup::readSetupFrom(buffer, ValueTable::kInitialRowCount);
    if (read.outcome != setup::LoadOutcome::Applied)
        return refused(setupRefusal(read));
    const SavedSetup& saved = read.saved;
    BenchReading reading;
    reading.state = ReadingState::Taken;
    BenchTable& t = reading.table;
    // saved.cells holds kBenchColumns texts per row, row after row: row 2, column 3 is cells[2 * 5
    // + 3] = cells[13]. Row 0 gives the titles, every later row a data row.
    for (int row = 0; row < saved.rowCount; ++row) {
        std::array<QString, kBenchColumns> texts;
        for (int column = 0; column < kBenchColumns; ++column)
            texts[size_t(column)] = saved.cells[size_t(row * kBenchColumns + column)];
        if (row == 0)
            t.titles = texts;
        else
            t.rows.push_back(texts);
    }
    t.placeIndex = saved.placeIndex;
    t.planetCode = saved.planetCode;
    t.pupilNames = saved.pupilNames;
    t.className = saved.className;
    return reading;
}

// readCsv gives either the content or a French error, which becomes the refusal reason; placeIndex
// stays empty, as an exported table has no place.
BenchReading readCsvBytes(const QByteArray& bytes) {
    const std::variant<table::CsvContent, QString> read = table::readCsv(bytes);
    if (const QString* error = std::get_if<QString>(&read))
        return refused(*error);
    const table::CsvContent& content = std::get<table::CsvContent>(read);
    BenchReading reading;
    reading.state = ReadingState::Taken;
    reading.table.titles = content.titles;
    reading.table.rows = content.rows;
    return reading;
}

}  // namespace

bool isLessonFileName(const QString& fileName) {
    return isSetupName(fileName) || isCsvName(fileName);
}

// The set-up extension is tested first; a name with neither extension is refused without looking
// at its bytes.
BenchReading readBenchBytes(const QString& fileName, const QByteArray& bytes) {
    if (isSetupName(fileName))
        return readSetupBytes(bytes);
    if (isCsvName(fileName))
        return readCsvBytes(bytes);
    return refused(QStringLiteral("ni fichier .P07 ni tableau .csv"));
}

// A missing path or a directory gives the default stamp, whose size -1 callers read as absent.
FileStamp fileStamp(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return {info.size(), info.lastModified()};
}

// Example: a file last changed 1500 ms before `now` is not settled by age, but it is if it was
// first seen unchanged 2500 ms ago. An invalid unchangedSince counts as not yet watched.
bool settled(const FileStamp& stamp, const QDateTime& unchangedSince, const QDateTime& now) {
    if (stamp.size < 0)
        return false;
    const bool stillSince = unchangedSince.isValid() && unchangedSince.msecsTo(now) >= kSettleMs;
    const bool oldChange = stamp.modified.isValid() && stamp.modified.msecsTo(now) >= kSettleMs;
    return stillSince || oldChange;
}

BenchReading readBenchFile(const QString& path, const QDateTime& unchangedSince,
                           const QDateTime& now) {
    const FileStamp before = fileStamp(path);
    if (before.size < 0)
        return refused(QStringLiteral("fichier absent"));
    if (!settled(before, unchangedSince, now))
        return pending();
    // Set-up files are bounded at 1 MiB, every other name at the CSV limit.
    const qint64 limit = isSetupName(path) ? kMaxSetupBytes : table::kCsvMaxBytes;
    if (before.size > limit)
        return refused(QStringLiteral("fichier trop gros pour un tableau de mesures"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("fichier illisible (accès refusé)"));
    // Asking for one byte beyond the limit means a file that grew after its stamp shows up as a
    // size mismatch below, rather than being cut at the limit.
    const QByteArray bytes = file.read(limit + 1);
    // The error is taken before close(), which could change it.
    const bool readWell = file.error() == QFileDevice::NoError;
    file.close();
    if (!readWell)
        return refused(QStringLiteral("fichier illisible (erreur de lecture)"));
    // A file that changed while it was read may mix two versions, or end where
    // a copy had got to: it is read again once it is still.
    if (bytes.size() != before.size || fileStamp(path) != before)
        return pending();
    return readBenchBytes(path, bytes);
}

}  // namespace classroom
