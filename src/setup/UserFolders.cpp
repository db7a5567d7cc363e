// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace setup {

namespace {

// lastFolder reads this key and rememberFolderOf writes it.
const QString kLastFolderKey = QStringLiteral("files/lastFolder");

// The path with its links resolved as far as it exists, so that two names of
// one folder compare equal; the part that does not exist yet is kept as written.
QString resolved(const QString& path) {
    // Trailing components are stripped until an existing folder remains. For "/home/a/new/x" with
    // only "/home/a" existing, existing ends as "/home/a" and rest as "/new/x".
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        // When no existing prefix is found before the root, the cleaned absolute path is returned
        // unresolved.
        if (slash <= 0)
            return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        rest = existing.mid(slash) + rest;
        existing.truncate(slash);
    }
    return QFileInfo(existing).canonicalFilePath() + rest;
}

}  // namespace

UserFolders::UserFolders(QString documents, QString dataFolder, QSettings* settings)
    : documents_(std::move(documents)), dataFolder_(std::move(dataFolder)), settings_(settings) {}

QString UserFolders::lastFolder() const {
    // Without settings, the in-memory last_ is used instead. A remembered folder that is no longer
    // a directory gives an empty result.
    const QString folder =
        settings_ != nullptr ? settings_->value(kLastFolderKey).toString() : last_;
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

QString UserFolders::ownFolder() const {
    return QDir(documents_).filePath(QString::fromUtf16(kFolderName));
}

QString UserFolders::saveFolder() {
    const QString last = lastFolder();
    // The last folder is skipped for saving when it lies in the data folder. The fallback is the
    // program's own folder in documents, created if needed, or the current directory when
    // documents is empty.
    if (!last.isEmpty() && !inDataFolder(last))
        return last;
    if (documents_.isEmpty())
        return QDir::currentPath();
    const QString own = ownFolder();
    QDir().mkpath(own);
    return own;
}

QString UserFolders::openFolder() const {
    const QString last = lastFolder();
    // Unlike saveFolder, the data folder is allowed here, and the own folder is used only if it
    // already exists.
    if (!last.isEmpty())
        return last;
    if (documents_.isEmpty())
        return QDir::currentPath();
    return QFileInfo(ownFolder()).isDir() ? ownFolder() : documents_;
}

void UserFolders::rememberFolderOf(const QString& filePath) {
    // Remembers the folder holding the file, not the file itself.
    const QString folder = QFileInfo(filePath).absolutePath();
    if (settings_ != nullptr)
        settings_->setValue(kLastFolderKey, folder);
    else
        last_ = folder;
}

bool UserFolders::inDataFolder(const QString& path) const {
    if (dataFolder_.isEmpty() || path.isEmpty())
        return false;
    const QString data = resolved(dataFolder_);
    const QString candidate = resolved(path);
    // The "/" keeps "/data2" from counting as inside "/data".
    return candidate == data || candidate.startsWith(data + u'/');
}

QString dataFolderRefusal() {
    return QStringLiteral(
        "Ce dossier contient les fichiers fournis avec le programme, qui ne "
        "doivent pas être remplacés\u00A0: enregistrez plutôt dans vos "
        "documents, par exemple dans le dossier «\u00A0Tavorin\u00A0».");
}

}  // namespace setup
