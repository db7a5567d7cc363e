// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SetupFileWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "setup/FileBrowser.h"
#include "ui/KeepOnScreen.h"

// Builds the parts both windows share and places the browser on top with stretch 1, so it takes
// the height left over by the rows the subclass adds.
SetupFileWindow::SetupFileWindow(ui::Platform& platform, setup::UserFolders& folders,
                                 SetupFileAction action, QWidget* parent, const QString& title,
                                 const QString& directoryCaption, const QString& filesCaption,
                                 const QString& actionCaption)
    : QDialog(parent), platform_(platform), folders_(folders), action_(std::move(action)) {
    setWindowTitle(title);
    browser = new FileBrowser(directoryCaption, filesCaption, this);
    browser->setObjectName(QStringLiteral("files"));
    actionButton = new QPushButton(actionCaption, this);
    cancelButton = new QPushButton(QStringLiteral("ANNULER"), this);
    actionButton->setObjectName(QStringLiteral("Command1"));
    cancelButton->setObjectName(QStringLiteral("Command2"));
    // With auto-default off, a focused button does not become the default, so Return does not
    // press it. SaveWindow handles Return in its name field itself.
    for (QPushButton* button : {actionButton, cancelButton})
        button->setAutoDefault(false);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    layout_ = new QVBoxLayout(this);
    layout_->addWidget(browser, 1);
    // The size is set before keepOnScreen, which receives the window at that size.
    resize(560, 380);
    ui::keepOnScreen(*this);
}

// Adds the bottom row and should be called once, after the subclass's own rows. The stretch pushes
// the two buttons to the right and leaves any leading widget at the left.
void SetupFileWindow::addButtonRow(QWidget* leading) {
    auto* buttons = new QHBoxLayout;
    if (leading != nullptr)
        buttons->addWidget(leading);
    buttons->addStretch();
    buttons->addWidget(actionButton);
    buttons->addWidget(cancelButton);
    layout_->addLayout(buttons);
}

void SetupFileWindow::showEvent(QShowEvent* event) {
    // The position is taken from the parent's top-level window, not from the parent widget itself,
    // and is set before the dialog is shown.
    if (parentWidget() != nullptr)
        move(parentWidget()->window()->pos() + QPoint(20, 20));
    QDialog::showEvent(event);
}
