// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// One saved lesson of a class folder (a set-up file or an exported table), read
// whole or not at all: a file that is still being written (copied to a slow
// network share, saved from a bench right now) is left for later rather than
// taken half, and a file that cannot be a pupil's table is refused with a reason.
namespace classroom {

inline constexpr int kBenchColumns = 5;

// What a pupil's saved lesson holds that the class's results use.
struct BenchTable {
    std::array<QString, kBenchColumns> titles;
    std::vector<std::array<QString, kBenchColumns>> rows;  // data rows, texts as shown
    // The place of a set-up file; none for an exported table, which has no place.
    std::optional<int> placeIndex;
    int planetCode = 0;  // Planète X's
    QString pupilNames;
    QString className;
};

enum class ReadingState {
    Taken,    // read whole
    Refused,  // not a pupil's lesson, or cut: `reason` says why
    Pending,  // being written: read again once it stays still
};

struct BenchReading {
    ReadingState state = ReadingState::Refused;
    BenchTable table;
    QString reason;  // French, for Refused and Pending
};

// The files a class folder's gathering reads: set-up files and exported
// tables, whatever the case of their extension.
bool isLessonFileName(const QString& fileName);

// The bytes of a whole file, read as its extension says.
BenchReading readBenchBytes(const QString& fileName, const QByteArray& bytes);

// What the folder says of a file, compared between two looks to see it change.
struct FileStamp {
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const QString& path);

// A file is read once it has stopped changing: either its last change is
// `settle` old, or it has been seen unchanged for that long (a network share
// whose clock runs ahead of ours).
inline constexpr qint64 kSettleMs = 2000;
bool settled(const FileStamp& stamp, const QDateTime& unchangedSince, const QDateTime& now);

// Reads the file at path whole when it is settled, and only when it did not
// change while it was read; otherwise Pending. The file is opened read-only
// and never written.
BenchReading readBenchFile(const QString& path, const QDateTime& unchangedSince,
                           const QDateTime& now);

}  // namespace classroom
