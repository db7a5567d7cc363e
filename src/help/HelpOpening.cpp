// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpOpening.h"

#include <optional>

#include "help/HelpWindow.h"
#include "ui/Platform.h"

namespace help {

void openBook(Book book, const QString& programFolder, const QString& page, QPrinter& printer,
              ui::Platform& platform, QWidget* over) {
    const QString path = filePath(programFolder, book);
    // An empty optional means the book file can be tried; otherwise it holds the text the warning
    // shows.
    std::optional<QString> problem = fileProblem(path);
    if (!problem) {
        HelpWindow window(path, page.isEmpty() ? homePage(book) : page, printer, platform, over);
        if (window.isReady()) {
            platform.showModal(window);
            return;
        }
        // A file that is present but that the help window cannot register ends in the same
        // warning, with the message for an unreadable file.
        problem = unreadableMessage(path);
    }
    platform.message(over, ui::Icon::Warning, messageTitle(), *problem, ui::Buttons::Ok);
}

}  // namespace help
