// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PdfFile.h"

#include <QPdfWriter>
#include <QSaveFile>

bool writePdfFile(const QString& path, const QString& title,
                  const std::function<bool(QPdfWriter&)>& paint) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool painted = false;
    {
        // The writer ends the document when it goes, before the file is committed.
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Tavorin"));
        writer.setTitle(title);
        painted = paint(writer);
    }
    if (!painted || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
