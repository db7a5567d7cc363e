// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QFrame>
#include <QImage>
#include <QPoint>

#include "ui/Platform.h"

class QAction;
class QLabel;
class QMenu;
class TableGrid;
class ValueTable;

// The frame Frame4 of the main window (406 x 194 pixels): the value table's grid
// (object name MSFlexGrid1), the picture at its top-left corner that opens the table
// menu (Image5), and the table's two popup menus, the column menu (menucol) and the
// table menu (menutableau). Each item keeps its designer name as its object name.
//
// The main window places the frame, shows it with its "&Tableau" toggle, shows
// statusText() in its status line and hides the table on hideRequested(). The
// items whose commands live elsewhere (computing, naming, sorting, clearing,
// inserting and deleting rows, the graph) emit what the pupil asked for, for
// that code to connect to; "Nombre de lignes", "Suite arithmétique", "Format
// d'écriture des données" and the CSV items open their windows here.
class TablePanel : public QFrame {
    Q_OBJECT
  public:
    static constexpr int kWidth = 406;
    static constexpr int kHeight = 194;

    static const QString kDataStatus;         // pointer over the data rows
    static const QString kTitleStatus;        // pointer over the title row
    static const QString kMenuPictureStatus;  // pointer over the table menu's picture

    TablePanel(ValueTable& table, ui::Platform& platform, QWidget* parent = nullptr);

    // The grid as shown, for the copy menu's picture of the table.
    QImage gridPicture() const;
    // « Statistiques de C… » offered, or greyed with the reason as its status tip.
    void allowStatistics(bool allowed, const QString& reasonWhenNot);

    // Sets the column menu's captions and enablings for the active column.
    void prepareColumnMenu();
    // Sets the enablings of the table menu's row items.
    void prepareTableMenu();

  signals:
    void statusText(const QString& text);
    // What the pupil asked for from the two menus, for the commands that live
    // elsewhere: on the active cell's column, its rows, the whole table.
    void computeColumnRequested();
    void recomputeColumnRequested();
    void showFormulaRequested();
    void clearFormulaRequested();
    void nameColumnRequested();
    void clearColumnRequested();
    void sortAscendingRequested();
    void sortDescendingRequested();
    void statisticsRequested();
    void insertRowAboveRequested();
    void appendRowRequested();
    void deleteRowRequested();
    void clearTableRequested();
    void hideRequested();
    void graphRequested();
    void modellingRequested();

  private slots:
    // The pointer over the grid, yTwips from the top of the title row: the pointer
    // shape, the status text and the enablings of the table menu's row items.
    void showPointerOverGrid(int yTwips);
    // A button released over the grid: the column menu over a title, the table
    // menu for the right button over the data, nothing else.
    void popUpMenuForRelease(Qt::MouseButton button, int yTwips, QPoint globalPosition);
    // Shows the table menu at the frame's top-left corner.
    void showTableMenu();
    void chooseRowCount();
    void fillArithmeticSequence();
    void chooseNumberFormat();
    // The table to a CSV file for office programs, and back from one; a file
    // that is refused leaves the table as it was.
    void exportCsv();
    void importCsv();
    // Ctrl+V on the grid: a block copied from a spreadsheet, from the active cell.
    void pasteClipboard();
    // The pupil tried to leave a cell whose typed text is no number: which cell
    // holds what, and « Corriger » (kept, marked) or « Annuler la saisie » (the
    // cell's value before the typing comes back and the pupil goes on).
    void askAboutRefusedText();
    // A key typed into a computed column: why nothing was written, and how to
    // type values there.
    void explainComputedColumn(int column);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The status line's reason while a typed text is refused as no number.
    QString refusedStatus() const;

  private:
    void buildColumnMenu();
    void buildTableMenu();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption);
    // An item that only says what the pupil asked for, through `request`.
    QAction* addRequest(QMenu* menu, const char* name, const QString& caption,
                        void (TablePanel::*request)());

    TableGrid* grid = nullptr;           // MSFlexGrid1
    QLabel* tableMenuPicture = nullptr;  // Image5

    // Column menu (menucol), shown on a release over a title; captions carry the
    // column number.
    QMenu* columnMenu = nullptr;
    QAction* computeColumnItem = nullptr;    // calcutab: "Calculer C" + n
    QAction* showFormulaItem = nullptr;      // vexpress: "Voir expression C" + n, with a formula
    QAction* recomputeColumnItem = nullptr;  // recalc: "Recalculer C" + n, with a formula
    // clearFormula: "Effacer la formule de C" + n, with a formula; the column's
    // values stay, and it takes typed values from then on.
    QAction* clearFormulaItem = nullptr;
    QAction* arithmeticFillItem = nullptr;  // suitar: "Suite arithmétique"
    QAction* clearColumnItem = nullptr;     // effcol: "Effacer C" + n
    QAction* nameColumnItem = nullptr;      // titrecol: "Nommer C" + n
    QAction* sortAscendingItem = nullptr;   // triertab: "Trier C" + n + " dans l'ordre croissant."
    QAction* sortDescendingItem = nullptr;  // triertab2: the same, "décroissant"
    QAction* statisticsItem = nullptr;      // statcol: "Statistiques de C" + n + "…"

    // Table menu (menutableau), shown on a right-button release over the data and
    // from the picture.
    QMenu* tableMenu = nullptr;
    QAction* rowCountItem = nullptr;        // nblignes: "Nombre de lignes"
    QAction* insertRowAboveItem = nullptr;  // insligsous: "Insérer une ligne au dessus de…"
    QAction* appendRowItem = nullptr;     // insereligne: "Insérer une ligne à la fin du tableau"
    QAction* deleteRowItem = nullptr;     // efflig: "Supprimer la ligne de la cellule active"
    QAction* numberFormatItem = nullptr;  // formatsc: "Format d'écriture des données"
    QAction* exportCsvItem = nullptr;     // exportcsv: "Exporter le tableau (CSV)…"
    QAction* importCsvItem = nullptr;     // importcsv: "Importer un fichier CSV…"
    QAction* clearTableItem = nullptr;    // efftableau: "Effacer tableau"
    QAction* hideTableItem = nullptr;     // fermtab: "Cacher le tableau", emits hideRequested()

    ValueTable& table_;
    ui::Platform& platform_;
    QCursor titlePointer_;
    QString csvDirectory_;  // where the last CSV file was chosen
};
