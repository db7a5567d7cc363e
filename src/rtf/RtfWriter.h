// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QString;
class QTextDocument;

// Writes a QTextDocument as rich text (RTF) that Word, WordPad and LibreOffice
// open with the same look: fonts, sizes, colours, bold, italic, underline,
// strike-out, superscript and subscript, highlight, alignment, indents and
// spacing, pictures (PNG), tables, and any text (Windows-1252 where it fits,
// Unicode escapes otherwise). readRtf() reads it back to the same document.
QByteArray writeRtf(const QTextDocument& document);

// Writes the document to path through a temporary file, so that a failed save
// leaves the previous file intact. Returns false when the file cannot be written.
bool writeRtfFile(const QString& path, const QTextDocument& document);
