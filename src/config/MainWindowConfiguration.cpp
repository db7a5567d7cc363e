/*
 * Connects the main window to the set-up file code. MainWindowTarget passes each value read from a
 * file to the window's own change operations, and currentConfiguration collects what the window
 * shows so it can be written. saveConfiguration and applyConfiguration run a save or a load, then
 * either put the path in the window title or show an error box.
 */
#include "config/MainWindowConfiguration.h"

#include "app/feuilleP.h"

void MainWindowTarget::selectMast(bool tall) {
    window_.changeMast(tall);
}
bool MainWindowTarget::selectPlace(int index) {
    return window_.changePlace(index);
}
bool MainWindowTarget::selectMass(int position) {
    return window_.changeMass(position);
}
bool MainWindowTarget::selectLength(int lengthCm) {
    return window_.changeLength(lengthCm);
}

void MainWindowTarget::release(double angle) {
    // Both the current angle and the release angle take the file's value before Image1_MouseUp is
    // called, so the handler runs with the angle that was read.
    window_.pendulum.angle = angle;
    window_.pendulum.releaseAngle = angle;
    window_.Image1_MouseUp();
}

ValueTable& MainWindowTarget::valueTable() {
    return window_.table;
}

namespace config {

void showError(feuilleP& window, QWidget* parent, const char16_t* title, const char16_t* text) {
    window.platform().message(parent, ui::Icon::Critical, QString::fromUtf16(title),
                              QString::fromUtf16(text), ui::Buttons::Ok);
}

namespace {

void showTitle(feuilleP& window, const QString& path) {
    window.setWindowTitle(QStringLiteral("Tavorin - ") + path);
}

}  // namespace

SavedConfiguration currentConfiguration(feuilleP& window) {
    SavedConfiguration c;
    c.tallMast = window.tallMast();
    c.placeIndex = window.placeIndex();
    c.massPosition = window.massPosition();
    c.lengthCm = window.pendulum.lengthCm;
    // The release angle is saved rather than pendulum.angle, so a set-up saved while the pendulum
    // swings is reopened at its starting angle.
    c.releaseAngle = window.pendulum.releaseAngle;
    c.takeTable(window.table);
    return c;
}

bool saveConfiguration(feuilleP& window, const QString& path, QWidget* parent) {
    if (!writeConfiguration(path, currentConfiguration(window))) {
        showError(window, parent, kWriteErrorTitle, kWriteErrorText);
        return false;
    }
    showTitle(window, path);
    return true;
}

void applyConfiguration(feuilleP& window, QWidget* parent) {
    MainWindowTarget target(window);
    const QString path = window.configurationPath;
    // The title changes only when the whole file was applied; after either error it keeps its
    // previous text.
    switch (applyConfigurationFile(path, target)) {
        case LoadOutcome::Applied:
            showTitle(window, path);
            break;
        case LoadOutcome::NotThisApplication:
            showError(window, parent, kForeignFileTitle, kForeignFileText);
            break;
        case LoadOutcome::ReadError:
            showError(window, parent, kReadErrorTitle, kReadErrorText);
            break;
    }
}

}  // namespace config
