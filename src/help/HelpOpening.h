// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "help/HelpFiles.h"

class QPrinter;
class QWidget;
namespace ui {
class Platform;
}

namespace help {

// Opens a help book of the program's folder at `page` (its home page when
// empty) in a modal help window over `over`; a missing or unreadable book is
// told in a message instead, naming the file.
void openBook(Book book, const QString& programFolder, const QString& page, QPrinter& printer,
              ui::Platform& platform, QWidget* over);

}  // namespace help
