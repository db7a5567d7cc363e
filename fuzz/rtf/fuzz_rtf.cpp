// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the RTF reader, then writes what it read and reads
// that again: neither step may crash, hang or allocate without bound.
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QTextDocument document;
    if (!readRtf(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), document)) {
        return 0;
    }
    const QByteArray written = writeRtf(document);
    QTextDocument again;
    if (!readRtf(written, again)) {
        std::abort();  // the writer must always produce rich text
    }
    return 0;
}
