// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/fnblignes.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "table/TableArithmetic.h"
#include "table/TableWindows.h"
#include "ui/Fonts.h"
#include "ui/UpDown.h"

const QString fnblignes::kLine1 =
    QStringLiteral("Modifier le nombre de lignes du tableau (de 1 à 100)");
const QString fnblignes::kLine2 = QStringLiteral("sans compter la première ligne.");
const QString fnblignes::kLabelCaption = QStringLiteral("Nombre de lignes...");

namespace {
constexpr int kLabelTop = 58;
constexpr int kLabelHeight = 24;
}  // namespace

fnblignes::fnblignes(ValueTable& table, QWidget* parent) : QDialog(parent), table_(table) {
    setObjectName(QStringLiteral("fnblignes"));
    setWindowTitle(QStringLiteral("Nombre de lignes du tableau"));
    setFont(ui::arial(10, true));
    // The dialog is as wide as the first line of text plus 30 px. paintEvent starts that line at x
    // = 10, which leaves 20 px on the right.
    const int width = fontMetrics().horizontalAdvance(kLine1) + 30;
    setFixedSize(width, 140);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ui::arial(12, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameShape(QFrame::Panel);
    Label1->setFrameShadow(QFrame::Sunken);
    // The number box sits 30 px right of the centre. paintEvent draws its caption so that the
    // caption ends at the box's left edge.
    Label1->setGeometry(width / 2 + 30, kLabelTop, 44, kLabelHeight);

    UpDown1 = new UpDown(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setAccessibleName(kLabelCaption);
    // The arrows are placed just right of the number box, with the same top and height, so the two
    // read as one control.
    UpDown1->setGeometry(Label1->geometry().right() + 2, kLabelTop, 17, kLabelHeight);
    // 1 to 100 data rows; with the title row added, the table has 2 to 101 rows.
    UpDown1->setRange(1, 100);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // The buttons are placed symmetrically about the centre: OK ends 10 px left of it, and Annuler
    // starts 10 px right of it.
    Command1->setGeometry(width / 2 - 110, 100, 100, 25);
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Annuler"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(width / 2 + 10, 100, 100, 25);

    connect(UpDown1, &UpDown::valueChanged, this, &fnblignes::UpDown1_Change);
    connect(Command1, &QPushButton::clicked, this, &fnblignes::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    UpDown1->setValue(dataRowCount(table_));
    // The label is filled here directly, rather than relying on a valueChanged from setValue.
    UpDown1_Change();
}

void fnblignes::UpDown1_Change() {
    Label1->setText(QString::number(UpDown1->value()));
}

void fnblignes::Command1_Click() {
    // Only OK changes the row count; Annuler leaves the table as it was.
    setDataRowCount(table_, UpDown1->value());
    accept();
}

void fnblignes::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    table::drawShadowedText(painter, 10, 10, kLine1);
    table::drawShadowedText(painter, 10, 30, kLine2);
    const QFontMetrics metrics(font());
    const QRect label = Label1->geometry();
    // The caption is right-aligned against the number box and vertically centred on it. For
    // example, a box of height 24 and a font height of 16 give y = top + 4.
    const int x = label.left() - metrics.horizontalAdvance(kLabelCaption);
    const int y = label.top() + (label.height() - metrics.height()) / 2;
    table::drawShadowedText(painter, x, y, kLabelCaption);
}
