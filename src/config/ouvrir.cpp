#include "config/ouvrir.h"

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

ouvrir::ouvrir(feuilleP& window) : QDialog(&window), window_(window) {
    setWindowTitle(QStringLiteral("Ouvrir une configuration"));
    browser = new FileBrowser(QStringLiteral("Répertoire"), QStringLiteral("Fichiers"), this);
    ficharge = new QLineEdit(this);
    ficharge->setObjectName(QStringLiteral("ficharge"));
    ficharge->setAccessibleName(QStringLiteral("Nom du fichier"));
    patience = new QLabel(QStringLiteral("Patience: chargement du fichier"), this);
    patience->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); font-weight: bold;"));
    patience->hide();
    Command1 = new QPushButton(QStringLiteral("OUVRIR"), this);
    Command2 = new QPushButton(QStringLiteral("ANNULER"), this);
    for (QPushButton* button : {Command1, Command2})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(patience);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser, 1);
    layout->addWidget(ficharge);
    layout->addLayout(buttons);
    resize(560, 380);
    ficharge->setFocus();

    connect(Command1, &QPushButton::clicked, this, &ouvrir::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(browser, &FileBrowser::fileClicked, this, [this](const QString& name) {
        ficharge->setText(config::pathInDirectory(browser->directory(), name));
        QDir::setCurrent(browser->directory());
    });
    connect(browser, &FileBrowser::fileDoubleClicked, this, &ouvrir::Command1_Click);
}

void ouvrir::Command1_Click() {
    const QString name = ficharge->text();
    if (name.trimmed().isEmpty())
        return;
    window_.configurationPath = name;
    if (!QFileInfo(name).isFile()) {
        config::showError(window_, this, u"impossible d'ouvrir ce fichier",
                          u"Nom de fichier incorrect ou chemin non valide");
        return;
    }
    patience->show();
    repaint();
    config::applyConfiguration(window_, this);
    accept();
}

void ouvrir::showEvent(QShowEvent* event) {
    move(window_.pos() + QPoint(20, 20));
    QDialog::showEvent(event);
}
