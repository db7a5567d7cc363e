// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrintWindow.h"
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

// Used both for the fixed size and to centre the dialog over the main window.
constexpr int kWidth = 393;
constexpr int kHeight = 209;

}  // namespace

// The printer, platform and picture are held by reference for the dialog's lifetime. The screen
// resolution is read once, here.
PrintWindow::PrintWindow(QPrinter& printer, ui::Platform& platform, const QImage& picture,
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

    printerCaption =
        place(new QLabel(QStringLiteral("Imprimante:"), this), "Label1", 16, 16, 73, 21);
    printerField = place(new QLineEdit(this), "defaut", 96, 16, 281, 21);
    // Read-only: the printer can change only through the "Imprimantes" button, after which the
    // name is refreshed.
    printerField->setReadOnly(true);
    printerField->setAccessibleName(QStringLiteral("Imprimante"));
    printerCaption->setBuddy(printerField);

    optionsBox = place(new QGroupBox(QStringLiteral("Options"), this), "Frame1", 16, 48, 249, 145);
    copiesCaption = place(new QLabel(QStringLiteral("Nombre d'exemplaires:"), optionsBox), "Label2",
                          12, 24, 125, 21);
    // This label, not the up-down control, shows the count; the valueChanged connection below
    // keeps it in step.
    copiesReading = place(new QLabel(QStringLiteral("1"), optionsBox), "Text1", 140, 24, 33, 21);
    copiesReading->setAlignment(Qt::AlignCenter);
    copiesReading->setFrameShape(QFrame::Panel);
    copiesReading->setFrameShadow(QFrame::Sunken);
    copiesReading->setAccessibleName(QStringLiteral("Nombre d'exemplaires"));
    copiesUpDown = place(new UpDown(optionsBox), "UpDown1", 174, 24, 17, 21);
    // From 1 to 40 copies.
    copiesUpDown->setRange(1, 40);
    copiesUpDown->setValue(1);
    copiesUpDown->setAccessibleName(QStringLiteral("Nombre d'exemplaires"));
    centring[0] =
        place(new QCheckBox(QStringLiteral("Centrer l'image horizontalement"), optionsBox),
              "Check1_0", 12, 64, 229, 21);
    centring[1] = place(new QCheckBox(QStringLiteral("Centrer l'image verticalement"), optionsBox),
                        "Check1_1", 12, 96, 229, 21);
    // Centred across and not down by default, the same as PictureLayout's own defaults.
    centring[0]->setChecked(true);

    okButton = place(new QPushButton(QStringLiteral("&OK"), this), "Command1", 280, 56, 97, 29);
    printersButton =
        place(new QPushButton(QStringLiteral("&Imprimantes"), this), "Command2", 280, 96, 97, 29);
    cancelButton =
        place(new QPushButton(QStringLiteral("&Annuler"), this), "Command3", 280, 136, 97, 29);
    okButton->setDefault(true);
    // It takes the place of the buttons and options while printing, and stays hidden until then.
    waitingNotice =
        place(new QLabel(QStringLiteral("Veuillez patienter quelques instants..."), this), "Label3",
              16, 96, 361, 29);
    waitingNotice->setAlignment(Qt::AlignCenter);
    waitingNotice->hide();

    connect(copiesUpDown, &UpDown::valueChanged, this,
            [this](int value) { copiesReading->setText(QString::number(value)); });
    connect(okButton, &QPushButton::clicked, this, &PrintWindow::printPicture);
    // The lambda drops choosePrinter's result; the button needs only its side effect on the
    // printer and the name field.
    connect(printersButton, &QPushButton::clicked, this, [this] { choosePrinter(); });
    connect(cancelButton, &QPushButton::clicked, this, &PrintWindow::cancel);

    refreshPrinterName();
    if (mainWindow != nullptr) {
        // Positions of windows are those of their frames.
        const QRect main = mainWindow->frameGeometry();
        // With a main frame 800 pixels wide at x = 100, the dialog goes to x = 100 + 407 / 2 = 303
        // and 20 pixels below the frame's top.
        move(main.x() + (main.width() - kWidth) / 2, main.y() + 20);
    }
}

int PrintWindow::copies() const {
    return copiesUpDown->value();
}

void PrintWindow::refreshPrinterName() {
    printerField->setText(printing::printerName(printer_));
}

bool PrintWindow::choosePrinter() {
    const bool accepted = printing::choosePrinter(printer_, platform_, this);
    // The name is refreshed whether the choice was accepted or cancelled.
    refreshPrinterName();
    return accepted;
}

void PrintWindow::cancel() {
    reject();
}

void PrintWindow::showWaitingNotice() {
    // The buttons and options box are hidden so that they cannot be used while the page is being
    // produced.
    for (QWidget* w : {static_cast<QWidget*>(okButton), static_cast<QWidget*>(printersButton),
                       static_cast<QWidget*>(cancelButton), static_cast<QWidget*>(optionsBox)})
        w->hide();
    waitingNotice->show();
    // repaint() paints at once rather than queuing an update. That way the notice shows before the
    // synchronous printing call below holds up the event loop.
    repaint();
}

void PrintWindow::printPicture() {
    // The layout is read from the controls at the moment OK is pressed.
    const printing::PictureLayout layout{copies(), centring[0]->isChecked(),
                                         centring[1]->isChecked()};
    // The notice appears only when printWithOutput runs the lambda. If printWithOutput returns
    // false, the dialog stays open.
    const bool printed = printing::printWithOutput(printer_, platform_, this, [&] {
        showWaitingNotice();
        printing::printPicture(printer_, picture_, layout, screenDpi_);
    });
    if (printed)
        accept();
}
