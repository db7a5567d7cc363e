// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PrinterSetupWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

const QString PrinterSetupWindow::kPdfFile = QStringLiteral("Fichier PDF");

namespace {

// The paper formats offered, in menu order. A printer set to any other size shows the first entry,
// A4, because that is the combo's current entry once the list is filled.
const QPageSize::PageSizeId kPages[] = {QPageSize::A4, QPageSize::A5, QPageSize::A3,
                                        QPageSize::Letter, QPageSize::Legal};

}  // namespace

PrinterSetupWindow::PrinterSetupWindow(QPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer) {
    setObjectName(QStringLiteral("PrinterSetupWindow"));
    setWindowTitle(QStringLiteral("Choix de l'imprimante"));

    printerChoice = new QComboBox(this);
    printerChoice->setObjectName(QStringLiteral("printerChoice"));
    printerChoice->setAccessibleName(QStringLiteral("Imprimante"));
    // The PDF entry comes after every system printer. A printer name that matches no entry makes
    // setCurrentText do nothing, which leaves the first entry chosen.
    printerChoice->addItems(QPrinterInfo::availablePrinterNames());
    printerChoice->addItem(kPdfFile);
    printerChoice->setCurrentText(
        printer.outputFormat() == QPrinter::PdfFormat ? kPdfFile : printer.printerName());

    pageChoice = new QComboBox(this);
    pageChoice->setObjectName(QStringLiteral("pageChoice"));
    pageChoice->setAccessibleName(QStringLiteral("Format du papier"));
    const QPageSize::PageSizeId current = printer.pageLayout().pageSize().id();
    for (QPageSize::PageSizeId page : kPages) {
        // Each entry carries its PageSizeId as item data, which accept reads back. The shown name
        // comes from QPageSize.
        pageChoice->addItem(QPageSize::name(page), int(page));
        if (page == current)
            pageChoice->setCurrentIndex(pageChoice->count() - 1);
    }

    portrait = new QRadioButton(QStringLiteral("&Portrait"), this);
    landscape = new QRadioButton(QStringLiteral("Pa&ysage"), this);
    portrait->setObjectName(QStringLiteral("portrait"));
    landscape->setObjectName(QStringLiteral("landscape"));
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape : portrait)
        ->setChecked(true);
    // The two radio buttons share the dialog as parent, so Qt's auto-exclusivity unchecks one when
    // the other is checked.
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(portrait);
    orientation->addWidget(landscape);

    auto* buttons = new QDialogButtonBox(this);
    confirm = buttons->addButton(QStringLiteral("C&hoisir"), QDialogButtonBox::AcceptRole);
    cancel = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    confirm->setObjectName(QStringLiteral("confirmButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    confirm->setDefault(true);
    // accepted runs the overridden accept, which writes the choices into the printer. rejected
    // closes without writing anything, so a cancel leaves the printer untouched.
    connect(buttons, &QDialogButtonBox::accepted, this, &PrinterSetupWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    // Each row label becomes the buddy of its control, so its mnemonic moves the focus to that
    // combo box.
    form->addRow(QStringLiteral("&Imprimante\u00a0:"), printerChoice);
    form->addRow(QStringLiteral("&Papier\u00a0:"), pageChoice);
    form->addRow(QStringLiteral("Orientation\u00a0:"), orientation);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void PrinterSetupWindow::accept() {
    // The PDF entry switches the printer to PDF output. Any other entry returns it to native
    // output under the chosen printer's name.
    if (printerChoice->currentText() == kPdfFile) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(printerChoice->currentText());
    }
    // The item data is cast back to a PageSizeId. Size and orientation are written on every
    // acceptance, even when nothing changed.
    printer_.setPageSize(QPageSize(QPageSize::PageSizeId(pageChoice->currentData().toInt())));
    printer_.setPageOrientation(landscape->isChecked() ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
    // This comes last, so exec returns Accepted only once the printer holds the new settings.
    QDialog::accept();
}

}  // namespace ui
