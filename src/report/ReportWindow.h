// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <vector>

#include "report/Report.h"
#include "ui/Platform.h"

class Lesson;
class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
namespace setup {
class UserFolders;
}

// Asks the pupils' names, then their class, and keeps them with the lesson;
// false, and nothing changed, when the pupil cancels.
bool askPupilNames(ui::Platform& platform, QWidget* parent, Lesson& lesson);

// The preview of the pupil's report (« Compte rendu… »): its pages as they
// will be printed, a box per section that holds something, and the report
// saved as a PDF file or printed.
class ReportWindow : public QDialog {
    Q_OBJECT
  public:
    // laboratoryCurves gives the laboratory's curves when they were recorded.
    ReportWindow(Lesson& lesson, QString exerciseTitle, QPrinter& printer, ui::Platform& platform,
                 setup::UserFolders& folders, report::FigureSource laboratoryCurves = {},
                 QWidget* parent = nullptr);

    report::SectionChoice chosenSections() const;
    int pageCount() const { return pageCount_; }
    // « Enregistrer en PDF »: asks where, then writes the file; false when
    // nothing was written (cancelled, or the folder refused it, which is said).
    bool savePdf();
    // « Imprimer »: the printer set-up dialog, then the report.
    void printReport();
    // Draws the preview's pages again from the lesson and the ticked boxes.
    void refresh();

  private:
    // Controls, each under its object name.
    struct SectionBox {
        report::Section section;
        QCheckBox* box = nullptr;
    };
    // One per filled section, ticked, named after it (textSection, tableSection…).
    std::vector<SectionBox> sectionBoxes;
    QPushButton* namesButton = nullptr;  // « Noms… »
    QPushButton* pdfButton = nullptr;    // « Enregistrer en PDF »
    QPushButton* printButton = nullptr;  // « Imprimer »
    QPushButton* closeButton = nullptr;  // « Fermer »
    QScrollArea* pageArea = nullptr;

    void changeNames();
    void writeError(const QString& text);
    report::ReportInput input() const;

    Lesson& lesson_;
    const QString exerciseTitle_;
    QPrinter& printer_;
    ui::Platform& platform_;
    setup::UserFolders& folders_;
    report::FigureSource laboratoryCurves_;
    QWidget* pagesHolder_ = nullptr;
    QVBoxLayout* pagesLayout_ = nullptr;
    int pageCount_ = 0;
};
