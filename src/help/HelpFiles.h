// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The program's two help books, compiled Qt help files that lie in the program's
// folder: the user guide "RZV.qch" and the course on the pendulum "Voirlecours.qch".
namespace help {

enum class Book { UserGuide, Course };

// The file's name, e.g. "RZV.qch".
QString fileName(Book book);
// The file in `folder`, written with the platform's separators.
QString filePath(const QString& folder, Book book);
// The page each book opens on.
QString homePage(Book book);

// Why the file cannot serve as a help book, as a French message naming it, or
// nothing when it exists and can be read.
std::optional<QString> fileProblem(const QString& path);
// The message for a file that exists but is no help book the program can read.
QString unreadableMessage(const QString& path);
// The title of the message box of both.
QString messageTitle();

}  // namespace help
