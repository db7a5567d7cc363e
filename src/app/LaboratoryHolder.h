// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "report/Report.h"

class LaboratoryWindow;
class Lesson;
class SwingHistory;
class QWidget;

namespace printing {
class SharedPrinter;
}
namespace ui {
class Platform;
}

// The laboratory, the one window that stays open beside the main window: made
// when first asked for, over the history of the swing kept from the start, so
// that it shows the current swing from its release.
class LaboratoryHolder : public QObject {
    Q_OBJECT
  public:
    // beside: the main window, its parent and the window it is placed by.
    LaboratoryHolder(Lesson& lesson, ui::Platform& platform, printing::SharedPrinter& printer,
                     QWidget& beside);
    ~LaboratoryHolder() override;

    // « Laboratoire… » and Ctrl+L: made and placed the first time, then shown.
    void open();
    // Nothing until first opened.
    LaboratoryWindow* window() const;
    // The laboratory's curves for the report, drawn by their own routine;
    // nothing when none were recorded.
    std::optional<report::Figure> curves() const;

  private:
    void placeLaboratory();

    Lesson& lesson_;
    ui::Platform& platform_;
    printing::SharedPrinter& printer_;
    QWidget& over_;
    SwingHistory* history_ = nullptr;
    QPointer<LaboratoryWindow> laboratory_;
};
