// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "config/ConfigurationLoader.h"
#include "config/ConfigurationWriter.h"

class PendulumSetup;
class QWidget;
class ValueTable;

namespace ui {
class Platform;
}
namespace config {
class UserFolders;
}

// What the save and the open windows work on: the narrow pieces of the main
// window that a set-up file is written from and read into.
struct SetupFiles {
    PendulumSetup& setup;
    ValueTable& table;
    ui::Platform& platform;
    // The set-up file last saved, opened or chosen; empty until then.
    QString& path;
    // The main window: the windows stand over it, and its title shows the file.
    QWidget& owner;
    // Where the windows start, and where nothing is saved.
    config::UserFolders& folders;
};

namespace config {

// The question before a set-up file replaces a table holding values that were
// typed, pasted, noted or computed since it was last loaded or saved.
inline constexpr char16_t kKeepTableTitle[] = u"Mesures non enregistrées";
inline constexpr char16_t kKeepTableText[] =
    u"Le tableau contient des valeurs qui n'ont pas été enregistrées.\n\n"
    u"Oui\u00a0: les remplacer par celles du fichier ouvert.\n"
    u"Non\u00a0: garder le tableau tel qu'il est\u202f; seul le pendule est réglé.";

// An error box (error icon, OK) over parent.
void showError(ui::Platform& platform, QWidget* parent, const char16_t* title,
               const char16_t* text);

// Saves the set-up and the table to path. A text the file cannot hold is named
// before anything is written. On success the owner's title shows the path and
// the table counts as saved; on
// failure the message is shown over parent, the old file and the title stay as
// they were, and false is returned.
bool saveConfiguration(const SetupFiles& files, const QString& path, QWidget* parent);

// Reads the whole file named by files.path, then puts it into the set-up and
// the table; a file that is missing, incomplete or bad changes nothing and is
// reported over parent. On success the owner's title shows the path. When the
// table holds values not saved, the pupil is asked first (kKeepTableText) and
// may keep it: only the set-up is then taken from the file.
LoadOutcome applyConfiguration(const SetupFiles& files, QWidget* parent);

}  // namespace config
