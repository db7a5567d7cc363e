// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef TAVORIN_INSTALLED_DATA_RELATIVE
// This is the default when the build gives no data folder of its own.
#define TAVORIN_INSTALLED_DATA_RELATIVE "../share/tavorin"
#endif

QString locateDataFolder(const QString& executableFolder, const QString& installedRelative) {
    // Order matters: the executable's folder comes first, as in the build tree, then the installed
    // data folder, cleaned so that "bin/../share/tavorin" becomes "share/tavorin".
    const QString candidates[] = {
        executableFolder,
        QDir::cleanPath(QDir(executableFolder).filePath(installedRelative)),
    };
    for (const QString& folder : candidates) {
        // The photograph of the Earth alone decides which folder holds the data.
        if (QFileInfo(QDir(folder).filePath(QStringLiteral("terre.jpg"))).isFile())
            return folder;
    }
    return executableFolder;
}

QString programDataFolder() {
    return locateDataFolder(QCoreApplication::applicationDirPath(),
                            QStringLiteral(TAVORIN_INSTALLED_DATA_RELATIVE));
}
