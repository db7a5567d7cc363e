// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

#include "teacher/TeacherMaterial.h"
#include "ui/Platform.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QTextDocument;
namespace printing {
class SharedPrinter;
}

namespace teacher {

// Prints a document of the teacher's space after the printer set-up dialog.
void printDocument(const QTextDocument& document, ui::Platform& platform,
                   printing::SharedPrinter& printer, QWidget* parent);
// Asks for a PDF file's name in `folder` (the title first) and writes the
// document there; false when cancelled or when it cannot be written (said).
bool saveDocumentPdf(const QTextDocument& document, const QString& title, ui::Platform& platform,
                     const QString& folder, QWidget* parent);

}  // namespace teacher

// A page of the teacher's space that lists documents (the reserved
// corrections, the teachers' sheets), shows the one chosen, and prints it or
// saves it as a PDF file.
class MaterialPage : public QWidget {
    Q_OBJECT
  public:
    // `emptyText` stands instead of the list when there is no document.
    MaterialPage(std::vector<teacher::MaterialDocument> documents, const QString& emptyText,
                 ui::Platform& platform, printing::SharedPrinter& printer, QString documentsFolder,
                 QWidget* parent = nullptr);

    // Shows the document of the list's row; false when it cannot be read.
    bool showDocument(int row);
    void printDocument();
    // Asks for the file's name (the document's title first) and writes it.
    bool savePdf();

  private:
    // Controls, each under its object name.
    QListWidget* list = nullptr;
    QTextBrowser* view = nullptr;
    QLabel* emptyLabel = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* pdfButton = nullptr;

    void updateButtons();

    std::vector<teacher::MaterialDocument> documents_;
    ui::Platform& platform_;
    printing::SharedPrinter& printer_;
    const QString documentsFolder_;
    QTextDocument* shown_ = nullptr;  // owned by the view
    int shownRow_ = -1;
};
