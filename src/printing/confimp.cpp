// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/confimp.h"
#include "ui/Place.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include "printing/PicturePrinting.h"
#include "printing/ProgramPrinter.h"
#include "ui/Fonts.h"
#include "ui/UpDown.h"

using ui::place;

namespace {

// The window's fixed size in pixels; the width also centres the window across the main window
// below.
constexpr int kWidth = 393;
constexpr int kHeight = 209;

}  // namespace

confimp::confimp(QPrinter& printer, ui::Platform& platform, const QImage& picture,
                 QWidget* mainWindow)
    : QDialog(mainWindow),
      printer_(printer),
      platform_(platform),
      picture_(picture),
      screenDpi_(printing::screenDpi()) {
    setObjectName(QStringLiteral("confimp"));
    setWindowTitle(QStringLiteral("Imprimer"));
    setModal(true);
    setFont(ui::windowFont());
    setFixedSize(kWidth, kHeight);

    Label1 = place(new QLabel(QStringLiteral("Imprimante:"), this), "Label1", 16, 16, 73, 21);
    defaut = place(new QLineEdit(this), "defaut", 96, 16, 281, 21);
    defaut->setReadOnly(true);
    defaut->setAccessibleName(QStringLiteral("Imprimante"));
    Label1->setBuddy(defaut);

    Frame1 = place(new QGroupBox(QStringLiteral("Options"), this), "Frame1", 16, 48, 249, 145);
    // Label2 and the controls after it up to Check1 are children of Frame1, so their positions are
    // counted from the group box's corner, not the window's.
    Label2 = place(new QLabel(QStringLiteral("Nombre d'exemplaires:"), Frame1), "Label2", 12, 24,
                   125, 21);
    Text1 = place(new QLabel(QStringLiteral("1"), Frame1), "Text1", 140, 24, 33, 21);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFrameShape(QFrame::Panel);
    Text1->setFrameShadow(QFrame::Sunken);
    Text1->setAccessibleName(QStringLiteral("Nombre d'exemplaires"));
    UpDown1 = place(new UpDown(Frame1), "UpDown1", 174, 24, 17, 21);
    // The range starts at 1, matching Text1's initial "1"; Text1 changes only through
    // valueChanged, so the two must begin equal.
    UpDown1->setRange(1, 40);
    UpDown1->setValue(1);
    UpDown1->setAccessibleName(QStringLiteral("Nombre d'exemplaires"));
    Check1[0] = place(new QCheckBox(QStringLiteral("Centrer l'image horizontalement"), Frame1),
                      "Check1_0", 12, 64, 229, 21);
    Check1[1] = place(new QCheckBox(QStringLiteral("Centrer l'image verticalement"), Frame1),
                      "Check1_1", 12, 96, 229, 21);
    // Horizontal centring is on when the window opens, vertical centring off.
    Check1[0]->setChecked(true);

    Command1 = place(new QPushButton(QStringLiteral("&OK"), this), "Command1", 280, 56, 97, 29);
    Command2 =
        place(new QPushButton(QStringLiteral("&Imprimantes"), this), "Command2", 280, 96, 97, 29);
    Command3 =
        place(new QPushButton(QStringLiteral("&Annuler"), this), "Command3", 280, 136, 97, 29);
    // Return in the window presses OK.
    Command1->setDefault(true);
    // The notice covers the area of the buttons and the options box and stays hidden until
    // printing starts.
    Label3 = place(new QLabel(QStringLiteral("Veuillez patienter quelques instants..."), this),
                   "Label3", 16, 96, 361, 29);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->hide();

    connect(UpDown1, &UpDown::valueChanged, this,
            [this](int value) { Text1->setText(QString::number(value)); });
    connect(Command1, &QPushButton::clicked, this, &confimp::Command1_Click);
    // The set-up dialog's true or false is not needed here; the lambda drops it.
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, &confimp::Command3_Click);

    refreshPrinterName();
    if (mainWindow != nullptr) {
        // Positions of windows are those of their frames.
        const QRect main = mainWindow->frameGeometry();
        // Integer division; e.g. a main frame at x 100 and 800 pixels wide gives x = 100 + (800 -
        // 393) / 2 = 303.
        move(main.x() + (main.width() - kWidth) / 2, main.y() + 20);
    }
}

int confimp::copies() const {
    return UpDown1->value();
}

void confimp::refreshPrinterName() {
    defaut->setText(printing::printerName(printer_));
}

bool confimp::Command2_Click() {
    const bool accepted = printing::choosePrinter(printer_, platform_, this);
    // Refreshed whatever the answer, so the field always shows the printer the next printing goes
    // to.
    refreshPrinterName();
    return accepted;
}

void confimp::Command3_Click() {
    reject();
}

void confimp::showWaitingNotice() {
    // The buttons and options are hidden so that nothing can be clicked while the pages are made.
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(Command3), static_cast<QWidget*>(Frame1)})
        w->hide();
    Label3->show();
    // repaint() paints at once, so the notice is on screen before printPicture keeps the thread
    // busy.
    repaint();
}

void confimp::Command1_Click() {
    // The layout is read from the controls before printing starts, since the box holding them is
    // hidden once it does.
    const printing::PictureLayout layout{copies(), Check1[0]->isChecked(), Check1[1]->isChecked()};
    const bool printed = printing::printWithOutput(printer_, platform_, this, [&] {
        // Inside the callback, the notice appears only once a PDF name is chosen or not needed; a
        // cancelled file choice leaves the window as it was.
        showWaitingNotice();
        printing::printPicture(printer_, picture_, layout, screenDpi_);
    });
    // The window closes only after a printing; when the PDF name is refused it stays open for
    // another try.
    if (printed)
        accept();
}
