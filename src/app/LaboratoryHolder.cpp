// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaboratoryHolder.h"

#include <QScreen>
#include <QWidget>

#include "laboratory/LaboratoryPlace.h"
#include "laboratory/LaboratoryWindow.h"
#include "laboratory/LiveCurves.h"
#include "laboratory/SwingHistory.h"
#include "lesson/Lesson.h"
#include "printing/ProgramPrinter.h"
#include "ui/KeepOnScreen.h"
#include "ui/Platform.h"

LaboratoryHolder::LaboratoryHolder(Lesson& lesson, ui::Platform& platform,
                                   printing::SharedPrinter& printer, QWidget& beside)
    : lesson_(lesson),
      platform_(platform),
      printer_(printer),
      over_(beside),
      history_(new SwingHistory(lesson, this)) {}

LaboratoryHolder::~LaboratoryHolder() {
    // The laboratory is the main window's child but reads the history, which goes now.
    delete laboratory_.data();
}

LaboratoryWindow* LaboratoryHolder::window() const {
    return laboratory_;
}

void LaboratoryHolder::open() {
    if (laboratory_ == nullptr) {
        laboratory_ =
            new LaboratoryWindow(lesson_, *history_, platform_, printer_.printer(), &over_);
        placeLaboratory();
    }
    platform_.showWindow(*laboratory_);
}

std::optional<report::Figure> LaboratoryHolder::curves() const {
    if (laboratory_ == nullptr || !laboratory_->curves().hasCurves())
        return std::nullopt;
    LiveCurves& curves = laboratory_->curves();
    // The last points, not on the lines yet, belong to the record.
    curves.flush();
    return report::Figure{
        QSizeF(curves.currentWidget()->size()),
        [&curves](QPainter& painter, const QRectF& place) { curves.render(painter, place); }};
}

// Beside or below the main window, moved aside where the screen holds both,
// otherwise over it: the laboratory then has the pendulum's controls itself.
void LaboratoryHolder::placeLaboratory() {
    const QScreen* screen = over_.screen();
    if (screen != nullptr) {
        const QMargins frame(over_.geometry().left() - over_.frameGeometry().left(),
                             over_.geometry().top() - over_.frameGeometry().top(),
                             over_.frameGeometry().right() - over_.geometry().right(),
                             over_.frameGeometry().bottom() - over_.geometry().bottom());
        // Beside the main window only where it shows without scrolling.
        const QSize least =
            laboratory::kLeastFrame.expandedTo(laboratory_->readableSize().grownBy(frame));
        const laboratory::Spot spot =
            laboratory::spot(screen->availableGeometry(), over_.frameGeometry(),
                             laboratory::kWantedFrame.expandedTo(least), least);
        if (spot.mainFrame.topLeft() != over_.frameGeometry().topLeft())
            over_.move(spot.mainFrame.topLeft());
        laboratory_->resize(spot.frame.marginsRemoved(frame).size());
        laboratory_->move(spot.frame.topLeft());
    }
    ui::keepOnScreen(*laboratory_);
}
