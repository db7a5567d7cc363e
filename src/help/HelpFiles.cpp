// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace help {

QString fileName(Book book) {
    // Every book other than the user guide maps to the course file.
    return book == Book::UserGuide ? QStringLiteral("RZV.qch") : QStringLiteral("Voirlecours.qch");
}

QString filePath(const QString& folder, Book book) {
    return QDir::toNativeSeparators(QDir(folder).filePath(fileName(book)));
}

QString homePage(Book book) {
    return book == Book::UserGuide ? QStringLiteral("index.html") : QStringLiteral("cours.html");
}

QString messageTitle() {
    return QStringLiteral("Aide");
}

std::optional<QString> fileProblem(const QString& path) {
    // A missing path gives the not-found message. A path that exists but is not a file, cannot be
    // opened, or is empty gives the unreadable message. Both messages name the path as given.
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("Le fichier d'aide ") + path +
               QStringLiteral(
                   " est introuvable.\r\nIl doit se trouver dans le même répertoire "
                   "que l'application.");
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly) || file.size() == 0)
        return unreadableMessage(path);
    return std::nullopt;
}

QString unreadableMessage(const QString& path) {
    // The message contains CR-LF line breaks and a no-break space before the colon.
    return QStringLiteral("Le fichier d'aide ") + path +
           QStringLiteral(
               " ne peut pas être lu.\r\nIl est peut-être endommagé\u00a0: réinstallez "
               "l'application.");
}

}  // namespace help
