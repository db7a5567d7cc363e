// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QTextFormat>

class QString;
class QTextDocument;

// Reading rich-text (RTF) files into a QTextDocument: the statements and
// corrections shipped with the program, the texts pupils save, and the files
// that WordPad, Word and LibreOffice Writer write.
//
// The reader understands the header and code pages (double-byte ones too), the
// font and colour tables, paragraph and character formatting, special
// characters, PNG, JPEG and GIF pictures (inline or in shapes, whatever format
// their keyword names), simple tables, the text of text boxes, headers, footers
// and footnotes, list labels and SYMBOL fields. Groups it cannot show that stand in the text (drawn shapes, embedded
// objects, comments, unknown optional groups) are kept as they were read and
// written back. It never recurses and bounds what it allocates, so a damaged
// or hostile file yields what could be read, or "not rich text".

// The reader keeps each picture's bytes in this property of its
// QTextImageFormat, so that the writer saves PNG and JPEG pictures again as
// they were, without decoding and encoding them anew (a GIF is saved as PNG).
inline constexpr int kRtfPictureDataProperty = QTextFormat::UserProperty + 0x5254;

// Where a paragraph stood in the file, in this property of its
// QTextBlockFormat (absent for the main text): headers are shown at the top and
// footers at the bottom of the text, both on grey, footnotes at the end, and
// the text of text boxes on pale blue; the writer puts headers and footers back.
enum class RtfPart { Body = 0, Header = 1, Footer = 2, Footnote = 3, TextBox = 4 };
inline constexpr int kRtfPartProperty = QTextFormat::UserProperty + 0x5255;

// A group the reader kept unread is an invisible object of this type whose
// format holds the group's bytes in kRtfKeptGroupProperty.
inline constexpr int kRtfKeptGroupObject = QTextFormat::UserObject + 0x52;
inline constexpr int kRtfKeptGroupProperty = QTextFormat::UserProperty + 0x5256;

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
