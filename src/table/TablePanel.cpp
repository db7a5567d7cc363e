// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TablePanel.h"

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

#include "table/ArithmeticFillWindow.h"
#include "table/ColumnName.h"
#include "table/NumberFormatWindow.h"
#include "table/RowCountWindow.h"
#include "table/TableCsv.h"
#include "table/TableGrid.h"
#include "table/TablePaste.h"
#include "table/ValueTable.h"

// Builds the table frame Frame4: a 16-pixel picture at its top-left corner that opens the table
// menu, with the grid filling the rest below it. The grid's pointer and release signals become
// status texts and popup menus, and the table's refusal signals become beeps and message boxes,
// all through platform_. Menu items whose commands live elsewhere only emit this class's request
// signals; the row count, arithmetic fill and number format items open modal windows here, and CSV
// export, CSV import and paste run here against table_. Both menus must exist before any prepare
// method runs, since those methods use the item pointers.
const QString TablePanel::kDataStatus =
    QStringLiteral("Cliquer sur une cellule pour l'activer et saisir une valeur.");
const QString TablePanel::kTitleStatus = QStringLiteral(
    "Cliquer sur la première cellule d'une colonne pour calculer, effacer, nommer ou classer.");
const QString TablePanel::kMenuPictureStatus =
    QStringLiteral("Modifier le nombre de lignes, obtenir une représentation graphique...");

