// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SaveName.h"

#include <QDir>
#include <algorithm>

namespace setup {

namespace {

// Qt writes "/" on every system; a name typed on Windows may hold "\".
qsizetype lastSeparator(const QString& name) {
    return std::max(name.lastIndexOf(u'/'), name.lastIndexOf(QDir::separator()));
}

}  // namespace

std::optional<QString> saveFileName(QString typed, const QString& directory) {
    // Only the file's own name loses its extension: a dot in a folder's name
    // (".../jean.dupont/") belongs to the folder.
    for (;;) {
        typed = typed.trimmed();
        const qsizetype nameStart = lastSeparator(typed) + 1;
        if (typed.size() == nameStart)
            return std::nullopt;
        const qsizetype dot = typed.indexOf(u'.', nameStart);
        if (dot < 0)
            break;
        typed.truncate(dot);
    }
    if (lastSeparator(typed) < 0)
        typed = pathInDirectory(directory, typed);
    return typed + QString::fromUtf16(kExtension);
}

QString pathInDirectory(const QString& directory, const QString& name) {
    if (directory.isEmpty() || lastSeparator(directory) == directory.size() - 1) {
        return directory + name;
    }
    return directory + QDir::separator() + name;
}

QString bareName(const QString& name) {
    return name.mid(lastSeparator(name) + 1);
}

}  // namespace setup
