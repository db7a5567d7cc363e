// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "printing/ProgramPrinter.h"
#include "ui/Platform.h"

class MaterialPage;
class PlanetXPage;
class QTabWidget;

// « Tavorin — espace professeur » (`tavorin --professeur`): the teacher's
// material, kept out of the pupils' windows. It is no lock, since a pupil's
// account can start it too; it is simply never offered to the pupils. Its
// pages: Planète X for the class, the reserved corrections, the teachers'
// sheets, and whatever pages the program adds.
class TeacherWindow : public QWidget {
    Q_OBJECT
  public:
    struct Options {
        // Where the corrections and the sheets lie (see teacher/TeacherMaterial.h).
        QString materialFolder;
        // Where PDF files are proposed.
        QString documentsFolder;
        // The program's folder, which holds the user guide that F1 opens.
        QString programFolder;
    };
    TeacherWindow(ui::Platform& platform, const Options& options, QWidget* parent = nullptr);

    // Adds a page after the window's own, under the tab `title`.
    void addPage(QWidget* page, const QString& title);
    // F1: the user guide at the page about this window.
    void showHelp();

  private:
    // Controls, each under its object name.
    QTabWidget* pages = nullptr;
    PlanetXPage* planetPage = nullptr;
    MaterialPage* correctionsPage = nullptr;
    MaterialPage* sheetsPage = nullptr;

    ui::Platform& platform_;
    const QString programFolder_;
    printing::SharedPrinter printer_;
};
