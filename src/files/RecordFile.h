// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

// The record file of set-ups and exercises: records of 128 bytes, each holding
// one text as a 16-bit little-endian length followed by that many Windows-1252
// bytes. Record n (counted from 1) starts at byte (n - 1) * 128.
namespace files {

inline constexpr int kRecordSize = 128;
inline constexpr int kMaxTextBytes = kRecordSize - 2;

enum class RecordError {
    CannotRead,      // the device failed
    Truncated,       // the file ends inside the record's length field or text
    LengthTooLarge,  // a length field above 126
    TextTooLong,     // a text needs more than 126 bytes
    NotEncodable,    // a text holds a character Windows-1252 cannot hold
};

// The Windows-1252 bytes of a text, or the reason it cannot be stored in a
// record. Nothing is ever cut or replaced.
struct EncodedText {
    QByteArray bytes;
    std::optional<RecordError> error;
};
EncodedText encodeText(const QString& text);
QString decodeText(const QByteArray& bytes);
// The first character (a whole code point) of a text that Windows-1252 cannot
// hold, so that a refusal can name it; nothing when every character can be held.
std::optional<char32_t> firstUnencodableCharacter(const QString& text);

// Reads records by number from a device opened for reading (a file or a buffer).
// Only the record asked for is read, whatever the size of the device.
class RecordReader {
  public:
    explicit RecordReader(QIODevice& device) : device_(device) {}

    // The text of record n (n >= 1); a record wholly beyond the end reads as
    // empty. Nothing on a read error, which error() then tells.
    std::optional<QString> read(int record);
    RecordError error() const { return error_; }
    // True when record n lies wholly beyond the end of the device: a file cut
    // short, or one written with fewer records.
    bool beyondEnd(int record) const;

  private:
    QIODevice& device_;
    RecordError error_ = RecordError::CannotRead;
};

// Gathers records one after the other into the bytes of a whole file, every
// record padded with zero bytes to its full 128 bytes.
class RecordWriter {
  public:
    // Appends the next record. On a refused text nothing is appended.
    std::optional<RecordError> append(const QString& text);
    const QByteArray& bytes() const { return bytes_; }

  private:
    QByteArray bytes_;
};

}  // namespace files
