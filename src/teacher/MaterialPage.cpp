// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacher/MaterialPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "printing/ProgramPrinter.h"
#include "report/Report.h"

namespace teacher {

// Nothing is printed when the set-up dialog is cancelled; otherwise the document goes to the
// shared printer's device, so the settings chosen in the dialog apply to this print.
void printDocument(const QTextDocument& document, ui::Platform& platform,
                   printing::SharedPrinter& printer, QWidget* parent) {
    QPrinter& device = printer.printer();
    if (!platform.printerSetup(parent, device))
        return;
    // The lambda is the printing step handed to printWithOutput; it prints on the same device the
    // dialog has just set up.
    printing::printWithOutput(device, platform, parent, [&] { document.print(&device); });
}

bool saveDocumentPdf(const QTextDocument& document, const QString& title, ui::Platform& platform,
                     const QString& folder, QWidget* parent) {
    // The suggested name is the title made into a file name, placed in `folder` with a .pdf
    // suffix; the user may change both.
    const QString path =
        ui::saveFileNameOfKind(platform, parent, QStringLiteral("Enregistrer en PDF"),
                               folder + u'/' + report::safeFileName(title) + QStringLiteral(".pdf"),
                               QStringLiteral("Document PDF (*.pdf *.PDF)"), QStringLiteral("pdf"));
    // An empty name means the dialog was cancelled: false with no message, unlike a write failure,
    // which is reported.
    if (path.isEmpty())
        return false;
    if (!writeDocumentPdf(path, document, title)) {
        platform.message(parent, ui::Icon::Critical, QStringLiteral("Erreur d'écriture."),
                         QStringLiteral("Vérifier l'état du lecteur et le nom du fichier."),
                         ui::Buttons::Ok);
        return false;
    }
    return true;
}

}  // namespace teacher

MaterialPage::MaterialPage(std::vector<teacher::MaterialDocument> documents,
                           const QString& emptyText, ui::Platform& platform,
                           printing::SharedPrinter& printer, QString documentsFolder,
                           QWidget* parent)
    : QWidget(parent),
      documents_(std::move(documents)),
      platform_(platform),
      printer_(printer),
      documentsFolder_(std::move(documentsFolder)) {
    // On the left, a column with the list (or the empty text) and the two buttons; on the right,
    // the view. Stretch factors 2 and 5 share the width between them.
    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("materialList"));
    list->setAccessibleName(QStringLiteral("Documents"));
    // The titles are long: they wrap rather than scroll sideways.
    list->setWordWrap(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const teacher::MaterialDocument& document : documents_)
        list->addItem(document.title);
    emptyLabel = new QLabel(emptyText, this);
    emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    emptyLabel->setWordWrap(true);
    // Only one of the label and the list is visible, chosen by whether there are any documents.
    emptyLabel->setVisible(documents_.empty());
    list->setVisible(!documents_.empty());
    side->addWidget(list, 1);
    side->addWidget(emptyLabel);
    printButton = new QPushButton(QStringLiteral("Imprimer"), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    pdfButton = new QPushButton(QStringLiteral("Enregistrer en PDF"), this);
    pdfButton->setObjectName(QStringLiteral("pdfButton"));
    side->addWidget(printButton);
    side->addWidget(pdfButton);
    layout->addLayout(side, 2);

    view = new QTextBrowser(this);
    view->setObjectName(QStringLiteral("materialView"));
    view->setAccessibleName(QStringLiteral("Document"));
    layout->addWidget(view, 5);

    // The connections are made before setCurrentRow(0), so selecting the first row already reads
    // and shows its document through showDocument.
    connect(list, &QListWidget::currentRowChanged, this, &MaterialPage::showDocument);
    connect(printButton, &QPushButton::clicked, this, &MaterialPage::printDocument);
    connect(pdfButton, &QPushButton::clicked, this, &MaterialPage::savePdf);
    if (!documents_.empty())
        list->setCurrentRow(0);
    // This call matters when there is no document or the first one could not be read. In those
    // cases showDocument never reached its own updateButtons, so both buttons end up disabled.
    updateButtons();
}

bool MaterialPage::showDocument(int row) {
    if (row < 0 || row >= int(documents_.size()))
        return false;
    // The new document is a child of the view, so the view's destruction also frees the document
    // being shown.
    auto* document = new QTextDocument(view);
    // On a read failure the new document is dropped, and the view, shown_ and shownRow_ keep the
    // document shown before.
    if (!teacher::readMaterial(documents_[size_t(row)].path, *document)) {
        delete document;
        platform_.message(this, ui::Icon::Warning, QStringLiteral("Lecture impossible"),
                          QStringLiteral("Le document «\u00A0%1\u00A0» ne peut pas être lu.")
                              .arg(documents_[size_t(row)].title),
                          ui::Buttons::Ok);
        return false;
    }
    // The view gets the new document before the old one is deleted, so it never points at a
    // deleted document.
    view->setDocument(document);
    delete shown_;
    shown_ = document;
    shownRow_ = row;
    updateButtons();
    return true;
}

void MaterialPage::updateButtons() {
    // Both buttons act on shown_, so they are enabled only once a document has been read and
    // shown.
    printButton->setEnabled(shown_ != nullptr);
    pdfButton->setEnabled(shown_ != nullptr);
}

void MaterialPage::printDocument() {
    if (shown_ != nullptr)
        teacher::printDocument(*shown_, platform_, printer_, this);
}

bool MaterialPage::savePdf() {
    // shownRow_ is set together with shown_. When shown_ is not null, shownRow_ indexes the title
    // used for the suggested file name.
    return shown_ != nullptr &&
           teacher::saveDocumentPdf(*shown_, documents_[size_t(shownRow_)].title, platform_,
                                    documentsFolder_, this);
}
