// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ArithmeticFillWindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "table/TableArithmetic.h"
#include "table/TableWindows.h"
#include "table/ValueTable.h"
#include "ui/Fonts.h"

namespace {

// The captions serve both as the fields' accessible names and as the text paintEvent draws beside
// them, so their order must match the fields: first value, last value, increment.
const QString kCaptions[3] = {QStringLiteral("Première valeur:"),
                              QStringLiteral("Dernière valeur:"),
                              QStringLiteral("Incrément (raison):")};
constexpr int kFieldLeft = 140;
constexpr int kFieldTops[3] = {20, 52, 84};

}  // namespace

ArithmeticFillWindow::ArithmeticFillWindow(ValueTable& table, ui::Platform& platform,
                                           QWidget* parent)
    : QDialog(parent), table_(table), platform_(platform) {
    // The object names match the ones listed for the controls in the class declaration.
    setObjectName(QStringLiteral("arith"));
    setWindowTitle(QStringLiteral("Suite arithmétique"));
    setFont(ui::windowFont());
    setFixedSize(290, 170);

    for (int i = 0; i < 3; ++i) {
        valueFields[i] = new QLineEdit(this);
        valueFields[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        valueFields[i]->setAccessibleName(kCaptions[i]);
        valueFields[i]->setGeometry(kFieldLeft, kFieldTops[i], 121, 21);
        // The filter lets eventFilter see each field's key presses and focus loss before the line
        // edit does.
        valueFields[i]->installEventFilter(this);
    }
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setGeometry(40, 126, 97, 25);
    // Because OK is the default button and eventFilter lets Enter through, Enter in a field runs
    // fillColumn.
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Annuler"), this);
    cancelButton->setObjectName(QStringLiteral("Command2"));
    cancelButton->setGeometry(153, 126, 97, 25);
    connect(okButton, &QPushButton::clicked, this, &ArithmeticFillWindow::fillColumn);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool ArithmeticFillWindow::typeIntoField(int index, QChar key) {
    // When fillFieldCharacter gives nothing, nothing is inserted; eventFilter still consumes the
    // key, so the character is dropped.
    const auto written = fillFieldCharacter(key);
    if (!written)
        return false;
    valueFields[index]->insert(QString(*written));
    return true;
}

void ArithmeticFillWindow::normaliseField(int index) {
    valueFields[index]->setText(normaliseFillField(valueFields[index]->text()));
}

void ArithmeticFillWindow::fillColumn() {
    // On an error a message is shown and the window stays open with its fields unchanged; only a
    // valid plan fills the column and closes the window.
    const float first = fillFieldValue(valueFields[0]->text());
    const float last = fillFieldValue(valueFields[1]->text());
    const float step = fillFieldValue(valueFields[2]->text());
    const ArithmeticFill fill = planArithmeticFill(first, last, step);
    switch (fill.check) {
        case ArithmeticFill::Check::InvalidValues:
            platform_.message(this, ui::Icon::Critical, QStringLiteral("Erreur saisie"),
                              QStringLiteral("Ces valeurs ne sont pas valides"), ui::Buttons::Ok);
            return;
        case ArithmeticFill::Check::TooManyTerms:
            platform_.message(this, ui::Icon::Critical, QStringLiteral("Dépassement de capacité"),
                              QStringLiteral("Le tableau ne peut avoir plus de 100 lignes"),
                              ui::Buttons::Ok);
            return;
        case ArithmeticFill::Check::Ok:
            break;
    }
    // The last value is not passed on: the term count from the plan already accounts for it.
    applyArithmeticFill(table_, first, step, fill.termCount);
    accept();
}

bool ArithmeticFillWindow::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 3; ++i) {
        if (watched != valueFields[i])
            continue;
        if (event->type() == QEvent::FocusOut) {
            normaliseField(i);
        } else if (event->type() == QEvent::KeyPress) {
            // Characters are filtered here; editing and moving keys (Backspace,
            // Delete, arrows, Tab, Enter) keep their usual work.
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Only printable text is taken over; keys without text or with control characters
            // reach the line edit unchanged.
            if (key->key() != Qt::Key_Backspace && !text.isEmpty() && text[0].isPrint()) {
                typeIntoField(i, text[0]);
                return true;
            }
        }
    }
    // Events of other objects, and events of the fields that are not taken over, go to the base
    // class.
    return QDialog::eventFilter(watched, event);
}

void ArithmeticFillWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    for (int i = 0; i < 3; ++i) {
        const QRect field = valueFields[i]->geometry();
        // The captions are drawn, not placed as widgets: each fills the strip from the window's
        // left edge to 10 pixels before its field, right-aligned and vertically centred on the
        // field.
        const QRect caption(0, field.top(), field.left() - 10, field.height());
        painter.drawText(caption, Qt::AlignRight | Qt::AlignVCenter, kCaptions[i]);
    }
}
