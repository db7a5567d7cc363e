// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/ClassFolder.h"

#include <QDir>

namespace classroom {

// An empty folder (the default) makes refresh return false at once, so a watch with no folder
// chosen never reads anything.
ClassFolder::ClassFolder(QString folder) : folder_(std::move(folder)) {}

// Returns true when the entry's row changed. A new stamp, or a fresh entry whose unchangedSince is
// still invalid, restarts the entry's clock at now and clears read. readBenchFile then gets that
// start time with now, and a reading that is not Pending sets read so the file is not read again
// until its stamp moves.
bool ClassFolder::look(const QString& name, const QDateTime& now, Entry& entry) {
    const QString path = QDir(folder_).filePath(name);
    const FileStamp stamp = fileStamp(path);
    if (stamp != entry.stamp || !entry.unchangedSince.isValid()) {
        entry.stamp = stamp;
        entry.unchangedSince = now;
        entry.read = false;
    }
    // Already read at this stamp: nothing to do, and no change to report.
    if (entry.read)
        return false;
    const BenchReading reading = readBenchFile(path, entry.unchangedSince, now);
    if (reading.state == ReadingState::Pending) {
        // A file being rewritten shows its former content until the new one is
        // whole; a new file shows that it is coming.
        if (entry.row.fileName.isEmpty()) {
            entry.row = benchRow(name, reading);
            return true;
        }
        return false;
    }
    entry.read = true;
    entry.row = benchRow(name, reading);
    return true;
}

// Returns false and keeps entries_ and rows_ as they were when the folder is unset or missing.
bool ClassFolder::refresh(const QDateTime& now) {
    // A folder that went away (the key pulled out, the share cut off) keeps
    // showing what it held until it comes back.
    if (folder_.isEmpty() || !QDir(folder_).exists())
        return false;
    const QStringList names =
        QDir(folder_).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    bool changed = false;
    std::map<QString, Entry> kept;
    for (const QString& name : names) {
        if (!isLessonFileName(name))
            continue;
        auto found = entries_.find(name);
        // The old entry can be moved out because entries_ is replaced wholesale below; a name seen
        // for the first time starts from an empty Entry.
        Entry entry = found != entries_.end() ? std::move(found->second) : Entry{};
        changed |= found == entries_.end();
        changed |= look(name, now, entry);
        kept.emplace(name, std::move(entry));
    }
    // kept holds only the names listed now, so a smaller size means a file left. A file leaving
    // while another arrives is already counted by the new name above.
    changed |= kept.size() != entries_.size();
    entries_ = std::move(kept);
    // Rows follow the std::map order of the names, not the case-insensitive order of the listing.
    if (changed)
        rebuildRows();
    return changed;
}

// Pending files count as waiting, because look leaves read false for them.
bool ClassFolder::waiting() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const auto& e) { return !e.second.read; });
}

void ClassFolder::rebuildRows() {
    rows_.clear();
    for (const auto& [name, entry] : entries_)
        rows_.push_back(entry.row);
}

ClassFolderWatch::ClassFolderWatch(QObject* parent) : QObject(parent) {
    timer_.setInterval(kLookIntervalMs);
    // Each tick looks with the current UTC time, the same clock resume uses.
    connect(&timer_, &QTimer::timeout, this, [this] { refresh(QDateTime::currentDateTimeUtc()); });
}

// Stopping first keeps the timer from looking at the old folder. The new ClassFolder has no
// entries, so resume's first look reports every lesson file as new.
void ClassFolderWatch::watch(const QString& folder) {
    stop();
    folder_ = ClassFolder(folder);
    resume();
}

// An active timer means the folder is already followed, and starting it again would add nothing.
// The immediate look spares the first second's wait.
void ClassFolderWatch::resume() {
    if (timer_.isActive())
        return;
    timer_.start();
    refresh(QDateTime::currentDateTimeUtc());
}

void ClassFolderWatch::stop() {
    timer_.stop();
}

// rowsChanged is emitted only when ClassFolder::refresh reports a change.
void ClassFolderWatch::refresh(const QDateTime& now) {
    if (folder_.refresh(now))
        emit rowsChanged();
}

}  // namespace classroom
