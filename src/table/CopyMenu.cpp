// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/CopyMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QWidget>

#include "table/TableClipboard.h"
#include "table/ValueTable.h"
#include "ui/Clipboard.h"
#include "ui/Platform.h"

namespace {

// Builds the copy menu and copies one item at a time. The constructor puts three actions on a
// menu, with a separator before the last, and connects each action to its own slot. The actions
// are children of this object, while the menu has no parent and is deleted by the destructor. The
// text slot puts plain text and an HTML table on the clipboard, but only if `ui::emptiedClipboard`
// returned one. The picture slots pass the callback's image, or a null `QImage` when the callback
// is empty, to `ui::copyImage`. Every slot emits `copied()`.
QAction* item(QObject* owner, QMenu* menu, const char* name, const QString& caption) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    return action;
}

}  // namespace

CopyMenu::CopyMenu(ValueTable& table, std::function<QImage()> pendulumPicture,
                   std::function<QImage()> gridPicture, QObject* parent)
    : QObject(parent),
      table_(table),
      pendulumPicture_(std::move(pendulumPicture)),
      gridPicture_(std::move(gridPicture)) {
    setObjectName(QStringLiteral("menuf"));
    // Created without a parent, so it is owned only through the `menu` pointer and deleted in
    // `~CopyMenu`.
    menu = new QMenu();
    menu->setObjectName(QStringLiteral("menucop"));
    copyTextItem = item(this, menu, "cop003", QStringLiteral("copier le contenu du tableau"));
    copyGridPictureItem = item(this, menu, "cop002", QStringLiteral("copier une image du tableau"));
    separator = new QAction(this);
    separator->setSeparator(true);
    separator->setObjectName(QStringLiteral("savasep"));
    menu->addAction(separator);
    copyPendulumPictureItem = item(this, menu, "enceinte", QStringLiteral("copier l'image"));

    connect(copyTextItem, &QAction::triggered, this, &CopyMenu::copyTableText);
    connect(copyGridPictureItem, &QAction::triggered, this, &CopyMenu::copyGridPicture);
    connect(copyPendulumPictureItem, &QAction::triggered, this, &CopyMenu::copyPendulumPicture);
}

CopyMenu::~CopyMenu() {
    delete menu;
}

void CopyMenu::popUp(ui::Platform& platform, const QPoint& where) {
    platform.popUpMenu(*menu, where);
}

void CopyMenu::copyTableText() {
    QClipboard* clipboard = ui::emptiedClipboard();
    // Built even when no clipboard came back; it is then dropped, and `copied()` is still emitted.
    const QString text = table::takeClipboardText(table_);
    if (clipboard != nullptr) {
        // The plain text first, as it always was; the HTML table beside it lets
        // word processors and spreadsheets paste a real table.
        auto* data = new QMimeData;
        data->setText(text);
        data->setHtml(table::clipboardHtml(table_));
        clipboard->setMimeData(data);
    }
    emit copied();
}

void CopyMenu::copyGridPicture() {
    // An empty `gridPicture_` gives a null image rather than a call through an empty
    // `std::function`, which would throw.
    ui::copyImage(gridPicture_ ? gridPicture_() : QImage());
    emit copied();
}

void CopyMenu::copyPendulumPicture() {
    ui::copyImage(pendulumPicture_ ? pendulumPicture_() : QImage());
    emit copied();
}
