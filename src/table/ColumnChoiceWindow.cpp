// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ColumnChoiceWindow.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "table/ColumnName.h"
#include "table/ValueTable.h"
#include "ui/Platform.h"

// Asks the pupil which column an aid should write one quantity into: the constructor shows a label
// naming the quantity, one radio button per candidate column (the button's id is the column index
// and its object name the column's default title) and OK/Cancel buttons wired to accept and
// reject. chosenColumn reads the id of the checked button. chooseColumns repeats a cycle: it
// places the quantities with AidColumns, finds the first place that is neither unambiguous nor
// without room, asks about it in this window and remembers the answer, so that the next placing
// settles that quantity. The window must be shown modally before its result and chosen column are
// read.
ColumnChoiceWindow::ColumnChoiceWindow(const ValueTable& table, table::AidQuantity quantity,
                                       const std::vector<int>& choices, const QString& title,
                                       QWidget* parent)
    : QDialog(parent), group_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("columnChoice"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Dans quelle colonne écrire %1\u00a0?").arg(table::quantityWords(quantity)),
        this));
    for (int column : choices) {
        auto* option = new QRadioButton(table::columnName(table, column), this);
        option->setObjectName(ValueTable::defaultTitle(column));
        group_->addButton(option, column);
        layout->addWidget(option);
    }
    // With an empty list of choices no button is checked, so chosenColumn gives -1, which
    // chooseColumns treats like a cancelled question.
    if (!group_->buttons().isEmpty())
        group_->buttons().front()->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int ColumnChoiceWindow::chosenColumn() const {
    return group_->checkedId();
}

namespace table {

std::optional<std::vector<ColumnPlace>> chooseColumns(ui::Platform& platform, QWidget* parent,
                                                      const QString& title, AidColumns& columns,
                                                      const ValueTable& table,
                                                      const std::vector<AidQuantity>& quantities) {
    // Each answer settles one quantity, so there are at most as many questions.
    for (size_t asked = 0;; ++asked) {
        // Placing again after each remembered answer lets one answer settle other places too.
        std::vector<ColumnPlace> places = columns.place(table, quantities);
        size_t unclear = 0;
        while (unclear < places.size() &&
               (places[unclear].unambiguous() || places[unclear].noRoom()))
            ++unclear;
        // The count caps the loop at quantities.size() + 1 questions even if an answer does not
        // clear its place; the places are then returned as they stand.
        if (unclear == places.size() || asked > quantities.size())
            return places;
        ColumnChoiceWindow question(table, quantities[unclear], places[unclear].choices, title,
                                    parent);
        platform.showModal(question);
        // A negative column is the -1 that checkedId gives when no button is checked.
        if (question.result() != QDialog::Accepted || question.chosenColumn() < 0)
            return std::nullopt;
        columns.remember(quantities[unclear], question.chosenColumn());
    }
}

}  // namespace table
