// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as an exercise file, as the chooser previews it.
#include <QBuffer>
#include <cstdlib>

#include "exercises/ExerciseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const exercises::ExercisePreview preview = exercises::readPreview(buffer);
    if (preview.litMarks && (*preview.litMarks < 0 || *preview.litMarks > 3))
        abort();
    if (preview.complete && (!preview.corrected || !preview.litMarks))
        abort();
    if (preview.title.startsWith(u' ') || preview.title.endsWith(u' '))
        abort();
    return 0;
}
