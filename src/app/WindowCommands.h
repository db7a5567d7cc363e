// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

class CopyMenu;
class Lesson;
class QPrinter;
class QWidget;

namespace printing {
class SharedPrinter;
}
namespace ui {
class Platform;
}

// The modal windows the main window's commands open over it: the calculator,
// the print window, the copy menu, the graph and modelling windows, the help
// and the angle dialog. Each gets the narrow pieces of the lesson it needs.
class WindowCommands : public QObject {
    Q_OBJECT
  public:
    // printer: the program's, shared by every printing; over: the main window;
    // picture: the pendulum's picture as last drawn; programFolder: where the
    // help books are.
    WindowCommands(Lesson& lesson, ui::Platform& platform, printing::SharedPrinter& printer,
                   QWidget& over, std::function<QImage()> picture, QString programFolder);
    ~WindowCommands() override;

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

  signals:
    void copied();

  private:
    void showHelp(bool course);
    QPrinter& printer();

    Lesson& lesson_;
    ui::Platform& platform_;
    QWidget& over_;
    const std::function<QImage()> picture_;
    const QString programFolder_;
    printing::SharedPrinter& printer_;
    CopyMenu* copyMenu_ = nullptr;
    double dialogAngleDeg_ = 0;
};
