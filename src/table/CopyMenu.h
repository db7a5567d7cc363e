// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QPoint;
class QWidget;
class ValueTable;
namespace ui {
class Platform;
}

// The clipboard menu (menucop) that the main window's "Co&pier" pops up: the table
// as text, a picture of the grid, or the pendulum picture. Each item empties the
// clipboard, puts its one thing on it and reports copied(); clipboard failures
// are ignored and copied() is reported all the same.
class CopyMenu : public QObject {
    Q_OBJECT
  public:
    // `pendulumPicture` gives the pendulum picture as last drawn; `gridPicture`
    // the picture of the grid that "copier une image du tableau" takes (none:
    // no picture).
    CopyMenu(ValueTable& table, std::function<QImage()> pendulumPicture,
             std::function<QImage()> gridPicture, QObject* parent = nullptr);
    ~CopyMenu() override;

    // Pops the menu up at `where` (global coordinates).
    void popUp(ui::Platform& platform, const QPoint& where);

  signals:
    // Something was put on the clipboard: the main window shows its copy message.
    void copied();

  private slots:
    void copyTableText();
    void copyGridPicture();
    void copyPendulumPicture();

  private:
    // The items are the object's children, found under its name (menuf); the
    // menu, which has no window to belong to, only shows them.
    QMenu* menu = nullptr;                       // menucop
    QAction* copyTextItem = nullptr;             // cop003: "copier le contenu du tableau"
    QAction* copyGridPictureItem = nullptr;      // cop002: "copier une image du tableau"
    QAction* separator = nullptr;                // savasep
    QAction* copyPendulumPictureItem = nullptr;  // enceinte: "copier l'image"

    ValueTable& table_;
    std::function<QImage()> pendulumPicture_;
    std::function<QImage()> gridPicture_;
};
