// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

#include "printing/ProgramPrinter.h"
#include "report/Report.h"

class CopyMenu;
class LaboratoryWindow;
class Lesson;
class QPrinter;
class SwingHistory;
class QWidget;

namespace ui {
class Platform;
}

// The windows the main window's commands open over it: the calculator, the
// print window, the copy menu, the graph and modelling windows, the help, the
// angle dialog and the laboratory. Each gets the narrow pieces of the lesson it
// needs; the laboratory, the one window that stays open beside the main
// window, is made when first asked for.
class WindowCommands : public QObject {
    Q_OBJECT
  public:
    // over: the main window; picture: the pendulum's picture as last drawn;
    // programFolder: where the help books are.
    WindowCommands(Lesson& lesson, ui::Platform& platform, QWidget& over,
                   std::function<QImage()> picture, QString programFolder);
    ~WindowCommands() override;

    // The program's current printer, shared by every printing.
    QPrinter& printer() { return printer_.printer(); }
    printing::SharedPrinter& sharedPrinter() { return printer_; }

    // "&Calculatrice": the calculator for ordinary use, without column keys.
    void showCalculator();
    // "Co&pier": the copy menu at the pointer, for the table's grid (see
    // useGridPicture) and the pendulum's picture; copied() follows each copy.
    void showCopyMenu();
    void useGridPicture(std::function<QImage()> gridPicture);
    void showPrintWindow();
    void showGraph();
    // "Modélisation": the modelling window on C2 against C1.
    void showModelling();
    // "&Aide" and F1: the user guide at its contents; "&Voir le cours": the
    // course. Each opens the help window, or tells which help file is missing.
    void showUserGuide();
    void showCourse();
    // "Définir": the angle dialog, from the last angle chosen in it.
    void defineAngle();
    double dialogAngleDeg() const { return dialogAngleDeg_; }
    // "Laboratoire…" and Ctrl+L.
    void openLaboratory();
    // The laboratory's button (`Laboratoire`) on the main window, and its keys:
    // Ctrl+L for the laboratory, F1 for the user guide.
    void addLaboratoryButtonAndKeys();
    LaboratoryWindow* laboratory() const { return laboratory_; }
    // The laboratory's curves for the report, drawn by their own routine;
    // nothing when none were recorded.
    std::optional<report::Figure> laboratoryCurves() const;

  signals:
    void copied();

  private:
    void showHelp(bool course);
    void placeLaboratory();

    Lesson& lesson_;
    ui::Platform& platform_;
    QWidget& over_;
    const std::function<QImage()> picture_;
    const QString programFolder_;
    printing::SharedPrinter printer_;
    CopyMenu* copyMenu_ = nullptr;
    // The swing's history, kept from the start so that the laboratory, made
    // later, shows the current swing from its release.
    SwingHistory* history_ = nullptr;
    LaboratoryWindow* laboratory_ = nullptr;
    double dialogAngleDeg_ = 0;
};
