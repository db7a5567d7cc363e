// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/SetupFileDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "config/FileBrowser.h"
#include "ui/FitOnScreen.h"

// The owner window is the dialog's Qt parent, so the dialog stays over it and is destroyed with
// it.
SetupFileDialog::SetupFileDialog(const SetupFiles& files, const QString& title,
                                 const QString& directoryCaption, const QString& filesCaption,
                                 const QString& actionCaption)
    : QDialog(&files.owner), files_(files) {
    setWindowTitle(title);
    browser = new FileBrowser(directoryCaption, filesCaption, this);
    Command1 = new QPushButton(actionCaption, this);
    Command2 = new QPushButton(QStringLiteral("ANNULER"), this);
    // Without auto-default, pressing Return in a text field does not press either button on its
    // own.
    for (QPushButton* button : {Command1, Command2})
        button->setAutoDefault(false);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    layout_ = new QVBoxLayout(this);
    layout_->addWidget(browser, 1);
    resize(560, 380);
    ui::fitOnScreen(*this);
}

void SetupFileDialog::addButtonRow(QWidget* leading) {
    auto* buttons = new QHBoxLayout;
    if (leading != nullptr)
        buttons->addWidget(leading);
    // The stretch pushes the action button and ANNULER to the right of the optional leading
    // widget. The row is appended to the end of the layout, so it must be added after the caller's
    // own rows.
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout_->addLayout(buttons);
}

void SetupFileDialog::showEvent(QShowEvent* event) {
    // The dialog is placed on every show from the owner's position at that moment, so it follows
    // the owner if the owner has moved.
    move(files_.owner.pos() + QPoint(20, 20));
    QDialog::showEvent(event);
}
