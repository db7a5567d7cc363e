// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/menuf.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QWidget>

#include "table/TableClipboard.h"
#include "table/ValueTable.h"

namespace {

QAction* item(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    // Each action gets its object name so that it can be found by name.
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The clipboard, emptied; null where the platform has none.
QClipboard* emptiedClipboard() {
    // The clipboard is emptied before anything is written, so a failed copy leaves it empty rather
    // than holding the previous contents.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard != nullptr)
        clipboard->clear();
    return clipboard;
}

void copyPicture(const QImage& picture) {
    QClipboard* clipboard = emptiedClipboard();
    // A null picture leaves the clipboard emptied.
    if (clipboard != nullptr && !picture.isNull())
        clipboard->setImage(picture);
}

}  // namespace

menuf::menuf(ValueTable& table, std::function<QImage()> pendulumPicture, QWidget* grid,
             QObject* parent)
    : QObject(parent), table_(table), pendulumPicture_(std::move(pendulumPicture)), grid_(grid) {
    setObjectName(QStringLiteral("menuf"));
    // The menu has no parent widget: menuf owns it and deletes it in its destructor.
    menucop = new QMenu();
    menucop->setObjectName(QStringLiteral("menucop"));
    cop003 = item(menucop, "cop003", QStringLiteral("copier le contenu du tableau"));
    cop002 = item(menucop, "cop002", QStringLiteral("copier une image du tableau"));
    savasep = menucop->addSeparator();
    savasep->setObjectName(QStringLiteral("savasep"));
    enceinte = item(menucop, "enceinte", QStringLiteral("copier l'image"));

    connect(cop003, &QAction::triggered, this, &menuf::cop003_Click);
    connect(cop002, &QAction::triggered, this, &menuf::cop002_Click);
    connect(enceinte, &QAction::triggered, this, &menuf::enceinte_Click);
}

menuf::~menuf() {
    delete menucop;
}

void menuf::cop003_Click() {
    QClipboard* clipboard = emptiedClipboard();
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

void menuf::cop002_Click() {
    // Without a grid, the clipboard is only emptied.
    copyPicture(grid_ ? grid_->grab().toImage() : QImage());
    emit copied();
}

void menuf::enceinte_Click() {
    // An empty picture callback, or a null picture from it, likewise leaves the clipboard emptied.
    copyPicture(pendulumPicture_ ? pendulumPicture_() : QImage());
    emit copied();
}
