#pragma once

#include <QByteArrayView>
#include <QTextFormat>

class QString;
class QTextDocument;

// Reading rich-text (RTF) files into a QTextDocument: the statements and
// corrections shipped with the program, the texts pupils save, and the files
// that WordPad, Word and LibreOffice Writer write.
//
// The reader understands the header and code pages, the font and colour tables,
// paragraph and character formatting, special characters, PNG and JPEG
// pictures and simple tables; everything else is skipped without losing the
// text around it. It never recurses and bounds what it allocates, so a damaged
// or hostile file yields what could be read, or "not rich text".

// The reader keeps each picture's PNG or JPEG bytes in this property of its
// QTextImageFormat, so that the writer saves them again as they were, without
// decoding and encoding them anew.
inline constexpr int kRtfPictureDataProperty = QTextFormat::UserProperty + 0x5254;

enum class RtfReadStatus {
    Ok,
    CannotOpen,   // the file is missing, unreadable or too large
    NotRichText,  // the bytes do not start like a rich-text file
};

// True when the data starts like a rich-text file ("{\rtf", after blanks).
bool looksLikeRtf(QByteArrayView data);

// Replaces the content of document with the rich text in data. Returns false,
// leaving the document untouched, when data is not rich text.
bool readRtf(QByteArrayView data, QTextDocument& document);

// Reads the file at path into document; on failure the document is untouched.
RtfReadStatus readRtfFile(const QString& path, QTextDocument& document);
