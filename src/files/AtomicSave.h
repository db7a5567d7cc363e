// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QSaveFile;

// Writes the whole of bytes and makes them the file's content at once. The old
// file stays as it was unless every byte was written and flushed: on any
// failure the save is cancelled and false returned. In a folder where no new
// file may be created but the file itself may be written (a shared class
// folder), the bytes are written into the file in place, every write checked.
bool commitAtomically(QSaveFile& file, const QByteArray& bytes);
