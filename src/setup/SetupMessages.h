// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "setup/SetupReader.h"

class QWidget;

namespace ui {
class Platform;
}

// What the program says about set-up files: the question before a file
// replaces measurements nobody saved, and the failures of reading and writing.
namespace setup {

// The question before a set-up file replaces a table holding values that were
// typed, pasted, noted or computed since it was last loaded or saved.
inline constexpr char16_t kKeepTableTitle[] = u"Mesures non enregistrées";
inline constexpr char16_t kKeepTableText[] =
    u"Le tableau contient des valeurs qui n'ont pas été enregistrées.\n\n"
    u"Oui\u00a0: les remplacer par celles du fichier ouvert.\n"
    u"Non\u00a0: garder le tableau tel qu'il est\u202f; seul le pendule est réglé.";

// The same question before a correction's set-up: keeping the table keeps the
// pendulum it was measured on.
inline constexpr char16_t kKeepTableForCorrectionText[] =
    u"Le tableau contient des valeurs qui n'ont pas été enregistrées.\n\n"
    u"Oui\u00a0: les remplacer par celles de la correction\u202f; le pendule prend "
    u"alors le réglage de la correction.\n"
    u"Non\u00a0: garder le tableau et le pendule tels qu'ils sont.";

// An error box (error icon, OK) over parent.
void showError(ui::Platform& platform, QWidget* parent, const char16_t* title,
               const char16_t* text);

// Asks kKeepTableText (or another text of that question) over parent; true
// when the pupil keeps the table, which is also what Enter answers.
bool keepsTable(ui::Platform& platform, QWidget* parent, const char16_t* text = kKeepTableText);

// Says over parent why the set-up file at path was not opened (nothing for a
// file that was).
void reportRead(ui::Platform& platform, QWidget* parent, const ReadSetup& read,
                const QString& path);

// Says over parent that no file is at path, named whole so that the teacher
// knows which file to put back.
void reportMissingFile(ui::Platform& platform, QWidget* parent, const QString& path);

// Says over parent that a set-up holds a text its file cannot hold (problem
// names it): nothing was written.
void reportUnstorableText(ui::Platform& platform, QWidget* parent, const QString& problem);

}  // namespace setup
