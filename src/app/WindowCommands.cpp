// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowCommands.h"

#include <QCursor>
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QWidget>
#include <optional>

#include "calculator/CalculatorWindow.h"
#include "grapher/GraphWindow.h"
#include "grapher/ModellingWindow.h"
#include "help/HelpFiles.h"
#include "help/HelpWindow.h"
#include "laboratory/LaboratoryPlace.h"
#include "laboratory/LaboratoryWindow.h"
#include "laboratory/LiveCurves.h"
#include "laboratory/SwingHistory.h"
#include "lesson/Lesson.h"
#include "pendulum/AngleWindow.h"
#include "pendulum/TwinScene.h"
#include "printing/PrintWindow.h"
#include "table/CopyMenu.h"
#include "ui/FitOnScreen.h"
#include "ui/Platform.h"

WindowCommands::WindowCommands(Lesson& lesson, ui::Platform& platform, QWidget& over,
                               std::function<QImage()> picture, QString programFolder)
    : QObject(&over),
      lesson_(lesson),
      platform_(platform),
      over_(over),
      picture_(std::move(picture)),
      programFolder_(std::move(programFolder)),
      history_(new SwingHistory(lesson, this)) {}

WindowCommands::~WindowCommands() = default;

void WindowCommands::showCalculator() {
    CalculatorWindow calculatorWindow(lesson_.calculator(), lesson_.table(), platform_, &over_);
    calculatorWindow.useAsCalculator();
    platform_.showModal(calculatorWindow);
}

void WindowCommands::useGridPicture(std::function<QImage()> gridPicture) {
    delete copyMenu_;
    copyMenu_ = new CopyMenu(lesson_.table(), picture_, std::move(gridPicture), this);
    connect(copyMenu_, &CopyMenu::copied, this, &WindowCommands::copied);
}

void WindowCommands::showCopyMenu() {
    if (copyMenu_ == nullptr)
        useGridPicture({});
    copyMenu_->popUp(platform_, QCursor::pos());
}

void WindowCommands::showPrintWindow() {
    PrintWindow window(printer(), platform_, picture_(), &over_);
    platform_.showModal(window);
}

void WindowCommands::showGraph() {
    GraphWindow window(lesson_.table(), printer(), platform_, &over_);
    window.setGravityLine(lesson_.gravityLine());
    platform_.showModal(window);
    // The report draws the graph and fits the law the pupil last chose.
    lesson_.setLastGraph(window.choice());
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
    const help::Book book = course ? help::Book::Course : help::Book::UserGuide;
    const QString path = help::filePath(programFolder_, book);
    std::optional<QString> problem = help::fileProblem(path);
    std::optional<HelpWindow> window;
    if (!problem) {
        window.emplace(path, help::homePage(book), printer(), platform_, &over_);
        if (!window->isReady())
            problem = help::unreadableMessage(path);
    }
    if (problem) {
        platform_.message(&over_, ui::Icon::Warning, help::messageTitle(), *problem,
                          ui::Buttons::Ok);
        return;
    }
    platform_.showModal(*window);
}

void WindowCommands::defineAngle() {
    lesson_.setup().stop();
    AngleWindow dialog(
        dialogAngleDeg_, [this](double angle) { lesson_.setup().releaseAt(angle); }, &over_);
    platform_.showModal(dialog);
}

void WindowCommands::addLaboratoryButtonAndKeys() {
    auto* button = new QToolButton(&over_);
    button->setObjectName(QStringLiteral("laboratoryButton"));
    button->setIcon(QIcon(QPixmap::fromImage(pendulum::icon())));
    button->setIconSize(QSize(34, 28));
    button->setToolTip(QStringLiteral("Laboratoire (Ctrl+L)"));
    button->setAccessibleName(QStringLiteral("Laboratoire"));
    button->setStatusTip(
        QStringLiteral("Énergies, courbes en direct, frottement, ralenti, second pendule, séries"));
    connect(button, &QToolButton::clicked, this, &WindowCommands::openLaboratory);
    auto* laboratoryKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), &over_);
    connect(laboratoryKey, &QShortcut::activated, this, &WindowCommands::openLaboratory);
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), &over_);
    helpKey->setObjectName(QStringLiteral("helpKey"));
    connect(helpKey, &QShortcut::activated, this, &WindowCommands::showUserGuide);
}

std::optional<report::Figure> WindowCommands::laboratoryCurves() const {
    if (laboratory_ == nullptr || !laboratory_->curves().hasCurves())
        return std::nullopt;
    LiveCurves& curves = laboratory_->curves();
    // The last points, not on the lines yet, belong to the record.
    curves.flush();
    return report::Figure{
        QSizeF(curves.currentWidget()->size()),
        [&curves](QPainter& painter, const QRectF& place) { curves.render(painter, place); }};
}

void WindowCommands::openLaboratory() {
    if (laboratory_ == nullptr) {
        laboratory_ = new LaboratoryWindow(lesson_, *history_, platform_, printer(), &over_);
        placeLaboratory();
    }
    platform_.showWindow(*laboratory_);
}

// Beside or below the main window where the screen leaves room for it,
// otherwise over it: the laboratory then has the pendulum's controls itself.
void WindowCommands::placeLaboratory() {
    const QScreen* screen = over_.screen();
    if (screen != nullptr) {
        const QMargins frame(over_.geometry().left() - over_.frameGeometry().left(),
                             over_.geometry().top() - over_.frameGeometry().top(),
                             over_.frameGeometry().right() - over_.geometry().right(),
                             over_.frameGeometry().bottom() - over_.geometry().bottom());
        const laboratory::Spot spot =
            laboratory::spot(screen->availableGeometry(), over_.frameGeometry());
        laboratory_->resize(spot.frame.marginsRemoved(frame).size());
        laboratory_->move(spot.frame.topLeft());
    }
    ui::fitOnScreen(*laboratory_);
}
