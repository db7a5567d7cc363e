// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/AtomicSave.h"

#include <QSaveFile>

bool commitAtomically(QSaveFile& file, const QByteArray& bytes) {
    // A class folder shared by a teacher often lets pupils rewrite the files
    // already there but not create new ones, so the temporary file cannot exist;
    // refusing would leave the pupil no way to save at all. Writing in place
    // there still checks every write, but a failure half-way cannot be undone.
    file.setDirectWriteFallback(true);
    // QSaveFile::commit() alone has been seen to report success on a full disk
    // while the bytes were still in its buffer: check the write and the flush.
    if (!file.isOpen() && !file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        file.commit();  // discards the temporary file
        return false;
    }
    return file.commit();
}
