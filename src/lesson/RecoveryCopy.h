// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

class Lesson;

namespace lesson {

// A copy of the pupil's unsaved work that survives a program killed, a crash
// or a power cut: the set-up, the table (texts, formulas, format), the text
// and the open exercise. Each running program keeps one copy in the folder,
// under a lock of its own, so that two programs never mix their work; a copy
// whose lock nobody holds any longer was left by a program that did not end
// normally, and is offered at the next start.
class RecoveryCopy : public QObject {
    Q_OBJECT
  public:
    // How long after a change the copy is written: the pupil's typing goes
    // on, and a copy per keystroke would be wasted work.
    static constexpr int kDelayMs = 3000;
    static constexpr char16_t kExtension[] = u".recup";

    // Keeps the lesson's unsaved work in folder (made when missing), a few
    // seconds after each change.
    RecoveryCopy(Lesson& lesson, QString folder, QObject* parent = nullptr);
    // A normal end: the work was saved or given up, and the copy goes.
    ~RecoveryCopy() override;

    // Writes the copy now, or removes it when nothing is unsaved. False when
    // the copy could not be written (the folder is full or refused).
    bool writeNow();
    // The file of this program's copy.
    QString path() const;
    // Whether the lesson holds work that no file keeps.
    bool holdsUnsavedWork() const;

    // The copies left by programs that ended abnormally, newest first.
    std::vector<QString> abandonedCopies() const;
    // When a copy was written, read from it; nothing for a damaged copy.
    static std::optional<QDateTime> writtenAt(const QString& copy);

    enum class Restore { Restored, Damaged };
    // Puts the work of an abandoned copy back into the lesson, whole or not at
    // all: a damaged copy changes nothing and is set aside (see setAside). A
    // restored copy is removed; its work is this program's to keep now.
    Restore restore(const QString& copy);
    // Drops an abandoned copy (« Ignorer »).
    static void discard(const QString& copy);
    // Where a damaged copy is put, out of the way of the next starts.
    static QString setAsidePath(const QString& copy);

  private:
    void schedule();
    // Removes the locks of programs that ended abnormally with no work
    // unsaved: each killed program left one, and nothing else would go.
    void removeAbandonedLocks() const;
    QByteArray contents() const;

    Lesson& lesson_;
    const QString folder_;
    QString name_;
    std::unique_ptr<QLockFile> lock_;
    QTimer delay_;
    // The set-up changed since it was last saved or opened.
    bool setupChanged_ = false;
};

// When the copy held in bytes was written, when it is read whole and every
// value in it is one the lesson takes; nothing for damaged bytes.
std::optional<QDateTime> recoveryCopyTime(const QByteArray& bytes);

}  // namespace lesson
