// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

class QTextDocument;

// The teacher's material that never lies in the program's folder, where pupils
// could open it: the corrections an exercise keeps for the teacher and the
// teacher's sheet of each lesson. The build compiles them into the program.
namespace teacher {

// Where the program keeps them: `corrections/` (rich texts) and `fiches/`
// (HTML pages), each file named after its exercise file (« 10-PLANETE-X »), so
// that they come in the order of the lessons.
inline constexpr char16_t kMaterialFolder[] = u":/professeur";
inline constexpr char16_t kCorrectionsFolder[] = u"corrections";
inline constexpr char16_t kSheetsFolder[] = u"fiches";

struct MaterialDocument {
    QString title;
    QString path;
};

// The teacher's sheets of `folder` (its *.html pages), titled by their
// <title>, in file name order.
std::vector<MaterialDocument> listSheets(const QString& folder);
// The reserved corrections of `folder` (its *.rtf texts), titled by their
// first line, in file name order.
std::vector<MaterialDocument> listCorrections(const QString& folder);

// Reads an HTML page or a rich text (by its suffix) into document; false,
// document unchanged, when it cannot be read.
bool readMaterial(const QString& path, QTextDocument& document);

// Writes the document as an A4 PDF file titled `title`, through a file beside
// it put in place once whole: false, nothing left at path, on failure.
bool writeDocumentPdf(const QString& path, const QTextDocument& document, const QString& title);

}  // namespace teacher
