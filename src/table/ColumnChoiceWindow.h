// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "table/AidColumns.h"

class QButtonGroup;
namespace ui {
class Platform;
}

// « Dans quelle colonne ? »: the pupil picks the column an aid writes a
// quantity into, among the columns named by their titles.
class ColumnChoiceWindow : public QDialog {
    Q_OBJECT
  public:
    ColumnChoiceWindow(const ValueTable& table, table::AidQuantity quantity,
                       const std::vector<int>& choices, const QString& title,
                       QWidget* parent = nullptr);
    // The column picked; the first choice until the pupil picks another.
    int chosenColumn() const;

  private:
    QButtonGroup* group_ = nullptr;
};

namespace table {

// The columns of the quantities, asking the pupil once for each whose column
// is not clear and remembering the answer for the lesson. Nothing when the
// pupil cancelled a question; a place with no room is left to the caller.
std::optional<std::vector<ColumnPlace>> chooseColumns(ui::Platform& platform, QWidget* parent,
                                                      const QString& title, AidColumns& columns,
                                                      const ValueTable& table,
                                                      const std::vector<AidQuantity>& quantities);

}  // namespace table
