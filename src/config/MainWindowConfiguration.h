#pragma once

#include <QString>

#include "config/ConfigurationLoader.h"
#include "config/ConfigurationWriter.h"

class QWidget;
class feuilleP;

// The main window as the target of a set-up file: every value goes through the
// window's own change operations, as if the user had set the controls.
class MainWindowTarget : public ConfigurationTarget {
  public:
    explicit MainWindowTarget(feuilleP& window) : window_(window) {}

    void selectMast(bool tall) override;
    bool selectPlace(int index) override;
    bool selectMass(int position) override;
    bool selectLength(int lengthCm) override;
    void release(double angle) override;
    ValueTable& valueTable() override;

  private:
    feuilleP& window_;
};

namespace config {

// An error box (error icon, OK) over parent.
void showError(feuilleP& window, QWidget* parent, const char16_t* title, const char16_t* text);

// The set-up the main window shows now.
SavedConfiguration currentConfiguration(feuilleP& window);

// Saves the main window's set-up to path. On success the window's title shows
// the path; on failure the message is shown over parent, the old file and the
// title stay as they were, and false is returned.
bool saveConfiguration(feuilleP& window, const QString& path, QWidget* parent);

// Reads the file named by the window's configurationPath into the window; a
// failure is reported over parent. On success the title shows the path.
void applyConfiguration(feuilleP& window, QWidget* parent);

}  // namespace config
