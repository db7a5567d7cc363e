// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableFrame.h"

#include <QAction>
#include <QBitmap>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "table/Formatdonnees.h"
#include "table/TableCsv.h"
#include "table/TableGrid.h"
#include "table/TablePaste.h"
#include "table/ValueTable.h"
#include "table/arith.h"
#include "table/fnblignes.h"

// Status-bar texts: kDataStatus for the pointer over data rows, kTitleStatus for it over the title
// row, and kImage5Status for it over the menu picture.
const QString TableFrame::kDataStatus =
    QStringLiteral("Cliquer sur une cellule pour l'activer et saisir une valeur.");
const QString TableFrame::kTitleStatus = QStringLiteral(
    "Cliquer sur la première cellule d'une colonne pour calculer, effacer, nommer ou classer.");
const QString TableFrame::kImage5Status =
    QStringLiteral("Modifier le nombre de lignes, obtenir une représentation graphique...");

namespace {

// The side of the square menu picture in pixels. The grid starts this far down and takes the rest
// of the frame's height.
constexpr int kImage5Size = 16;

// The pointer over the column titles: a thick arrow pointing down into the column.
QCursor titlePointer() {
    // A 32 by 32 transparent picture with the arrow drawn black with a 2-pixel white outline, so
    // it shows on light and dark cells. The hot spot (16, 29) is the arrow's tip, so a click lands
    // where the arrow points.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(12, 2);
    arrow.lineTo(20, 2);
    arrow.lineTo(20, 16);
    arrow.lineTo(27, 16);
    arrow.lineTo(16, 29);
    arrow.lineTo(5, 16);
    arrow.lineTo(12, 16);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::black);
    p.drawPath(arrow);
    p.end();
    return QCursor(picture, 16, 29);
}

// Builds a caption around a column number: "Trier C", 3, " dans l'ordre croissant." gives "Trier
// C3 dans l'ordre croissant.". The parts are read as UTF-8 because captions hold accented letters.
QString columnCaption(const char* before, int number, const char* after = "") {
    return QString::fromUtf8(before) + QString::number(number) + QString::fromUtf8(after);
}

}  // namespace

TableFrame::TableFrame(ValueTable& table, ui::Platform& platform, QWidget* parent)
    : QFrame(parent), table_(table), platform_(platform), titlePointer_(titlePointer()) {
    setObjectName(QStringLiteral("Frame4"));
    resize(kWidth, kHeight);
    setAutoFillBackground(true);

    // Image5 is a label, not a button. Its clicks and hovering reach eventFilter, and mouse
    // tracking lets MouseMove events arrive without a button held down.
    Image5 = new QLabel(this);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setGeometry(0, 0, kImage5Size, kImage5Size);
    Image5->setPixmap(QPixmap(QStringLiteral(":/pictures/tablemenu.png")));
    Image5->setScaledContents(true);
    Image5->setAccessibleName(QStringLiteral("Menu du tableau"));
    Image5->setCursor(Qt::PointingHandCursor);
    Image5->setMouseTracking(true);
    Image5->installEventFilter(this);

    MSFlexGrid1 = new TableGrid(table_, this);
    MSFlexGrid1->setGeometry(0, kImage5Size, kWidth, kHeight - kImage5Size);
    connect(MSFlexGrid1, &TableGrid::pointerMoved, this, &TableFrame::MSFlexGrid1_MouseMove);
    connect(MSFlexGrid1, &TableGrid::buttonReleased, this, &TableFrame::MSFlexGrid1_MouseUp);
    // A refused entry always beeps. The status explains the refusal only while the table still
    // holds the refused text.
    connect(&table_, &ValueTable::typingRejected, this, [this] {
        platform_.beep();
        if (table_.holdsRejectedText())
            emit statusText(refusedStatus());
    });
    connect(MSFlexGrid1, &TableGrid::pasteRequested, this, &TableFrame::pasteClipboard);

    buildColumnMenu();
    buildTableMenu();
}

// Each action gets its name as its object name, so it can be found by that name.
QAction* TableFrame::addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void TableFrame::buildColumnMenu() {
    menucol = new QMenu(this);
    menucol->setObjectName(QStringLiteral("menucol"));
    // These captions are placeholders: prepareColumnMenu rewrites them for the active column
    // before each pop-up. Of this menu's actions, only suitar is connected in this file.
    calcutab = addItem(menucol, "calcutab", QStringLiteral("Calculer"));
    vexpress = addItem(menucol, "vexpress", QStringLiteral("Voir expression"));
    recalc = addItem(menucol, "recalc", QStringLiteral("Recalculer"));
    suitar = addItem(menucol, "suitar", QStringLiteral("Suite arithmétique"));
    menucol->addSeparator();
    effcol = addItem(menucol, "effcol", QStringLiteral("Effacer la colonne"));
    titrecol = addItem(menucol, "titrecol", QStringLiteral("Titre de la colonne"));
    menucol->addSeparator();
    triertab =
        addItem(menucol, "triertab",
                QStringLiteral("Trier la colonne de la cellule active dans l'ordre croissant"));
    triertab2 =
        addItem(menucol, "triertab2",
                QStringLiteral("Trier la colonne de la cellule active dans l'ordre décroissant"));
    menucol->addSeparator();
    statcol = addItem(menucol, "statcol", QStringLiteral("Statistiques"));
    connect(suitar, &QAction::triggered, this, &TableFrame::suitar_Click);
}

