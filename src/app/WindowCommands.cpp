// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowCommands.h"

#include <QCursor>
#include <QWidget>

#include "calculator/CalculatorWindow.h"
#include "grapher/GraphWindow.h"
#include "grapher/ModellingWindow.h"
#include "help/HelpOpening.h"
#include "lesson/Lesson.h"
#include "pendulum/AngleWindow.h"
#include "printing/PrintWindow.h"
#include "printing/ProgramPrinter.h"
#include "table/CopyMenu.h"
#include "ui/Platform.h"

// Nothing is made here; the copy menu comes with the first useGridPicture() or showCopyMenu().
WindowCommands::WindowCommands(Lesson& lesson, ui::Platform& platform,
                               printing::SharedPrinter& printer, QWidget& over,
                               std::function<QImage()> picture, QString programFolder)
    : lesson_(lesson),
      platform_(platform),
      over_(over),
      picture_(std::move(picture)),
      programFolder_(std::move(programFolder)),
      printer_(printer) {}

WindowCommands::~WindowCommands() = default;

QPrinter& WindowCommands::printer() {
    return printer_.printer();
}

// Each window lives on the stack for its modal run and is gone when the method returns.
void WindowCommands::showCalculator() {
    CalculatorWindow calculatorWindow(lesson_.calculator(), lesson_.table(), platform_, &over_);
    calculatorWindow.useAsCalculator();
    platform_.showModal(calculatorWindow);
}

// Replaces any menu made before, so the latest grid picture is the one used. The menu is this
// object's child, and its copied() is passed on as this object's own.
void WindowCommands::useGridPicture(std::function<QImage()> gridPicture) {
    delete copyMenu_;
    copyMenu_ = new CopyMenu(lesson_.table(), picture_, std::move(gridPicture), this);
    connect(copyMenu_, &CopyMenu::copied, this, &WindowCommands::copied);
}

void WindowCommands::showCopyMenu() {
    // When no grid picture was ever given, the menu is made with an empty function.
    if (copyMenu_ == nullptr)
        useGridPicture({});
    copyMenu_->popUp(platform_, QCursor::pos());
}

void WindowCommands::showPrintWindow() {
    // picture_ is called at each print, so the window gets the pendulum's picture as last drawn.
    PrintWindow window(printer(), platform_, picture_(), &over_);
    platform_.showModal(window);
}

void WindowCommands::showGraph() {
    GraphWindow window(lesson_.table(), printer(), platform_, &over_);
    window.setGravityLine(lesson_.gravityLine());
    platform_.showModal(window);
    // The report draws the graph and fits the law the pupil last chose.
    lesson_.setLastGraph(window.choice());
    // The model is kept only when the window has one; otherwise the lesson keeps the model it had.
    if (window.modelChoice())
        lesson_.setLastModel(*window.modelChoice());
}

void WindowCommands::showModelling() {
    ModellingWindow window(lesson_.table(), printer(), platform_, 0, 1, &over_);
    window.setGravityLine(lesson_.gravityLine());
    platform_.showModal(window);
    if (const auto fitted = window.modelChoice())
        lesson_.setLastModel(*fitted);
}

void WindowCommands::showUserGuide() {
    showHelp(false);
}

void WindowCommands::showCourse() {
    showHelp(true);
}

void WindowCommands::showHelp(bool course) {
    help::openBook(course ? help::Book::Course : help::Book::UserGuide, programFolder_, {},
                   printer(), platform_, &over_);
}

void WindowCommands::defineAngle() {
    // The pendulum is stopped before the dialog opens. The dialog's callback then releases it at
    // the angle chosen there.
    lesson_.setup().stop();
    AngleWindow dialog(
        dialogAngleDeg_, [this](double angle) { lesson_.setup().releaseAt(angle); }, &over_);
    platform_.showModal(dialog);
}
