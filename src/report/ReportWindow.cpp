// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportWindow.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "lesson/Lesson.h"
#include "printing/ProgramPrinter.h"
#include "report/ReportPages.h"
#include "setup/UserFolders.h"
#include "ui/KeepOnScreen.h"

namespace {

// At 72 dpi one point of the report is one preview pixel, before refresh multiplies this by the
// screen's pixel ratio.
constexpr double kPreviewDpi = 72;
const QString kWriteErrorTitle = QStringLiteral("Erreur d'écriture.");
const QString kPdfFilter = QStringLiteral("Document PDF (*.pdf *.PDF)");

// With autoDefault off, a focused button does not become the dialog's default, so Enter does not
// press it.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// The object name of a section's box in the preview.
QString sectionBoxName(report::Section section) {
    // The switch covers every Section. The empty name after it is reached only for a value outside
    // the enum.
    switch (section) {
        case report::Section::Text:
            return QStringLiteral("textSection");
        case report::Section::Table:
            return QStringLiteral("tableSection");
        case report::Section::Graph:
            return QStringLiteral("graphSection");
        case report::Section::Model:
            return QStringLiteral("modelSection");
        case report::Section::Statistics:
            return QStringLiteral("statisticsSection");
        case report::Section::LaboratoryWindow:
            return QStringLiteral("laboratorySection");
    }
    return {};
}

}  // namespace

// Both questions must be answered: cancelling the first skips the second, and cancelling either
// leaves the lesson unchanged. The two answers are trimmed and stored together.
bool askPupilNames(ui::Platform& platform, QWidget* parent, Lesson& lesson) {
    const QString title = QStringLiteral("Compte rendu");
    const std::optional<QString> names = platform.inputText(
        parent, title, QStringLiteral("Noms des élèves\u00a0:"), lesson.pupils().names);
    if (!names)
        return false;
    const std::optional<QString> className = platform.inputText(
        parent, title, QStringLiteral("Classe\u00a0:"), lesson.pupils().className);
    if (!className)
        return false;
    lesson.setPupils({names->trimmed(), className->trimmed()});
    return true;
}

ReportWindow::ReportWindow(Lesson& lesson, QString exerciseTitle, QPrinter& printer,
                           ui::Platform& platform, setup::UserFolders& folders,
                           report::FigureSource laboratoryCurves, QWidget* parent)
    : QDialog(parent),
      lesson_(lesson),
      exerciseTitle_(std::move(exerciseTitle)),
      printer_(printer),
      platform_(platform),
      folders_(folders),
      laboratoryCurves_(std::move(laboratoryCurves)) {
    setObjectName(QStringLiteral("report"));
    setWindowTitle(QStringLiteral("Compte rendu"));
    auto* layout = new QHBoxLayout(this);

    auto* side = new QVBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Parties du compte rendu\u00a0:"), this);
    side->addWidget(caption);
    // Boxes are made once, for the sections filled when the window opens. A section without a box
    // keeps SectionChoice's default of on in chosenSections.
    for (report::Section section : report::filledSections(input())) {
        auto* box = new QCheckBox(report::sectionTitle(section), this);
        box->setObjectName(sectionBoxName(section));
        box->setChecked(true);
        // Each tick or untick redraws every page of the preview.
        connect(box, &QCheckBox::toggled, this, &ReportWindow::refresh);
        side->addWidget(box);
        sectionBoxes.push_back({section, box});
    }
    side->addSpacing(12);
    namesButton = button(this, "namesButton", QStringLiteral("Noms…"));
    pdfButton = button(this, "pdfButton", QStringLiteral("Enregistrer en PDF"));
    printButton = button(this, "printButton", QStringLiteral("Imprimer"));
    closeButton = button(this, "closeButton", QStringLiteral("Fermer"));
    for (QPushButton* b : {namesButton, pdfButton, printButton, closeButton})
        side->addWidget(b);
    side->addStretch();
    layout->addLayout(side);

    pageArea = new QScrollArea(this);
    pageArea->setObjectName(QStringLiteral("pageArea"));
    pageArea->setAccessibleName(QStringLiteral("Pages du compte rendu"));
    pageArea->setBackgroundRole(QPalette::Dark);
    pagesHolder_ = new QWidget;
    pagesLayout_ = new QVBoxLayout(pagesHolder_);
    pagesLayout_->setSpacing(12);
    pageArea->setWidget(pagesHolder_);
    pageArea->setWidgetResizable(true);
    layout->addWidget(pageArea, 1);

    connect(namesButton, &QPushButton::clicked, this, &ReportWindow::changeNames);
    connect(pdfButton, &QPushButton::clicked, this, &ReportWindow::savePdf);
    connect(printButton, &QPushButton::clicked, this, &ReportWindow::printReport);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    resize(820, 720);
    // The window is resized before keepOnScreen, so the final size is the one kept on screen.
    ui::keepOnScreen(*this);
    // The first preview is drawn here, before the dialog is shown.
    refresh();
}

