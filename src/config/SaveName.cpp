/*
 * Builds full set-up file names from typed names and splits them back.
 */
#include "config/SaveName.h"

#include <QDir>
#include <algorithm>

namespace config {

namespace {

// Qt writes "/" on every system; a name typed on Windows may hold "\".
qsizetype lastSeparator(const QString& name) {
    return std::max(name.lastIndexOf(u'/'), name.lastIndexOf(QDir::separator()));
}

}  // namespace

std::optional<QString> saveFileName(QString typed, const QString& directory) {
    for (;;) {
        // Trimming and cutting at the last dot repeat until no dot is left, so every extension
        // goes: "tp1.old.cfg" gives "tp1.old", then "tp1". A name of ".cfg" leaves nothing, and no
        // name is returned.
        typed = typed.trimmed();
        if (typed.isEmpty())
            return std::nullopt;
        const qsizetype dot = typed.lastIndexOf(u'.');
        if (dot < 0)
            break;
        typed.truncate(dot);
    }
    if (lastSeparator(typed) < 0)
        typed = pathInDirectory(directory, typed);
    return typed + QString::fromUtf16(kExtension);
}

QString pathInDirectory(const QString& directory, const QString& name) {
    // A directory that is empty or already ends with a separator is joined as it is, so "/tp/" and
    // "m" give "/tp/m".
    if (directory.isEmpty() || lastSeparator(directory) == directory.size() - 1) {
        return directory + name;
    }
    return directory + QDir::separator() + name;
}

QString bareName(const QString& name) {
    // When there is no separator, lastSeparator gives -1 and the whole name is kept.
    return name.mid(lastSeparator(name) + 1);
}

}  // namespace config
