// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include "files/RecordFile.h"

// Builds set-up files record by record for the reading tests.
inline QByteArray recordBytes(const QStringList& texts) {
    // Each text becomes one record, in list order, through the same writer the program uses, so
    // tests can hand-build files that the program writes itself.
    files::RecordWriter writer;
    for (const QString& text : texts)
        writer.append(text);
    return writer.bytes();
}

// A missing or unreadable file gives an empty array, so tests can compare bytes without checking
// the open first.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns false if the open fails or if fewer bytes are written than given.
inline bool putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
