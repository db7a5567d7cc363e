// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the characters of arbitrary bytes taken as a rich text. Whatever the
// bytes, the count stays within them: it is never negative and never above
// their number.
#include <QByteArrayView>
#include <cstdint>
#include <cstdlib>

#include "lesson/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qint64 count = lesson::estimateTextCharacters(bytes);
    if (count < 0 || count > qint64(size))
        std::abort();
    return 0;
}