namespace {

// The picture is 16 pixels square, so the grid starts at y = 16 and is 194 - 16 = 178 pixels high.
constexpr int kMenuPictureSize = 16;

// The pointer over the column titles: a thick arrow pointing down into the column.
QCursor titlePointer() {
    // Drawn on a transparent 32 x 32 pixmap; the hot spot (16, 29) is the arrow's tip, so the
    // pointer position is where the arrow points.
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

// Example: ("Trier C", 3, " dans l'ordre croissant.") gives "Trier C3 dans l'ordre croissant.".
QString columnCaption(const char* before, int number, const char* after = "") {
    return QString::fromUtf8(before) + QString::number(number) + QString::fromUtf8(after);
}

}  // namespace

// The title pointer is drawn once here and reused on every move over the titles.
TablePanel::TablePanel(ValueTable& table, ui::Platform& platform, QWidget* parent)
    : QFrame(parent), table_(table), platform_(platform), titlePointer_(titlePointer()) {
    setObjectName(QStringLiteral("Frame4"));
    resize(kWidth, kHeight);
    setAutoFillBackground(true);

    tableMenuPicture = new QLabel(this);
    tableMenuPicture->setObjectName(QStringLiteral("Image5"));
    tableMenuPicture->setGeometry(0, 0, kMenuPictureSize, kMenuPictureSize);
    tableMenuPicture->setPixmap(QPixmap(QStringLiteral(":/pictures/tablemenu.png")));
    tableMenuPicture->setScaledContents(true);
    tableMenuPicture->setAccessibleName(QStringLiteral("Menu du tableau"));
    tableMenuPicture->setCursor(Qt::PointingHandCursor);
    tableMenuPicture->setMouseTracking(true);
    // The picture's Enter, move and release events reach eventFilter() below, which shows its
    // status text and opens the table menu.
    tableMenuPicture->installEventFilter(this);

    // The grid is created after the picture and placed below it, so the two never overlap.
    grid = new TableGrid(table_, this);
    grid->setGeometry(0, kMenuPictureSize, kWidth, kHeight - kMenuPictureSize);
    connect(grid, &TableGrid::pointerMoved, this, &TablePanel::showPointerOverGrid);
    connect(grid, &TableGrid::buttonReleased, this, &TablePanel::popUpMenuForRelease);
    connect(&table_, &ValueTable::typingRejected, this, [this] { platform_.beep(); });
    connect(&table_, &ValueTable::leavingRefused, this, &TablePanel::askAboutRefusedText);
    connect(&table_, &ValueTable::computedColumnTyped, this, &TablePanel::explainComputedColumn);
    connect(grid, &TableGrid::pasteRequested, this, &TablePanel::pasteClipboard);

    // The menus are built last; until then every item pointer is null, and prepareTableMenu() and
    // prepareColumnMenu() would dereference them.
    buildColumnMenu();
    buildTableMenu();
}

// The object name lets an item be found by name; the caption may be replaced later by
// prepareColumnMenu().
QAction* TablePanel::addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// QAction::triggered carries a bool that the no-argument member ignores, so any parameterless
// member, signal or slot, can serve as the request.
QAction* TablePanel::addRequest(QMenu* menu, const char* name, const QString& caption,
                                void (TablePanel::*request)()) {
    QAction* action = addItem(menu, name, caption);
    connect(action, &QAction::triggered, this, request);
    return action;
}

QImage TablePanel::gridPicture() const {
    return grid->grab().toImage();
}

// The status tip carries the reason only while the item is disabled; enabling it clears the tip,
// so no stale reason lingers.
void TablePanel::allowStatistics(bool allowed, const QString& reasonWhenNot) {
    statisticsItem->setEnabled(allowed);
    statisticsItem->setStatusTip(allowed ? QString() : reasonWhenNot);
}

// The captions set here are replaced with numbered ones by prepareColumnMenu() before every
// showing from popUpMenuForRelease().
void TablePanel::buildColumnMenu() {
    columnMenu = new QMenu(this);
    columnMenu->setObjectName(QStringLiteral("menucol"));
    computeColumnItem = addRequest(columnMenu, "calcutab", QStringLiteral("Calculer"),
                                   &TablePanel::computeColumnRequested);
    showFormulaItem = addRequest(columnMenu, "vexpress", QStringLiteral("Voir expression"),
                                 &TablePanel::showFormulaRequested);
    recomputeColumnItem = addRequest(columnMenu, "recalc", QStringLiteral("Recalculer"),
                                     &TablePanel::recomputeColumnRequested);
    clearFormulaItem = addRequest(columnMenu, "clearFormula", QStringLiteral("Effacer la formule"),
                                  &TablePanel::clearFormulaRequested);
    arithmeticFillItem = addItem(columnMenu, "suitar", QStringLiteral("Suite arithmétique"));
    columnMenu->addSeparator();
    clearColumnItem = addRequest(columnMenu, "effcol", QStringLiteral("Effacer la colonne"),
                                 &TablePanel::clearColumnRequested);
    nameColumnItem = addRequest(columnMenu, "titrecol", QStringLiteral("Titre de la colonne"),
                                &TablePanel::nameColumnRequested);
    columnMenu->addSeparator();
    sortAscendingItem =
        addRequest(columnMenu, "triertab",
                   QStringLiteral("Trier la colonne de la cellule active dans l'ordre croissant"),
                   &TablePanel::sortAscendingRequested);
    sortDescendingItem =
        addRequest(columnMenu, "triertab2",
                   QStringLiteral("Trier la colonne de la cellule active dans l'ordre décroissant"),
                   &TablePanel::sortDescendingRequested);
    columnMenu->addSeparator();
    statisticsItem = addRequest(columnMenu, "statcol", QStringLiteral("Statistiques"),
                                &TablePanel::statisticsRequested);
    // The arithmetic fill item opens its window in this class instead of emitting a request, so it
    // is connected directly rather than through addRequest().
    connect(arithmeticFillItem, &QAction::triggered, this, &TablePanel::fillArithmeticSequence);
}

void TablePanel::buildTableMenu() {
    tableMenu = new QMenu(this);
    tableMenu->setObjectName(QStringLiteral("menutableau"));
    rowCountItem = addItem(tableMenu, "nblignes", QStringLiteral("Nombre de lignes"));
    insertRowAboveItem = addRequest(
        tableMenu, "insligsous", QStringLiteral("Insérer une ligne au dessus de la cellule active"),
        &TablePanel::insertRowAboveRequested);
    appendRowItem = addRequest(tableMenu, "insereligne",
                               QStringLiteral("Insérer une ligne à la fin du tableau"),
                               &TablePanel::appendRowRequested);
    deleteRowItem =
        addRequest(tableMenu, "efflig", QStringLiteral("Supprimer la ligne de la cellule active"),
                   &TablePanel::deleteRowRequested);
    tableMenu->addSeparator();
    numberFormatItem =
        addItem(tableMenu, "formatsc", QStringLiteral("Format d'écriture des données"));
    exportCsvItem = addItem(tableMenu, "exportcsv", QStringLiteral("Exporter le tableau (CSV)…"));
    importCsvItem = addItem(tableMenu, "importcsv", QStringLiteral("Importer un fichier CSV…"));
    tableMenu->addSeparator();
    // The graph and modelling items are kept in no member, so nothing here ever changes their
    // captions or enablings.
    addRequest(tableMenu, "repgraphe", QStringLiteral("Représentation graphique"),
               &TablePanel::graphRequested);
    // A law fitted to two columns.
    addRequest(tableMenu, "modelis", QStringLiteral("Modélisation"),
               &TablePanel::modellingRequested);
    tableMenu->addSeparator();
    clearTableItem = addRequest(tableMenu, "efftableau", QStringLiteral("Effacer tableau"),
                                &TablePanel::clearTableRequested);
    hideTableItem = addRequest(tableMenu, "fermtab", QStringLiteral("Cacher le tableau"),
                               &TablePanel::hideRequested);
    connect(rowCountItem, &QAction::triggered, this, &TablePanel::chooseRowCount);
    connect(numberFormatItem, &QAction::triggered, this, &TablePanel::chooseNumberFormat);
    connect(exportCsvItem, &QAction::triggered, this, &TablePanel::exportCsv);
    connect(importCsvItem, &QAction::triggered, this, &TablePanel::importCsv);
}

QString TablePanel::refusedStatus() const {
    return QStringLiteral(
               "«\u00a0%1\u00a0» n'est pas un nombre\u00a0: corrigez-le, ou appuyez "
               "sur Échap pour retrouver la valeur d'avant.")
        .arg(table_.cellText(table_.activeRow(), table_.activeColumn()));
}

// The giving-up line depends on the text before editing: an empty one means the cell will be left
// empty, otherwise that earlier value is quoted.
void TablePanel::askAboutRefusedText() {
    const int column = table_.activeColumn();
    const QString before = table_.textBeforeEditing();
    const QString giveUp =
        before.isEmpty()
            ? QStringLiteral("la laisser vide.")
            : QStringLiteral("lui rendre sa valeur d'avant, «\u00a0%1\u00a0».").arg(before);
    const QString text =
        QStringLiteral(
            "La cellule de %1, ligne %2, contient «\u00a0%3\u00a0», qui n'est pas "
            "un nombre.\n\nCorriger\u00a0: reprendre la saisie dans cette cellule."
            "\nAnnuler la saisie\u00a0: %4")
            .arg(table::columnName(table_, column), QString::number(table_.activeRow()),
                 table_.cellText(table_.activeRow(), column), giveUp);
    // The box comes before anything else: the keys typed next must not go on
    // into a cell the pupil believes left.
    if (platform_.message(this, ui::Icon::Warning, QStringLiteral("Saisie refusée"), text,
                          ui::Buttons::CorrectCancelTyping, ui::Answer::Yes) == ui::Answer::No) {
        // "Annuler la saisie" answers No: the table gives back its value from before editing, and
        // the ordinary data status returns.
        table_.cancelEditing();
        emit statusText(kDataStatus);
    } else {
        // Any other answer keeps the refused text being edited, and its reason stays in the status
        // line.
        emit statusText(refusedStatus());
    }
}

void TablePanel::explainComputedColumn(int column) {
    // The column index is zero-based, so column 0 is named "C1".
    const QString name = QStringLiteral("C%1").arg(column + 1);
    platform_.message(
        this, ui::Icon::Information, QStringLiteral("Colonne calculée"),
        QStringLiteral(
            "%1 est calculée par sa formule, %1 = %2\u00a0: une valeur tapée ici serait "
            "remplacée par le résultat de la formule dès que la colonne est calculée à "
            "nouveau, par exemple quand une valeur qu'elle utilise change.\n\nPour taper vos "
            "propres valeurs dans %1, effacez d'abord sa formule\u00a0: cliquez sur le titre de "
            "la colonne, puis sur «\u00a0Effacer la formule de %1\u00a0».")
            .arg(name, table_.formula(column)),
        ui::Buttons::Ok);
}

void TablePanel::showPointerOverGrid(int yTwips) {
    // A refused text outranks the pointer position: its reason stays shown wherever the pointer
    // goes.
    if (table_.holdsRejectedText()) {
        // The reason stays in sight while the refused text waits to be mended.
        emit statusText(refusedStatus());
    } else if (yTwips >= TableGrid::kTitleRowTwips) {
        grid->setCursor(Qt::IBeamCursor);
        emit statusText(kDataStatus);
    } else {
        grid->setCursor(titlePointer_);
        emit statusText(kTitleStatus);
    }
    // Refreshed on every move, so the row items match the active cell whichever way the table menu
    // is opened.
    prepareTableMenu();
}

void TablePanel::prepareTableMenu() {
    insertRowAboveItem->setEnabled(table_.canInsertRowAbove());
    deleteRowItem->setEnabled(table_.canDeleteActiveRow());
    appendRowItem->setEnabled(table_.canAppendRow());
}

void TablePanel::prepareColumnMenu() {
    // The menu shows one-based numbers: active column 2 gives "Calculer C3".
    const int n = table_.activeColumn() + 1;
    computeColumnItem->setText(columnCaption("Calculer C", n));
    showFormulaItem->setText(columnCaption("Voir expression C", n));
    recomputeColumnItem->setText(columnCaption("Recalculer C", n));
    clearFormulaItem->setText(columnCaption("Effacer la formule de C", n));
    clearColumnItem->setText(columnCaption("Effacer C", n));
    nameColumnItem->setText(columnCaption("Nommer C", n));
    sortAscendingItem->setText(columnCaption("Trier C", n, " dans l'ordre croissant."));
    sortDescendingItem->setText(columnCaption("Trier C", n, " dans l'ordre décroissant."));
    statisticsItem->setText(columnCaption("Statistiques de C", n, "…"));
    // Only the three formula items depend on the column's formula; this method never changes the
    // other items' enablings.
    const bool hasFormula = !table_.formula(table_.activeColumn()).isEmpty();
    showFormulaItem->setEnabled(hasFormula);
    recomputeColumnItem->setEnabled(hasFormula);
    clearFormulaItem->setEnabled(hasFormula);
}

void TablePanel::popUpMenuForRelease(Qt::MouseButton button, int yTwips, QPoint globalPosition) {
    // Title pixels 0 to 13 map to 7 to 202 twips, so any button over a title opens the column
    // menu; over the data, only the right button opens the table menu.
    if (yTwips > 0 && yTwips < TableGrid::kTitleRowTwips) {
        prepareColumnMenu();
        platform_.popUpMenu(*columnMenu, globalPosition);
    } else if (button == Qt::RightButton) {
        prepareTableMenu();
        platform_.popUpMenu(*tableMenu, globalPosition);
    }
}

void TablePanel::showTableMenu() {
    prepareTableMenu();
    // The frame's top-left corner, mapped to the screen, is where the picture sits.
    platform_.popUpMenu(*tableMenu, mapToGlobal(QPoint(0, 0)));
}

void TablePanel::chooseRowCount() {
    // The window is a local object, destroyed when this method returns.
    RowCountWindow window(table_, this);
    platform_.showModal(window);
}

void TablePanel::fillArithmeticSequence() {
    ArithmeticFillWindow window(table_, platform_, this);
    platform_.showModal(window);
}

void TablePanel::chooseNumberFormat() {
    NumberFormatWindow window(table_, this);
    platform_.showModal(window);
}

namespace {

const QString kCsvFilter = QStringLiteral("Fichiers CSV (*.csv);;Tous les fichiers (*)");
const QString kImportTitle = QStringLiteral("Importer un fichier CSV");

// Only rows from 1 up are checked; any non-empty text counts, even spaces.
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

void TablePanel::exportCsv() {
    const QString title = QStringLiteral("Exporter le tableau (CSV)");
    // The home directory serves until a first file has been chosen; afterwards that file's
    // directory is remembered, even if the writing then fails.
    const QString path = ui::saveFileNameOfKind(
        platform_, this, title, csvDirectory_.isEmpty() ? QDir::homePath() : csvDirectory_,
        kCsvFilter, QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    csvDirectory_ = QFileInfo(path).absolutePath();
    // The entry in progress is finished first, as for the clipboard copy.
    table_.normaliseCell(table_.activeRow(), table_.activeColumn());
    // An error text means failure and is shown; only a successful write marks the table as saved.
    if (const auto error = table::writeCsvFile(path, table_))
        platform_.message(this, ui::Icon::Critical, title, *error, ui::Buttons::Ok);
    else
        table_.markSaved();
}

void TablePanel::importCsv() {
    const QString path = platform_.openFileName(
        this, kImportTitle, csvDirectory_.isEmpty() ? QDir::homePath() : csvDirectory_, kCsvFilter);
    if (path.isEmpty())
        return;
    csvDirectory_ = QFileInfo(path).absolutePath();
    // The file is read before any question is asked, so an unreadable file shows its error and
    // leaves the table as it was.
    const auto read = table::readCsvFile(path);
    if (const auto* error = std::get_if<QString>(&read)) {
        platform_.message(this, ui::Icon::Critical, kImportTitle, *error, ui::Buttons::Ok);
        return;
    }
    // Replacing an empty table needs no confirmation; otherwise the default answer is Cancel, and
    // any answer but Ok leaves the table unchanged.
    if (holdsData(table_) &&
        platform_.message(
            this, ui::Icon::Question, kImportTitle,
            QStringLiteral("Attention\u00a0: les données du tableau seront remplacées."),
            ui::Buttons::OkCancel, ui::Answer::Cancel) != ui::Answer::Ok)
        return;
    const auto& content = std::get<table::CsvContent>(read);
    // The summary describes what applyCsv() skipped; an empty summary means nothing to report, so
    // no box appears.
    const QString summary = table::csvSkippedSummary(content, table::applyCsv(table_, content));
    table_.markSaved();  // the table is the file's
    if (!summary.isEmpty())
        platform_.message(this, ui::Icon::Information, kImportTitle, summary, ui::Buttons::Ok);
}

void TablePanel::pasteClipboard() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // A missing clipboard is treated like an empty one: nothing is pasted and no message is shown.
    const QString text = clipboard != nullptr ? clipboard->text() : QString();
    if (text.isEmpty())
        return;
    // The block is written starting at the active cell; a message appears only when pasteSummary()
    // returns text.
    const QString summary = table::pasteSummary(table::pasteBlock(table_, text));
    if (!summary.isEmpty())
        platform_.message(this, ui::Icon::Information, QStringLiteral("Coller dans le tableau"),
                          summary, ui::Buttons::Ok);
}

bool TablePanel::eventFilter(QObject* watched, QEvent* event) {
    // Enter and moves over the picture show its status text, and a left release opens the table
    // menu; other buttons do nothing here.
    if (watched == tableMenuPicture) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
            emit statusText(kMenuPictureStatus);
        else if (event->type() == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            showTableMenu();
    }
    // The event is never consumed here, so the picture still receives it after this filter.
    return QFrame::eventFilter(watched, event);
}
