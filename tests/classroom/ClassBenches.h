// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "setup/SetupWriter.h"

// Benches of a class as the tests generate them: the tables pupils fill by
// timing ten periods by hand, saved as set-up files or exported tables.
namespace benches {

// A set-up holding a table: titles, then rows of cell texts.
SavedSetup savedTable(const QStringList& titles, const std::vector<QStringList>& rows,
                      int placeIndex = 0, int planetCode = 0);

// A T² = f(L) table of a bench on Planète X of that code, its ten periods
// timed by hand: each reading off by a reaction time of up to `scatter`
// seconds (the same draw for the same seed), read on the stopwatch's 0,01 s.
SavedSetup planetXBench(int code, unsigned seed, double scatter = 0.1);

// A mass lesson's table ("m (kg)", "10 T (s)", "T (s)"): one row per mass
// with the ten periods given.
std::vector<QStringList> massRows(const std::vector<double>& masses,
                                  const std::vector<double>& tenPeriods);

QByteArray setupFileBytes(const SavedSetup& saved);

// Writes bytes to path and dates the file `modified`.
void writeFile(const QString& path, const QByteArray& bytes, const QDateTime& modified);

// Every file of a folder with its bytes and modification time, to see that
// nothing was touched.
struct FileState {
    QString name;
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const FileState&) const = default;
};
std::vector<FileState> folderState(const QString& folder);

}  // namespace benches
