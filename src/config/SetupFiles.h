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

// An error box (error icon, OK) over parent.
void showError(ui::Platform& platform, QWidget* parent, const char16_t* title,
               const char16_t* text);

// Saves the set-up and the table to path. A text the file cannot hold is named
// before anything is written. On success the owner's title shows the path; on
// failure the message is shown over parent, the old file and the title stay as
// they were, and false is returned.
bool saveConfiguration(const SetupFiles& files, const QString& path, QWidget* parent);

// Reads the whole file named by files.path, then puts it into the set-up and
// the table; a file that is missing, incomplete or bad changes nothing and is
// reported over parent. On success the owner's title shows the path.
LoadOutcome applyConfiguration(const SetupFiles& files, QWidget* parent);

}  // namespace config
