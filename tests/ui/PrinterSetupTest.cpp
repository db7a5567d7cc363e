// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "Controls.h"
#include "ui/PrinterSetupWindow.h"

// The dialog only picks a printer and a page: its confirm button reads "Choisir", no spin box
// offers copies or a page range, and a printer already set to PDF output shows the PDF-file entry.
TEST(PrinterSetup, ChoosesThePrinterAndThePageOnly) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    ui::PrinterSetupWindow dialog(printer);
    // The '&' of a keyboard mnemonic is removed before comparing, so the test holds whichever
    // letter carries the shortcut.
    EXPECT_EQ(control<QPushButton>(dialog, "confirmButton")->text().remove(u'&'),
              QStringLiteral("Choisir"));
    EXPECT_TRUE(dialog.findChildren<QSpinBox*>().isEmpty()) << "no copies, no page range";
    EXPECT_EQ(control<QComboBox>(dialog, "printerChoice")->currentText(),
              ui::PrinterSetupWindow::kPdfFile);

    control<QComboBox>(dialog, "pageChoice")
        ->setCurrentIndex(control<QComboBox>(dialog, "pageChoice")->findText(QStringLiteral("A5")));
    control<QRadioButton>(dialog, "landscape")->setChecked(true);
    // Confirming must write A5 and landscape into the printer passed in, while its PDF output
    // format and single copy stay as they were.
    control<QPushButton>(dialog, "confirmButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.copyCount(), 1);
}

TEST(PrinterSetup, CancelChangesNothing) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ui::PrinterSetupWindow dialog(printer);
    control<QComboBox>(dialog, "pageChoice")
        ->setCurrentIndex(control<QComboBox>(dialog, "pageChoice")->findText(QStringLiteral("A3")));
    control<QRadioButton>(dialog, "landscape")->setChecked(true);
    // Page and orientation were changed in the controls, yet cancelling leaves the printer at A4
    // portrait, so the dialog writes into the printer only on confirmation.
    control<QPushButton>(dialog, "cancelButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}
