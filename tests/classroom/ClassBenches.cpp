// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassBenches.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <numbers>
#include <random>

#include "pendulum/Planet.h"
#include "table/CellNumber.h"

namespace benches {

// Cells are stored row after row: first the titles, then each row, each padded or cut to
// `kColumnCount`. `rowCount` includes the title row, so two data rows give 3.
SavedSetup savedTable(const QStringList& titles, const std::vector<QStringList>& rows,
                      int placeIndex, int planetCode) {
    SavedSetup saved;
    saved.placeIndex = placeIndex;
    saved.planetCode = planetCode;
    saved.rowCount = int(rows.size()) + 1;
    for (int column = 0; column < SavedSetup::kColumnCount; ++column)
        saved.cells.push_back(column < titles.size() ? titles[column] : QString());
    for (const QStringList& row : rows) {
        for (int column = 0; column < SavedSetup::kColumnCount; ++column)
            saved.cells.push_back(column < row.size() ? row[column] : QString());
    }
    return saved;
}

// For each length, the exact period 2π√(L/g) is taken ten times, shifted by a uniform draw within
// ±`scatter` and rounded to 0,01 s. For example, 10 × 1,5 s with a draw of 0,034 gives 15,03. T
// and T² are derived from that rounded reading, not from the exact period.
SavedSetup planetXBench(int code, unsigned seed, double scatter) {
    const double g = planetXGravity(code);
    // The same seed gives the same `mt19937` sequence, and so the same table.
    std::mt19937 draw(seed);
    std::uniform_real_distribution<double> reaction(-scatter, scatter);
    std::vector<QStringList> rows;
    for (const double length : {0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6}) {
        const double period = 2 * std::numbers::pi * std::sqrt(length / g);
        const double ten = std::round((10 * period + reaction(draw)) * 100) / 100;
        const double t = ten / 10;
        rows.push_back({formatCellNumber(length, table::kTwoDecimals),
                        formatCellNumber(ten, table::kTwoDecimals),
                        formatCellNumber(t, table::kThreeDecimals),
                        formatCellNumber(t * t, table::kThreeDecimals)});
    }
    return savedTable({"L (m)", "10 T (s)", "T (s)", "T² (s²)"}, rows, kPlanetXIndex, code);
}

// Masses and ten-period readings are paired by index, so `tenPeriods` needs at least as many
// entries as `masses`.
std::vector<QStringList> massRows(const std::vector<double>& masses,
                                  const std::vector<double>& tenPeriods) {
    std::vector<QStringList> rows;
    for (size_t i = 0; i < masses.size(); ++i)
        rows.push_back({formatCellNumber(masses[i], QStringLiteral("########0.0")),
                        formatCellNumber(tenPeriods[i], table::kTwoDecimals),
                        formatCellNumber(tenPeriods[i] / 10, table::kThreeDecimals)});
    return rows;
}

QByteArray setupFileBytes(const SavedSetup& saved) {
    const std::optional<QByteArray> bytes = setupBytes(saved);
    // An empty byte array stands for a set-up that `setupBytes` could not write.
    return bytes ? *bytes : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes, const QDateTime& modified) {
    QFile file(path);
    // A file that cannot be opened is left unwritten and undated, with no error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(bytes);
    file.flush();  // before the date, which a later write would move
    file.setFileTime(modified, QFileDevice::FileModificationTime);
    file.close();
}

std::vector<FileState> folderState(const QString& folder) {
    std::vector<FileState> state;
    const QDir dir(folder);
    // Only files are listed, sorted by name, so two snapshots of the same folder compare entry by
    // entry with `operator==`.
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        file.open(QIODevice::ReadOnly);
        state.push_back({info.fileName(), file.readAll(), info.lastModified()});
    }
    return state;
}

}  // namespace benches