report::ReportInput ReportWindow::input() const {
    // The input is rebuilt from the lesson on every call, with today's date, so the preview, the
    // PDF and the print each use the names and results as they stand. The curves source is also
    // asked again each time.
    report::ReportInput input = report::reportInput(lesson_, exerciseTitle_, QDate::currentDate());
    if (laboratoryCurves_)
        input.laboratoryCurves = laboratoryCurves_();
    return input;
}

report::SectionChoice ReportWindow::chosenSections() const {
    report::SectionChoice chosen;
    for (const SectionBox& s : sectionBoxes)
        chosen.set(s.section, s.box->isChecked());
    return chosen;
}

void ReportWindow::refresh() {
    // Each old page label is deleted with its layout item before the new pages are added, so pages
    // never pile up.
    while (QLayoutItem* item = pagesLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Drawn in the screen's own pixels: on a zoomed screen (the projector)
    // pages drawn at 72 dpi and enlarged would be blurred.
    const qreal ratio = devicePixelRatioF();
    const std::vector<QImage> pages =
        report::previewPages(input(), chosenSections(), kPreviewDpi * ratio);
    pageCount_ = int(pages.size());
    for (size_t n = 0; n < pages.size(); ++n) {
        auto* label = new QLabel(pagesHolder_);
        QPixmap page = QPixmap::fromImage(pages[n]);
        page.setDevicePixelRatio(ratio);
        label->setPixmap(page);
        // Screen readers get "Page 1 sur 3" and so on for each picture.
        label->setAccessibleName(report::pageNumberText(int(n) + 1, pageCount_));
        pagesLayout_->addWidget(label, 0, Qt::AlignHCenter);
    }
}

void ReportWindow::changeNames() {
    // The preview is redrawn only when both names were given.
    if (askPupilNames(platform_, this, lesson_))
        refresh();
}

void ReportWindow::writeError(const QString& text) {
    platform_.message(this, ui::Icon::Critical, kWriteErrorTitle, text, ui::Buttons::Ok);
}

bool ReportWindow::savePdf() {
    // The proposed path is the remembered save folder joined with the name built from the pupils'
    // names.
    const QString start = folders_.saveFolder() + u'/' + report::reportFileName(lesson_.pupils());
    const QString path =
        ui::saveFileNameOfKind(platform_, this, QStringLiteral("Enregistrer le compte rendu"),
                               start, kPdfFilter, QStringLiteral("pdf"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return false;
    // A path inside the data folder is refused before anything is written.
    if (folders_.inDataFolder(path)) {
        writeError(setup::dataFolderRefusal());
        return false;
    }
    if (!report::writeReportPdf(path, input(), chosenSections())) {
        writeError(QStringLiteral("Vérifier l'état du lecteur et le nom du fichier."));
        return false;
    }
    // The folder is remembered only after a successful write, so the next save starts there.
    folders_.rememberFolderOf(path);
    return true;
}

void ReportWindow::printReport() {
    // Cancelling the printer set-up returns without printing.
    if (!platform_.printerSetup(this, printer_))
        return;
    // The input is built inside the callback handed to printWithOutput, at the moment the report
    // is painted.
    printing::printWithOutput(printer_, platform_, this,
                              [this] { report::printReport(printer_, input(), chosenSections()); });
}
