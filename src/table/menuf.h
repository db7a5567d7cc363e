// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QWidget;
class ValueTable;

// The clipboard menu menucop that the main window's "Co&pier" pops up: the table
// as text, a picture of the grid, or the pendulum picture. Each item empties the
// clipboard, puts its one thing on it and reports copied(); clipboard failures
// are ignored and copied() is reported all the same.
class menuf : public QObject {
    Q_OBJECT
  public:
    // `pendulumPicture` gives the pendulum picture as last drawn; `grid` is the
    // widget whose picture "copier une image du tableau" takes (none: no picture).
    menuf(ValueTable& table, std::function<QImage()> pendulumPicture, QWidget* grid,
          QObject* parent = nullptr);
    ~menuf() override;

    QMenu* menucop = nullptr;
    QAction* cop003 = nullptr;    // "copier le contenu du tableau"
    QAction* cop002 = nullptr;    // "copier une image du tableau"
    QAction* savasep = nullptr;   // separator
    QAction* enceinte = nullptr;  // "copier l'image"

    void cop003_Click();
    void cop002_Click();
    void enceinte_Click();

  signals:
    // Something was put on the clipboard: the main window shows its copyMessage.
    void copied();

  private:
    ValueTable& table_;
    std::function<QImage()> pendulumPicture_;
    QPointer<QWidget> grid_;
};
