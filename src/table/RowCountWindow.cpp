// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/RowCountWindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "table/TableArithmetic.h"
#include "table/TableWindows.h"
#include "ui/Fonts.h"
#include "ui/UpDown.h"

// A dialog that sets the number of data rows. Its width follows the bold instruction text, the
// current count is shown in a sunken label, and an `UpDown` limited to 1–100 changes it. Each
// `valueChanged` signal copies the value into the label. OK passes the value to `setDataRowCount`
// and accepts. `paintEvent` draws the instruction lines and a caption just left of the label.
const QString RowCountWindow::kInstruction =
    QStringLiteral("Modifier le nombre de lignes du tableau (de 1 à 100)");
const QString RowCountWindow::kInstructionEnd = QStringLiteral("sans compter la première ligne.");
const QString RowCountWindow::kLabelCaption = QStringLiteral("Nombre de lignes...");

namespace {
constexpr int kLabelTop = 58;
constexpr int kLabelHeight = 24;
}  // namespace

RowCountWindow::RowCountWindow(ValueTable& table, QWidget* parent)
    : QDialog(parent), table_(table) {
    setObjectName(QStringLiteral("fnblignes"));
    setWindowTitle(QStringLiteral("Nombre de lignes du tableau"));
    setFont(ui::sansFont(10, true));
    // Measured with the window font set on the line above, so the instruction line fits with 30
    // pixels to spare.
    const int width = fontMetrics().horizontalAdvance(kInstruction) + 30;
    setFixedSize(width, 140);

    rowCountLabel = new QLabel(this);
    rowCountLabel->setObjectName(QStringLiteral("Label1"));
    rowCountLabel->setFont(ui::sansFont(12, true));
    rowCountLabel->setAlignment(Qt::AlignCenter);
    rowCountLabel->setFrameShape(QFrame::Panel);
    rowCountLabel->setFrameShadow(QFrame::Sunken);
    // Placed 30 pixels right of the centre, which leaves room to its left for the painted caption.
    rowCountLabel->setGeometry(width / 2 + 30, kLabelTop, 44, kLabelHeight);

    rowCountUpDown = new UpDown(this);
    rowCountUpDown->setObjectName(QStringLiteral("UpDown1"));
    rowCountUpDown->setAccessibleName(kLabelCaption);
    // Placed 2 pixels right of the label's right edge, at the same height.
    rowCountUpDown->setGeometry(rowCountLabel->geometry().right() + 2, kLabelTop, 17, kLabelHeight);
    rowCountUpDown->setRange(1, 100);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setGeometry(width / 2 - 110, 100, 100, 25);
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Annuler"), this);
    cancelButton->setObjectName(QStringLiteral("Command2"));
    cancelButton->setGeometry(width / 2 + 10, 100, 100, 25);

    connect(rowCountUpDown, &UpDown::valueChanged, this, &RowCountWindow::showRowCount);
    connect(okButton, &QPushButton::clicked, this, &RowCountWindow::applyRowCount);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The signal is connected before the value is set. `showRowCount` is still called directly, so
    // the label is filled whatever `setValue` emits.
    rowCountUpDown->setValue(dataRowCount(table_));
    showRowCount();
}

void RowCountWindow::showRowCount() {
    rowCountLabel->setText(QString::number(rowCountUpDown->value()));
}

void RowCountWindow::applyRowCount() {
    setDataRowCount(table_, rowCountUpDown->value());
    accept();
}

void RowCountWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    table::drawShadowedText(painter, 10, 10, kInstruction);
    table::drawShadowedText(painter, 10, 30, kInstructionEnd);
    const QFontMetrics metrics(font());
    const QRect label = rowCountLabel->geometry();
    // The caption ends at the label's left edge.
    const int x = label.left() - metrics.horizontalAdvance(kLabelCaption);
    // The caption is centred vertically on the label. A 24-pixel label and a 16-pixel font height
    // put it 4 pixels below the label's top.
    const int y = label.top() + (label.height() - metrics.height()) / 2;
    table::drawShadowedText(painter, x, y, kLabelCaption);
}
