/*
 * Shows the main window's save window: a file browser, a name field prefilled with the window's
 * configurationPath, and the ENREGISTRER and ANNULER buttons. Command1_Click turns the typed name
 * into a full path, stores it in the window, makes the browsed directory current, asks before
 * overwriting and saves through config::saveConfiguration. The dialog closes only when the file
 * was written. BusyPointer shows the wait cursor during the first of these steps.
 */
#include "config/enregistrer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/feuilleP.h"
#include "config/FileBrowser.h"
#include "config/MainWindowConfiguration.h"
#include "config/SaveName.h"

namespace {

// The busy pointer while the save runs; back to normal on every way out.
class BusyPointer {
  public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { restore(); }
    // restore() clears busy_ so that the destructor does not restore again. Override cursors
    // stack, so a second restore would remove a cursor set elsewhere.
    void restore() {
        if (busy_)
            QApplication::restoreOverrideCursor();
        busy_ = false;
    }

  private:
    bool busy_ = true;
};

}  // namespace

enregistrer::enregistrer(feuilleP& window) : QDialog(&window), window_(window) {
    setWindowTitle(QStringLiteral("Enregistrer les paramètres."));
    browser = new FileBrowser(QStringLiteral("Répertoire:"), QStringLiteral("Fichiers enregistrés"),
                              this);
    Text1 = new QLineEdit(window.configurationPath, this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Nom du fichier:"));
    Command1 = new QPushButton(QStringLiteral("ENREGISTRER"), this);
    Command2 = new QPushButton(QStringLiteral("ANNULER"), this);
    for (QPushButton* button : {Command1, Command2})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser, 1);
    layout->addWidget(new QLabel(QStringLiteral("Nom du fichier:"), this));
    layout->addWidget(Text1);
    layout->addLayout(buttons);
    resize(560, 380);
    Text1->setFocus();

    connect(Text1, &QLineEdit::returnPressed, this, &enregistrer::Command1_Click);
    connect(Command1, &QPushButton::clicked, this, &enregistrer::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    // A double-clicked file is saved at once, going through the same empty-name check and
    // overwrite question as the button.
    connect(browser, &FileBrowser::fileDoubleClicked, this, [this](const QString& name) {
        Text1->setText(name);
        Command1_Click();
    });
    // A name chosen in another directory is saved into the new one.
    connect(browser, &FileBrowser::directoryChanged, this,
            [this] { Text1->setText(config::bareName(Text1->text())); });
}

void enregistrer::Command1_Click() {
    BusyPointer busy;
    const std::optional<QString> path = config::saveFileName(Text1->text(), browser->directory());
    if (!path) {
        busy.restore();
        config::showError(window_, this, u"Enregistrement impossible",
                          u"Il faut donner un nom au fichier!");
        return;
    }
    Text1->setText(*path);
    // The path is stored before the overwrite question, so it stays in configurationPath even when
    // the answer is no.
    window_.configurationPath = *path;
    QDir::setCurrent(browser->directory());

    if (QFileInfo::exists(*path)) {
        const ui::Answer answer = window_.platform().message(
            this, ui::Icon::Warning, QStringLiteral("Ce fichier existe déjà!"),
            QStringLiteral("Ecraser le fichier existant?"), ui::Buttons::YesNo);
        // Any answer other than Yes returns with the cursor still busy; BusyPointer's destructor
        // then puts it back.
        if (answer != ui::Answer::Yes)
            return;
    }
    busy.restore();
    if (config::saveConfiguration(window_, *path, this))
        accept();
}

void enregistrer::showEvent(QShowEvent* event) {
    // The dialog is placed 20 pixels right of and below the main window's corner each time it is
    // shown.
    move(window_.pos() + QPoint(20, 20));
    QDialog::showEvent(event);
}
