// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/arith.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "table/TableArithmetic.h"
#include "table/TableWindows.h"
#include "table/ValueTable.h"
#include "ui/Fonts.h"

namespace {

// Each caption is used twice: as the accessible name of the field with the same index, and as the
// text that paintEvent draws to that field's left. Index 0 is the first value, 1 the last value
// and 2 the increment.
const QString kCaptions[3] = {QStringLiteral("Première valeur:"),
                              QStringLiteral("Dernière valeur:"),
                              QStringLiteral("Incrément (raison):")};
constexpr int kFieldLeft = 140;
// The fields sit 32 px apart. All three share the left edge at 140, which leaves a 130 px band for
// the captions.
constexpr int kFieldTops[3] = {20, 52, 84};

}  // namespace

arith::arith(ValueTable& table, ui::Platform& platform, QWidget* parent)
    : QDialog(parent), table_(table), platform_(platform) {
    setObjectName(QStringLiteral("arith"));
    setWindowTitle(QStringLiteral("Suite arithmétique"));
    setFont(ui::windowFont());
    setFixedSize(290, 170);

    for (int i = 0; i < 3; ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setAccessibleName(kCaptions[i]);
        Text1[i]->setGeometry(kFieldLeft, kFieldTops[i], 121, 21);
        // The dialog filters its own fields' events: each key press and focus loss of a field
        // reaches eventFilter, which passes it to Text1_KeyPress or Text1_LostFocus with the
        // field's index.
        Text1[i]->installEventFilter(this);
    }
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(40, 126, 97, 25);
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Annuler"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(153, 126, 97, 25);
    connect(Command1, &QPushButton::clicked, this, &arith::Command1_Click);
    // Annuler closes the dialog without touching the table.
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

bool arith::Text1_KeyPress(int index, QChar key) {
    // fillFieldCharacter gives the character to write for the key, or nothing when the key is
    // dropped. QLineEdit::insert writes it at the cursor, replacing any selected text.
    const auto written = fillFieldCharacter(key);
    if (!written)
        return false;
    Text1[index]->insert(QString(*written));
    return true;
}

void arith::Text1_LostFocus(int index) {
    Text1[index]->setText(normaliseFillField(Text1[index]->text()));
}

void arith::Command1_Click() {
    // Each of the three values is read from the field's text as it stands. A field still being
    // typed into has not yet been rewritten by Text1_LostFocus.
    const float first = fillFieldValue(Text1[0]->text());
    const float last = fillFieldValue(Text1[1]->text());
    const float step = fillFieldValue(Text1[2]->text());
    const ArithmeticFill fill = planArithmeticFill(first, last, step);
    switch (fill.check) {
        case ArithmeticFill::Check::InvalidValues:
            // On an error the dialog stays open with the fields unchanged, so the pupil can
            // correct them. Nothing is written to the table.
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
    // The fill uses only the first value, the increment and the number of terms. The last value
    // counts only through planArithmeticFill's termCount.
    applyArithmeticFill(table_, first, step, fill.termCount);
    accept();
}

bool arith::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 3; ++i) {
        if (watched != Text1[i])
            continue;
        // Within a field, a printable key other than Backspace is consumed here whether or not
        // Text1_KeyPress wrote it, so the line edit never inserts the raw character. Every other
        // event goes on to the field as usual.
        if (event->type() == QEvent::FocusOut) {
            Text1_LostFocus(i);
        } else if (event->type() == QEvent::KeyPress) {
            // Characters are filtered here; editing and moving keys (Backspace,
            // Delete, arrows, Tab, Enter) keep their usual work.
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            if (key->key() != Qt::Key_Backspace && !text.isEmpty() && text[0].isPrint()) {
                Text1_KeyPress(i, text[0]);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void arith::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    for (int i = 0; i < 3; ++i) {
        const QRect field = Text1[i]->geometry();
        // Each caption's box runs from x = 0 to 10 px short of its field, at the field's height,
        // so the text sits right-aligned and vertically centred beside it. For example, with a
        // field at left 140 the box is 130 px wide.
        const QRect caption(0, field.top(), field.left() - 10, field.height());
        painter.drawText(caption, Qt::AlignRight | Qt::AlignVCenter, kCaptions[i]);
    }
}