void TableFrame::buildTableMenu() {
    menutableau = new QMenu(this);
    menutableau->setObjectName(QStringLiteral("menutableau"));
    nblignes = addItem(menutableau, "nblignes", QStringLiteral("Nombre de lignes"));
    insligsous = addItem(menutableau, "insligsous",
                         QStringLiteral("Insérer une ligne au dessus de la cellule active"));
    insereligne = addItem(menutableau, "insereligne",
                          QStringLiteral("Insérer une ligne à la fin du tableau"));
    efflig =
        addItem(menutableau, "efflig", QStringLiteral("Supprimer la ligne de la cellule active"));
    menutableau->addSeparator();
    formatsc = addItem(menutableau, "formatsc", QStringLiteral("Format d'écriture des données"));
    exportcsv = addItem(menutableau, "exportcsv", QStringLiteral("Exporter le tableau (CSV)..."));
    importcsv = addItem(menutableau, "importcsv", QStringLiteral("Importer un fichier CSV..."));
    menutableau->addSeparator();
    repgraphe = addItem(menutableau, "repgraphe", QStringLiteral("Représentation graphique"));
    modelis = addItem(menutableau, "modelis", QStringLiteral("Modélisation"));
    menutableau->addSeparator();
    efftableau = addItem(menutableau, "efftableau", QStringLiteral("Effacer tableau"));
    fermtab = addItem(menutableau, "fermtab", QStringLiteral("Cacher le tableau"));
    connect(nblignes, &QAction::triggered, this, &TableFrame::nblignes_Click);
    connect(formatsc, &QAction::triggered, this, &TableFrame::formatsc_Click);
    connect(exportcsv, &QAction::triggered, this, &TableFrame::exportcsv_Click);
    connect(importcsv, &QAction::triggered, this, &TableFrame::importcsv_Click);
    // "Cacher le tableau" does not act itself but passes the request on through the hideRequested
    // signal.
    connect(fermtab, &QAction::triggered, this, &TableFrame::hideRequested);
}

QString TableFrame::refusedStatus() const {
    // The status quotes the active cell's text as it stands, which is the refused entry while
    // holdsRejectedText is true.
    const QString text = table_.cellText(table_.activeRow(), table_.activeColumn());
    return QStringLiteral(
               "«\u00a0%1\u00a0» n'est pas un nombre\u00a0: corrigez-le, ou appuyez "
               "sur Échap pour retrouver la valeur d'avant.")
        .arg(text);
}

// A pending refused text takes priority: its reason stays in the status and the cursor is left as
// it was. Otherwise a y at or below kTitleRowTwips counts as the data rows. The table menu's
// enabled states are refreshed on every move.
void TableFrame::MSFlexGrid1_MouseMove(int yTwips) {
    if (table_.holdsRejectedText()) {
        // The reason stays in sight while the refused text waits to be mended.
        emit statusText(refusedStatus());
    } else if (yTwips >= TableGrid::kTitleRowTwips) {
        MSFlexGrid1->setCursor(Qt::IBeamCursor);
        emit statusText(kDataStatus);
    } else {
        MSFlexGrid1->setCursor(titlePointer_);
        emit statusText(kTitleStatus);
    }
    prepareTableMenu();
}

void TableFrame::prepareTableMenu() {
    insligsous->setEnabled(table_.canInsertRowAbove());
    efflig->setEnabled(table_.canDeleteActiveRow());
    insereligne->setEnabled(table_.canAppendRow());
}

void TableFrame::prepareColumnMenu() {
    // n is the column number counted from 1: active column 2 gives "Calculer C3".
    const int n = table_.activeColumn() + 1;
    calcutab->setText(columnCaption("Calculer C", n));
    vexpress->setText(columnCaption("Voir expression C", n));
    recalc->setText(columnCaption("Recalculer C", n));
    effcol->setText(columnCaption("Effacer C", n));
    titrecol->setText(columnCaption("Nommer C", n));
    triertab->setText(columnCaption("Trier C", n, " dans l'ordre croissant."));
    triertab2->setText(columnCaption("Trier C", n, " dans l'ordre décroissant."));
    statcol->setText(columnCaption("Statistiques de C", n, "…"));
    // Viewing and recalculating an expression are offered only for a column that has a formula.
    const bool hasFormula = !table_.formula(table_.activeColumn()).isEmpty();
    vexpress->setEnabled(hasFormula);
    recalc->setEnabled(hasFormula);
}

