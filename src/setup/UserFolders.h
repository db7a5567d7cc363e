// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QSettings;

namespace setup {

// Where the files a user saves go, and where the dialogs for them start. The
// program's data folder (the shipped set-ups, exercises and corrections) is
// read-only: a pupil cannot write there, and an administrator's save would
// replace a shipped file. The user's files go to a "Tavorin" folder in their
// documents folder, made on the first save; the last folder used is kept in the
// settings, so that the next run starts there.
class UserFolders {
  public:
    static constexpr char16_t kFolderName[] = u"Tavorin";

    // documents: the user's documents folder; empty for none, and the dialogs
    // then start in the process's current directory. dataFolder: the program's
    // folder, never written into. settings: where the last folder is kept
    // between runs; none keeps it for this run only.
    UserFolders(QString documents = {}, QString dataFolder = {}, QSettings* settings = nullptr);

    // Where a save dialog starts: the last folder used, when it still exists and
    // lies outside the data folder; otherwise the "Tavorin" folder of the
    // documents, made now when missing.
    QString saveFolder();
    // Where a dialog that opens a user's file starts: the last folder used, or
    // the "Tavorin" folder when it exists, or the documents folder.
    QString openFolder() const;
    // Keeps the folder of a file the user saved or opened as the last one used.
    void rememberFolderOf(const QString& filePath);

    // True when path (a file or a folder, existing or not) lies in the data folder.
    bool inDataFolder(const QString& path) const;

  private:
    QString lastFolder() const;
    QString ownFolder() const;

    QString documents_;
    QString dataFolder_;
    QSettings* settings_ = nullptr;
    QString last_;  // without settings
};

// The refusal of a save into the data folder.
QString dataFolderRefusal();

}  // namespace setup
