// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/ClassResultsWindow.h"

#include <QChartView>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "classroom/ClassCharts.h"
#include "files/AtomicSave.h"
#include "table/HistogramChart.h"

namespace {

// The accessible name drops the "…" of the button's text.
QPushButton* button(QWidget* parent, const QString& text, const char* name) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(QString(text).remove(QStringLiteral("…")));
    return b;
}

// The text can be selected with the mouse and wraps, so long statistics stay within the window.
QLabel* textLabel(QWidget* parent, const char* name, const QString& accessible) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(accessible);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return label;
}

}  // namespace

// The window has the folder row on top, the stretching bench table, then the statistics and
// histogram beside the pooled points. The final showRows draws the empty state and leaves both
// export buttons disabled.
ClassResultsWindow::ClassResultsWindow(ui::Platform& platform, QWidget* parent)
    : QWidget(parent), platform_(platform) {
    setObjectName(QStringLiteral("classResults"));
    setAccessibleName(QStringLiteral("Résultats de la classe"));
    setWindowTitle(QStringLiteral("Résultats de la classe"));

    folderLabel = textLabel(this, "folder", QStringLiteral("Dossier de la classe"));
    folderLabel->setText(
        QStringLiteral("Choisissez le dossier où les postes ont enregistré leur "
                       "travail (fichiers .P07 ou .csv)."));
    folderButton = button(this, QStringLiteral("Dossier de la classe…"), "folderButton");
    csvButton = button(this, QStringLiteral("Exporter en CSV…"), "csvButton");
    pdfButton = button(this, QStringLiteral("Exporter en PDF…"), "pdfButton");
    auto* top = new QHBoxLayout();
    top->addWidget(folderLabel, 1);
    top->addWidget(folderButton);
    top->addWidget(csvButton);
    top->addWidget(pdfButton);

    benchTable = new QTableWidget(this);
    benchTable->setObjectName(QStringLiteral("benchTable"));
    benchTable->setAccessibleName(QStringLiteral("Résultats des postes"));
    // The table is read-only; its content is rebuilt from the folder's rows.
    benchTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    benchTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    benchTable->verticalHeader()->setVisible(false);
    const QStringList titles = classroom::tableTitles();
    // The column count comes from tableTitles so that it matches the cells tableCells gives.
    benchTable->setColumnCount(int(titles.size()));
    benchTable->setHorizontalHeaderLabels(titles);
    benchTable->horizontalHeader()->setStretchLastSection(true);

    statisticsLabel = textLabel(this, "statistics", QStringLiteral("Valeurs de la classe"));
    histogramView = table::newHistogramView(this, 420, 260);
    histogramView->setObjectName(QStringLiteral("histogram"));
    histogramView->setAccessibleName(QStringLiteral("Histogramme des valeurs de la classe"));
    pooledLabel = textLabel(this, "pooled", QStringLiteral("Points de la classe"));
    pooledView = classroom::newPooledView(this, 420, 260);
    pooledView->setObjectName(QStringLiteral("pooledGraph"));
    pooledView->setAccessibleName(QStringLiteral("Points de tous les postes"));
    auto* left = new QVBoxLayout();
    left->addWidget(statisticsLabel);
    left->addWidget(histogramView);
    auto* right = new QVBoxLayout();
    right->addWidget(pooledLabel);
    right->addWidget(pooledView);
    auto* bottom = new QHBoxLayout();
    bottom->addLayout(left);
    bottom->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(benchTable, 1);
    layout->addLayout(bottom);

    connect(folderButton, &QPushButton::clicked, this, &ClassResultsWindow::chooseFolder);
    connect(csvButton, &QPushButton::clicked, this, &ClassResultsWindow::exportCsv);
    connect(pdfButton, &QPushButton::clicked, this, &ClassResultsWindow::exportPdf);
    // Each change the watch finds redraws the table, the statistics and both charts.
    connect(&watch_, &classroom::ClassFolderWatch::rowsChanged, this,
            &ClassResultsWindow::showRows);
    showRows();
}

// The dialog opens in Documents until a folder has been chosen. An empty answer is a cancel and
// leaves the current folder followed.
void ClassResultsWindow::chooseFolder() {
    const QString start = watch_.folder().folder().isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              : watch_.folder().folder();
    const QString folder =
        platform_.folderName(this, QStringLiteral("Dossier de la classe"), start);
    if (!folder.isEmpty())
        showFolder(folder);
}

