// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecordFile.h"

#include <QIODevice>
#include <QStringDecoder>
#include <QStringEncoder>

namespace files {

namespace {

// The single code page used by every encoder and decoder in this file.
constexpr const char* kCodePage = "Windows-1252";

}  // namespace

// Encodability is checked before length, so a text that is both too long and unencodable reports
// NotEncodable.
EncodedText encodeText(const QString& text) {
    QStringEncoder encoder(kCodePage);
    QByteArray bytes = encoder.encode(text);
    // The encoder may put a substitute in place of a character it cannot hold;
    // only a text that decodes back to itself is stored.
    if (encoder.hasError() || decodeText(bytes) != text) {
        return {{}, RecordError::NotEncodable};
    }
    // Exactly 126 bytes is still accepted.
    if (bytes.size() > kMaxTextBytes)
        return {{}, RecordError::TextTooLong};
    return {bytes, std::nullopt};
}

// Walks whole code points: a high surrogate followed by a low one is taken as a pair, and any
// other unit is taken alone. A fresh encoder per character keeps one error from carrying over to
// the next.
std::optional<char32_t> firstUnencodableCharacter(const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QString character = text.mid(i, width);
        QStringEncoder encoder(kCodePage);
        const QByteArray bytes = encoder.encode(character);
        if (encoder.hasError() || decodeText(bytes) != character)
            return width == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        i += width;
    }
    return std::nullopt;
}

QString decodeText(const QByteArray& bytes) {
    QStringDecoder decoder(kCodePage);
    return decoder.decode(bytes);
}

std::optional<QString> RecordReader::read(int record) {
    // Record 3 starts at offset 256.
    const qint64 offset = qint64(record - 1) * kRecordSize;
    if (record < 1 || !device_.isReadable()) {
        error_ = RecordError::CannotRead;
        return std::nullopt;
    }
    // A record starting at or past the end reads as empty without setting error_.
    if (offset >= device_.size())
        return QString();
    if (!device_.seek(offset)) {
        error_ = RecordError::CannotRead;
        return std::nullopt;
    }
    char buffer[kRecordSize];
    const qint64 got = device_.read(buffer, kRecordSize);
    if (got < 0) {
        error_ = RecordError::CannotRead;
        return std::nullopt;
    }
    // Fewer than two bytes cannot hold the length field.
    if (got < 2) {
        error_ = RecordError::Truncated;
        return std::nullopt;
    }
    // Little-endian: the bytes 0x05 0x00 give 5.
    const int length =
        static_cast<unsigned char>(buffer[0]) | (static_cast<unsigned char>(buffer[1]) << 8);
    if (length > kMaxTextBytes) {
        error_ = RecordError::LengthTooLarge;
        return std::nullopt;
    }
    // A length of 10 needs 12 bytes read. A last record shorter than 128 bytes is accepted as long
    // as it holds its text, and bytes after the text are ignored.
    if (got < 2 + length) {
        error_ = RecordError::Truncated;
        return std::nullopt;
    }
    return decodeText(QByteArray(buffer + 2, length));
}

bool RecordReader::beyondEnd(int record) const {
    return qint64(record - 1) * kRecordSize >= device_.size();
}

std::optional<RecordError> RecordWriter::append(const QString& text) {
    const EncodedText encoded = encodeText(text);
    if (encoded.error)
        return encoded.error;
    const qsizetype length = encoded.bytes.size();
    // The length is at most 126, so its high byte is always 0.
    bytes_.append(static_cast<char>(length & 0xFF));
    bytes_.append(static_cast<char>(length >> 8));
    bytes_.append(encoded.bytes);
    // Two length bytes, the text and 126 - length zero bytes make each record exactly 128 bytes.
    bytes_.append(kMaxTextBytes - length, '\0');
    return std::nullopt;
}

}  // namespace files
