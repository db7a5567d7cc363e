// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/NumberFormatWindow.h"

#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "table/CellNumber.h"
#include "table/TableWindows.h"
#include "table/ValueTable.h"
#include "ui/Fonts.h"

// A dialog that sets the table's number format. There is one radio button per entry of `kChoices`,
// and the one whose pattern equals the table's current format starts checked. OK runs
// `applyFormat`, which sets the table-wide pattern, clears each column's own format, reformats
// every cell and accepts, all inside one `UpdateBatch`. `paintEvent` draws a specimen panel beside
// the options: three values written in each pattern, plus a heading row in the free format.
const std::array<NumberFormatWindow::Choice, 5> NumberFormatWindow::kChoices = {{
    {"Standard1: 2 chiffres après la virgule", table::kTwoDecimals},
    {"Standard2: 3 chiffres après la virgule", table::kThreeDecimals},
    {"Standard3: libre", table::kFreeFormat},
    {"Scientifique1: 3 chiffres significatifs", table::kScientificThreeFigures},
    {"Scientifique2: 4 chiffres significatifs", table::kScientificFourFigures},
}};

namespace {

constexpr int kOptionLeft = 16;
constexpr int kFirstOptionTop = 44;
constexpr int kOptionSpacing = 28;
constexpr int kOptionHeight = 17;
constexpr int kSpecimenLeft = 250;
constexpr int kSpecimenRight = 550;
constexpr int kSpecimenColumns[3] = {270, 370, 470};
// pi, -32135,35 and 0,0258 in single precision.
constexpr float kSpecimenValues[3] = {3.1415927f, -32135.35f, 0.0258f};

// Index 0 gives 44 and index 4 gives 156. Index −1, which the specimen heading uses, gives 16.
int optionTop(int index) {
    return kFirstOptionTop + index * kOptionSpacing;
}

}  // namespace

NumberFormatWindow::NumberFormatWindow(ValueTable& table, QWidget* parent)
    : QDialog(parent), table_(table) {
    setObjectName(QStringLiteral("Formatdonnees"));
    setWindowTitle(QStringLiteral("Format d'écritue des données dans le tableau"));
    setFont(ui::windowFont());
    setFixedSize(570, 240);

    for (int i = 0; i < 5; ++i) {
        formatOptions[i] = new QRadioButton(QString::fromUtf8(kChoices[i].caption), this);
        formatOptions[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        formatOptions[i]->setGeometry(kOptionLeft, optionTop(i), 225, kOptionHeight);
        // If no pattern equals the current format, no option starts checked.
        formatOptions[i]->setChecked(kChoices[i].pattern == table_.numberFormat());
    }
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setGeometry(170, 198, 105, 25);
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Annuler"), this);
    cancelButton->setObjectName(QStringLiteral("Command2"));
    cancelButton->setGeometry(295, 198, 105, 25);
    connect(okButton, &QPushButton::clicked, this, &NumberFormatWindow::applyFormat);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void NumberFormatWindow::applyFormat() {
    // The format chosen here is the whole table's: a column's own format
    // (a set-up's lengths in « 0,20 ») gives way to it.
    ValueTable::UpdateBatch batch(table_);
    for (int i = 0; i < 5; ++i) {
        if (!formatOptions[i]->isChecked())
            continue;
        table_.setNumberFormat(kChoices[i].pattern);
        // Column formats are cleared only when an option is checked. With none checked, the
        // pattern and column formats are kept, but cells are still reformatted.
        for (int c = 0; c < ValueTable::kColumnCount; ++c)
            table_.setColumnFormat(c, QString());
    }
    table_.reformatAll();
    accept();
}

void NumberFormatWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    // Row 0 is the free-format heading one option spacing above Option1, then one
    // row level with each option.
    const int top = optionTop(-1) - 6;
    const int bottom = optionTop(4) + kOptionHeight + 6;
    const QRect panel(kSpecimenLeft, top, kSpecimenRight - kSpecimenLeft, bottom - top);
    // A grey shadow offset 4 pixels right and down, painted before the white panel so that only
    // its edge shows.
    painter.fillRect(panel.translated(4, 4), QColor(96, 96, 96));
    painter.fillRect(panel, Qt::white);
    // Tints the heading row, which is one option spacing tall less 2 pixels.
    painter.fillRect(QRect(panel.left(), top, panel.width(), kOptionSpacing - 2),
                     QColor(200, 220, 250));
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(panel.adjusted(0, 0, -1, -1));

    painter.setPen(Qt::black);
    for (int row = -1; row < 5; ++row) {
        // Row −1 is the heading in the free format. Rows 0 to 4 follow `kChoices` and sit level
        // with their radio buttons.
        const QString pattern = row < 0 ? table::kFreeFormat : kChoices[row].pattern;
        for (int c = 0; c < 3; ++c) {
            const QRect cell(kSpecimenColumns[c], optionTop(row), 100, kOptionHeight);
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                             formatCellNumber(kSpecimenValues[c], pattern));
        }
    }
}
