// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

class QTextDocument;

// The rich texts the text area shows: statements, corrections and the texts
// pupils save and reopen, read whole before the area changes.
namespace lesson {

// The longest text, in characters, that the text area takes: on a school's
// machine it lays out such a text in about a second (a single paragraph of that
// length, the worst case, in about two); a longer one froze the window for
// minutes. Pictures count as one character: a large file holding a photograph
// opens quickly.
inline constexpr int kMaxTextCharacters = 500'000;

enum class TextReadStatus {
    Ok,
    CannotRead,  // missing, unreadable, too large a file, or not rich text
    TooLong,     // more characters than the text area takes in a moment
};

struct TextRead {
    TextReadStatus status = TextReadStatus::CannotRead;
    int characters = 0;        // of the text read, also when it is too long
    bool approximate = false;  // a count from a quick look at a text far too long
};

// Reads the rich-text file at path into document. On any failure the document
// is left as it was.
TextRead readTextFile(const QString& path, QTextDocument& document,
                      int maxCharacters = kMaxTextCharacters);

// A quick count of the characters a rich text shows, from its bytes, without
// reading it into a document: each letter, symbol and control word of the text
// counts one, the pictures, font and colour tables and the data office programs
// keep in their files count nothing. It stays close above the true count for
// the texts people write.
qint64 estimateTextCharacters(QByteArrayView rtf);

// The French message of a text too long for the text area.
QString tooLongText(int characters, bool approximate = false,
                    int maxCharacters = kMaxTextCharacters);

}  // namespace lesson