// watch() replaces the folder with an empty one and looks at once. When that look finds no change
// (a folder without lesson files, or a missing one), no signal comes, so the explicit showRows is
// what clears the old folder's rows.
void ClassResultsWindow::showFolder(const QString& folder) {
    folderLabel->setText(QStringLiteral("Dossier de la classe\u00a0: ") +
                         QDir::toNativeSeparators(folder));
    watch_.watch(folder);
    showRows();
}

// Following resumes only once a folder has been chosen; resume adds nothing if the timer already
// runs.
void ClassResultsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!watch_.folder().folder().isEmpty())
        watch_.resume();
}

void ClassResultsWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A hidden window stops looking at the folder; showEvent resumes it.
    watch_.stop();
}

// Each call rebuilds every cell from the folder's rows, and setItem gives each new item to the
// table.
void ClassResultsWindow::showRows() {
    const std::vector<classroom::BenchRow>& rows = watch_.folder().rows();
    benchTable->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const QStringList cells = classroom::tableCells(rows[size_t(r)]);
        for (int c = 0; c < cells.size(); ++c)
            benchTable->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    benchTable->resizeColumnsToContents();

    const std::optional<classroom::ClassValues> values = classroom::classValues(rows);
    statisticsLabel->setText(
        values ? classroom::statisticsLines(*values).join(u'\n')
               : QStringLiteral("Aucun poste n'a encore de résultat dans ce dossier."));
    // The histogram is drawn even without values, which leaves an empty chart.
    classroom::drawClassHistogram(*histogramView->chart(), values);

    const std::optional<classroom::PooledPoints> pooled = classroom::pooledPoints(rows);
    pooledLabel->setText(pooled ? QStringLiteral("Points de la classe (%1)\u00a0:\n")
                                          .arg(classroom::kindText(pooled->kind)) +
                                      classroom::pooledLines(*pooled).join(u'\n')
                                : QString());
    // The pooled chart is shown only for a mass or amplitude lesson.
    pooledView->setVisible(pooled.has_value());
    classroom::drawPooled(*pooledView->chart(), pooled);
    const bool any = !rows.empty();
    // Exporting needs at least one file in the table.
    csvButton->setEnabled(any);
    pdfButton->setEnabled(any);
}

// Returns the chosen path, or an empty string on cancel. The kind passed on is the text after the
// name's last dot, "csv" or "pdf". A chosen folder becomes the next default, and a cancel keeps
// the previous one.
QString ClassResultsWindow::exportPath(const QString& title, const QString& name,
                                       const QString& filter) {
    // Out of the class's folder by default, so that the export is not taken
    // for a bench's table.
    const QString folder = lastExportFolder_.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : lastExportFolder_;
    const QString path = ui::saveFileNameOfKind(platform_, this, title, QDir(folder).filePath(name),
                                                filter, name.section(u'.', -1));
    if (path.isEmpty())
        return path;
    lastExportFolder_ = QFileInfo(path).absolutePath();
    return path;
}

void ClassResultsWindow::exportFailed() {
    platform_.message(this, ui::Icon::Critical, QStringLiteral("Exportation impossible"),
                      QStringLiteral("Le fichier n'a pas pu être écrit. Vérifiez l'état du "
                                     "lecteur et le nom du fichier."),
                      ui::Buttons::Ok);
}

// The CSV goes through a QSaveFile committed by commitAtomically. A failure shows the message and
// returns false, as a cancel does without the message.
bool ClassResultsWindow::exportCsv() {
    const QString path = exportPath(QStringLiteral("Exporter les résultats de la classe"),
                                    QStringLiteral("Résultats de la classe.csv"),
                                    QStringLiteral("Fichier CSV (*.csv *.CSV)"));
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!commitAtomically(file, classroom::resultsCsv(watch_.folder().rows()))) {
        exportFailed();
        return false;
    }
    return true;
}

bool ClassResultsWindow::exportPdf() {
    const QString path = exportPath(QStringLiteral("Exporter les résultats de la classe"),
                                    QStringLiteral("Résultats de la classe.pdf"),
                                    QStringLiteral("Document PDF (*.pdf *.PDF)"));
    if (path.isEmpty())
        return false;
    // The PDF paints the two views as they are drawn now, with the folder written in native
    // separators.
    if (!classroom::writeResultsPdf(path, QDir::toNativeSeparators(watch_.folder().folder()),
                                    watch_.folder().rows(), *histogramView, *pooledView)) {
        exportFailed();
        return false;
    }
    return true;
}
