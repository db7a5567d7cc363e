// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "ui/Platform.h"

class QPrinter;
class QWidget;

// The program's current printer and its way to a PDF file when the computer
// has no printer.
namespace printing {

// The printer of the program, at the printer's own resolution. Without any
// installed printer it writes a PDF file, whose name is asked at printing time.
std::unique_ptr<QPrinter> makeProgramPrinter();

// The program's one printer, shared by every window that prints so that a
// choice made in one holds for the others; made when first used, since
// asking the system for its printers takes a moment.
class SharedPrinter {
  public:
    SharedPrinter();
    ~SharedPrinter();
    QPrinter& printer();

  private:
    std::unique_ptr<QPrinter> printer_;
};

// The name shown in the printer field: the printer's name, or "Fichier PDF"
// (with the file's name once one is chosen) when it writes a PDF file.
QString printerName(const QPrinter& printer);

// The logical resolution of the screen, 96 dots per inch without a screen.
double screenDpi();

// The printer set-up dialog over parent ("&Imprimantes" of the print window, and
// the graph and modelling windows before they print): the printer, or the PDF
// file, that the next printing goes to. False when the pupil cancelled it.
bool choosePrinter(QPrinter& printer, ui::Platform& platform, QWidget* parent);

// Runs print() on the printer. When the printer writes a PDF file whose name is
// not chosen yet (in the printer set-up dialog), the name is asked first
// ("Imprimer dans un fichier PDF"); false, and nothing printed, when the pupil
// cancels that choice. The name is forgotten after printing, so that no later
// printing overwrites the file unasked.
bool printWithOutput(QPrinter& printer, ui::Platform& platform, QWidget* parent,
                     const std::function<void()>& print);

}  // namespace printing
