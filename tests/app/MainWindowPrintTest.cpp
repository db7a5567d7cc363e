// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "Controls.h"
#include "PdfPages.h"
#include "app/MainWindowFixture.h"
#include "app/WindowCommands.h"
#include "printing/PrintWindow.h"

namespace {

// Works the print window that "&Imprimer" opens, in place of the modal loop.
void whenConfimpShown(ScriptedPlatform& platform, std::function<void(PrintWindow&)> act) {
    // The hook stands in for the modal loop. A failed ASSERT leaves only the lambda, so act never
    // runs on a wrong dialog.
    platform.onModal = [act](QDialog& dialog) {
        auto* print = qobject_cast<PrintWindow*>(&dialog);
        ASSERT_NE(print, nullptr);
        act(*print);
    };
}

}  // namespace

TEST_F(MainWindowTest, WithoutPrintersTheProgramPrintsToAPdfFile) {
    // With a printer installed, the default output is not a PDF file, so the test does not apply.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed on this computer";
    EXPECT_EQ(app->printer().outputFormat(), QPrinter::PdfFormat);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("tavorin.pdf"));
    // The scripted file name answers the program's request for where to write the PDF.
    platform.fileNames = {file};
    int top = -1;
    QString shownPrinter;
    whenConfimpShown(platform, [&](PrintWindow& dialog) {
        top = dialog.frameGeometry().top();
        shownPrinter = control<QLineEdit>(dialog, "defaut")->text();
        QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
    });
    QTest::mouseClick(window->findChild<QToolButton*>("Command10"), Qt::LeftButton);
    // The print window opens 20 pixels below the top of the main window's frame.
    EXPECT_EQ(top, window->frameGeometry().top() + 20);
    EXPECT_EQ(shownPrinter, QStringLiteral("Fichier PDF"));
    EXPECT_EQ(pdfPageCount(file), 1);
}

TEST_F(MainWindowTest, CancellingThePrintWindowPrintsNothing) {
    QTemporaryDir folder;
    // The printer is pointed at a PDF in the scratch folder, so a print, if one were made, would
    // land where the last line looks.
    app->printer().setOutputFormat(QPrinter::PdfFormat);
    app->printer().setOutputFileName(folder.filePath(QStringLiteral("rien.pdf")));
    whenConfimpShown(platform, [](PrintWindow& dialog) {
        QTest::mouseClick(control<QPushButton>(dialog, "Command3"), Qt::LeftButton);
    });
    QTest::mouseClick(window->findChild<QToolButton*>("Command10"), Qt::LeftButton);
    // -1 is expected, as nothing may have been written to rien.pdf.
    EXPECT_EQ(pdfPageCount(folder.filePath(QStringLiteral("rien.pdf"))), -1);
}
