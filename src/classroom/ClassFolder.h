// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <map>
#include <vector>

#include "classroom/BenchReading.h"
#include "classroom/ClassResults.h"

namespace classroom {

// The lesson files of one folder, each read once it has stopped changing and
// read again whenever it changes. A file being rewritten keeps showing what it
// held until its new content is whole.
class ClassFolder {
  public:
    explicit ClassFolder(QString folder = {});

    const QString& folder() const { return folder_; }
    // Looks at the folder again: reads the files that are new or changed and
    // have settled, forgets those that left. True when the rows changed.
    bool refresh(const QDateTime& now);
    // The files by name, each as its last whole reading shows it.
    const std::vector<BenchRow>& rows() const { return rows_; }
    // Whether a file is waiting to settle, so that the folder is looked at again.
    bool waiting() const;

  private:
    struct Entry {
        FileStamp stamp;
        QDateTime unchangedSince;
        bool read = false;  // the reading below is of this stamp
        BenchRow row;       // the last reading that was not Pending, or Pending
    };
    bool look(const QString& name, const QDateTime& now, Entry& entry);
    void rebuildRows();

    QString folder_;
    std::map<QString, Entry> entries_;
    std::vector<BenchRow> rows_;
};

// Keeps a ClassFolder up to date while it is shown, by a look every second: the
// class's folder is often a network share, whose changes the desktop never
// notices, and files being written must be looked at again until they settle.
class ClassFolderWatch : public QObject {
    Q_OBJECT
  public:
    static constexpr int kLookIntervalMs = 1000;

    explicit ClassFolderWatch(QObject* parent = nullptr);
    void watch(const QString& folder);
    // Stops following the folder, and follows it again from a fresh look.
    void stop();
    void resume();
    const ClassFolder& folder() const { return folder_; }
    // Looks at the folder now; tests call it with the time they choose.
    void refresh(const QDateTime& now);

  signals:
    void rowsChanged();

  private:
    ClassFolder folder_;
    QTimer timer_;
};

}  // namespace classroom