void TableFrame::MSFlexGrid1_MouseUp(Qt::MouseButton button, int yTwips, QPoint globalPosition) {
    // A release of any button strictly inside the title row opens the column menu. A right release
    // elsewhere opens the table menu, and a left release in the data rows does nothing here.
    if (yTwips > 0 && yTwips < TableGrid::kTitleRowTwips) {
        prepareColumnMenu();
        platform_.popUpMenu(*menucol, globalPosition);
    } else if (button == Qt::RightButton) {
        prepareTableMenu();
        platform_.popUpMenu(*menutableau, globalPosition);
    }
}

void TableFrame::Image5_Click() {
    prepareTableMenu();
    // The menu opens at the frame's top-left corner, where Image5 sits.
    platform_.popUpMenu(*menutableau, mapToGlobal(QPoint(0, 0)));
}

void TableFrame::nblignes_Click() {
    // Each window is built on the stack for the duration of showModal, working on the same table.
    fnblignes window(table_, this);
    platform_.showModal(window);
}

void TableFrame::suitar_Click() {
    arith window(table_, platform_, this);
    platform_.showModal(window);
}

void TableFrame::formatsc_Click() {
    Formatdonnees window(table_, this);
    platform_.showModal(window);
}

namespace {

const QString kCsvFilter = QStringLiteral("Fichiers CSV (*.csv);;Tous les fichiers (*)");
const QString kImportTitle = QStringLiteral("Importer un fichier CSV");

// Only data rows are examined, so a table holding only titles is replaced without a warning. Any
// non-empty cell text counts, even blanks.
bool holdsData(const ValueTable& table) {
    for (int r = 1; r < table.rowCount(); ++r) {
        for (int c = 0; c < ValueTable::kColumnCount; ++c) {
            if (!table.cellText(r, c).isEmpty())
                return true;
        }
    }
    return false;
}

}  // namespace

void TableFrame::exportcsv_Click() {
    const QString title = QStringLiteral("Exporter le tableau (CSV)");
    QString path = platform_.saveFileName(
        this, title, csvDirectory_.isEmpty() ? QDir::homePath() : csvDirectory_, kCsvFilter);
    if (path.isEmpty())
        return;
    // A file name without a suffix gets ".csv": "mesures" becomes "mesures.csv", while
    // "mesures.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // The folder is remembered before the write, so the next dialog opens there even if writing
    // fails.
    csvDirectory_ = QFileInfo(path).absolutePath();
    // The entry in progress is finished first, as for the clipboard copy.
    table_.normaliseCell(table_.activeRow(), table_.activeColumn());
    // The table is marked saved only when the file was written completely, and a failure is
    // reported with the message writeCsvFile returns.
    if (const auto error = table::writeCsvFile(path, table_))
        platform_.message(this, ui::Icon::Critical, title, *error, ui::Buttons::Ok);
    else
        table_.markSaved();
}

void TableFrame::importcsv_Click() {
    const QString path = platform_.openFileName(
        this, kImportTitle, csvDirectory_.isEmpty() ? QDir::homePath() : csvDirectory_, kCsvFilter);
    if (path.isEmpty())
        return;
    // The folder is remembered before reading, so a file that fails to load still sets where the
    // next dialog opens.
    csvDirectory_ = QFileInfo(path).absolutePath();
    const auto read = table::readCsvFile(path);
    if (const auto* error = std::get_if<QString>(&read)) {
        platform_.message(this, ui::Icon::Critical, kImportTitle, *error, ui::Buttons::Ok);
        return;
    }
    // The confirmation is asked only when data rows hold something, and any answer other than Ok
    // leaves the table as it was.
    if (holdsData(table_) &&
        platform_.message(this, ui::Icon::Question, kImportTitle,
                          QStringLiteral("Attention: les données du tableau seront remplacées."),
                          ui::Buttons::OkCancel) != ui::Answer::Ok)
        return;
    const auto& content = std::get<table::CsvContent>(read);
    // applyCsv runs first as the argument, replacing the table. Its counts together with the
    // content's counts make the summary.
    const QString summary = table::csvSkippedSummary(content, table::applyCsv(table_, content));
    table_.markSaved();  // the table is the file's
    if (!summary.isEmpty())
        platform_.message(this, ui::Icon::Information, kImportTitle, summary, ui::Buttons::Ok);
}

void TableFrame::pasteClipboard() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // A missing clipboard is treated as an empty one, and empty text leaves the table untouched.
    const QString text = clipboard != nullptr ? clipboard->text() : QString();
    if (text.isEmpty())
        return;
    const QString summary = table::pasteSummary(table::pasteBlock(table_, text));
    if (!summary.isEmpty())
        platform_.message(this, ui::Icon::Information, QStringLiteral("Coller dans le tableau"),
                          summary, ui::Buttons::Ok);
}

bool TableFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image5) {
        // Entering or moving over Image5 sets its status text, and only a left-button release
        // opens the table menu.
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
            emit statusText(kImage5Status);
        else if (event->type() == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Image5_Click();
    }
    // The event is always passed on to the base filter rather than consumed here.
    return QFrame::eventFilter(watched, event);
}
