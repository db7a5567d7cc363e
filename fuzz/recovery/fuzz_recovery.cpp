// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a recovery copy, as the program does at start with
// what a killed program left in the user's folder: whatever the bytes, the
// reading ends, and a copy it takes has a date.
#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

#include "lesson/RecoveryCopy.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto written = lesson::recoveryCopyTime(bytes); written && !written->isValid())
        std::abort();
    return 0;
}
