// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ProgramPrinter.h"

#include <QDir>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

namespace printing {

std::unique_ptr<QPrinter> makeProgramPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty())
        printer->setOutputFormat(QPrinter::PdfFormat);
    return printer;
}

SharedPrinter::SharedPrinter() = default;
SharedPrinter::~SharedPrinter() = default;

QPrinter& SharedPrinter::printer() {
    if (!printer_)
        printer_ = makeProgramPrinter();
    return *printer_;
}

QString printerName(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return printer.printerName();
    const QString file = printer.outputFileName();
    return file.isEmpty() ? QStringLiteral("Fichier PDF")
                          : QStringLiteral("Fichier PDF\u00a0: ") + QDir::toNativeSeparators(file);
}

double screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
}

bool choosePrinter(QPrinter& printer, ui::Platform& platform, QWidget* parent) {
    // Returns the platform's answer unchanged, so the caller can tell a cancelled set-up dialog
    // from an accepted one.
    return platform.printerSetup(parent, printer);
}

bool printWithOutput(QPrinter& printer, ui::Platform& platform, QWidget* parent,
                     const std::function<void()>& print) {
    const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat;
    // A file name already set, for instance in the set-up dialog, is used as it is; the save
    // dialog opens only when no name has been chosen yet.
    if (toPdf && printer.outputFileName().isEmpty()) {
        const QString name =
            ui::saveFileNameOfKind(platform, parent, QStringLiteral("Imprimer dans un fichier PDF"),
                                   QDir(QDir::homePath()).filePath(QStringLiteral("tavorin.pdf")),
                                   QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral("pdf"));
        // A cancelled save dialog leaves the printer untouched and print() never runs, so the
        // caller gets false and can leave its window open.
        if (name.isEmpty())
            return false;
        printer.setOutputFileName(name);
    }
    // toPdf was read before this call, so the clean-up below follows the format the printing
    // started with.
    print();
    if (toPdf) {
        // The file is written: the next printing must not overwrite it unasked.
        // (An empty name turns the printer back to its native format.)
        printer.setOutputFileName(QString());
        // Put back after the name is cleared, so the next printing still goes to a PDF file and,
        // its name empty again, asks for a new one.
        printer.setOutputFormat(QPrinter::PdfFormat);
    }
    return true;
}

}  // namespace printing
