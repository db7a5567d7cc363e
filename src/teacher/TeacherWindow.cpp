// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacher/TeacherWindow.h"

#include <QDir>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "help/HelpOpening.h"
#include "teacher/MaterialPage.h"
#include "teacher/PlanetXPage.h"

namespace {

// The page of the user guide that F1 opens.
constexpr char16_t kHelpPage[] = u"professeur.html";

// Joins a root and a sub-folder name: a root of :/professeur with corrections gives
// :/professeur/corrections.
QString folder(const QString& root, const char16_t* name) {
    return QDir(root).filePath(QString::fromUtf16(name));
}

}  // namespace

TeacherWindow::TeacherWindow(ui::Platform& platform, const Options& options, QWidget* parent)
    : QWidget(parent), platform_(platform), programFolder_(options.programFolder) {
    setObjectName(QStringLiteral("teacherWindow"));
    setWindowTitle(QStringLiteral("Tavorin — espace professeur"));
    auto* layout = new QVBoxLayout(this);
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("teacherPages"));
    layout->addWidget(pages);

    // Every page gets the window's printer_, so the printer settings chosen for one print carry
    // over to later prints on any page and in help.
    planetPage = new PlanetXPage(platform, printer_, options.documentsFolder, pages);
    planetPage->setObjectName(QStringLiteral("planetPage"));
    addPage(planetPage, QStringLiteral("Planète X"));
    // Builds one documents page and adds it as a tab. It captures by reference and is used only
    // inside the constructor.
    const auto materialPage = [&](std::vector<teacher::MaterialDocument> documents,
                                  const char* name, const QString& title, const QString& none) {
        auto* page = new MaterialPage(std::move(documents), none, platform, printer_,
                                      options.documentsFolder, pages);
        page->setObjectName(QLatin1String(name));
        addPage(page, title);
        return page;
    };
    // Tabs appear in the order they are added: Planète X, then the corrections, then the sheets.
    correctionsPage = materialPage(
        teacher::listCorrections(folder(options.materialFolder, teacher::kCorrectionsFolder)),
        "correctionsPage", QStringLiteral("Corrections réservées"),
        QStringLiteral("Aucun exercice ne réserve sa correction au professeur."));
    sheetsPage =
        materialPage(teacher::listSheets(folder(options.materialFolder, teacher::kSheetsFolder)),
                     "sheetsPage", QStringLiteral("Fiches professeur"),
                     QStringLiteral("Aucune fiche professeur n'est livrée avec cette version."));

    // F1 in this window opens the teacher's help page.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setObjectName(QStringLiteral("helpKey"));
    connect(helpKey, &QShortcut::activated, this, &TeacherWindow::showHelp);
    resize(820, 640);
}

// Pages are created with the tab widget as their parent; addTab puts each one in its own tab after
// the existing ones.
void TeacherWindow::addPage(QWidget* page, const QString& title) {
    pages->addTab(page, title);
}

void TeacherWindow::showHelp() {
    // The help book uses the same printer as the pages.
    help::openBook(help::Book::UserGuide, programFolder_, QString::fromUtf16(kHelpPage),
                   printer_.printer(), platform_, this);
}
