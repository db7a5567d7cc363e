// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QFrame>
#include <QPoint>

#include "ui/Platform.h"

class QAction;
class QLabel;
class QMenu;
class TableGrid;
class ValueTable;

// The frame Frame4 of the main window (406 x 194 pixels): the value table's grid
// MSFlexGrid1, the picture Image5 at its top-left corner that opens the table menu,
// and the table's two popup menus, the column menu menucol and the table menu
// menutableau.
//
// The main window places the frame, shows it with its "&Tableau" toggle, shows
// statusText() in its status line and hides the table on hideRequested(). The
// items whose commands live elsewhere (computing, naming, sorting, clearing,
// inserting and deleting rows, the graph) are public actions for that code to
// connect to; "Nombre de lignes", "Suite arithmétique" and "Format d'écriture des
// données" open their windows here.
class TableFrame : public QFrame {
    Q_OBJECT
  public:
    static constexpr int kWidth = 406;
    static constexpr int kHeight = 194;

    static const QString kDataStatus;    // pointer over the data rows
    static const QString kTitleStatus;   // pointer over the title row
    static const QString kImage5Status;  // pointer over Image5

    TableFrame(ValueTable& table, ui::Platform& platform, QWidget* parent = nullptr);

    TableGrid* MSFlexGrid1 = nullptr;
    QLabel* Image5 = nullptr;

    // Column menu, shown on a release over a title; captions carry the column number.
    QMenu* menucol = nullptr;
    QAction* calcutab = nullptr;   // "Calculer C" + n
    QAction* vexpress = nullptr;   // "Voir expression C" + n, only with a formula
    QAction* recalc = nullptr;     // "Recalculer C" + n, only with a formula
    QAction* suitar = nullptr;     // "Suite arithmétique"
    QAction* effcol = nullptr;     // "Effacer C" + n
    QAction* titrecol = nullptr;   // "Nommer C" + n
    QAction* triertab = nullptr;   // "Trier C" + n + " dans l'ordre croissant."
    QAction* triertab2 = nullptr;  // "Trier C" + n + " dans l'ordre décroissant."
    QAction* statcol = nullptr;    // "Statistiques de C" + n + "…", after a separator

    // Table menu, shown on a right-button release over the data and from Image5.
    QMenu* menutableau = nullptr;
    QAction* nblignes = nullptr;     // "Nombre de lignes"
    QAction* insligsous = nullptr;   // "Insérer une ligne au dessus de la cellule active"
    QAction* insereligne = nullptr;  // "Insérer une ligne à la fin du tableau"
    QAction* efflig = nullptr;       // "Supprimer la ligne de la cellule active"
    QAction* formatsc = nullptr;     // "Format d'écriture des données"
    QAction* exportcsv = nullptr;    // "Exporter le tableau (CSV)..."
    QAction* importcsv = nullptr;    // "Importer un fichier CSV..."
    QAction* repgraphe = nullptr;    // "Représentation graphique"
    QAction* modelis = nullptr;      // "Modélisation": fitting a law to two columns
    QAction* efftableau = nullptr;   // "Effacer tableau"
    QAction* fermtab = nullptr;      // "Cacher le tableau": emits hideRequested()

    // The pointer over the grid, yTwips from the top of the title row: the pointer
    // shape, the status text and the enablings of the table menu's row items.
    void MSFlexGrid1_MouseMove(int yTwips);
    // A button released over the grid: the column menu over a title, the table
    // menu for the right button over the data, nothing else.
    void MSFlexGrid1_MouseUp(Qt::MouseButton button, int yTwips, QPoint globalPosition);
    // Shows the table menu at the frame's top-left corner.
    void Image5_Click();
    // Sets the column menu's captions and enablings for the active column.
    void prepareColumnMenu();
    // Sets the enablings of the table menu's row items.
    void prepareTableMenu();

    void nblignes_Click();
    void suitar_Click();
    void formatsc_Click();
    // The table to a CSV file for office programs, and back from one; a file
    // that is refused leaves the table as it was.
    void exportcsv_Click();
    void importcsv_Click();
    // Ctrl+V on the grid: a block copied from a spreadsheet, from the active cell.
    void pasteClipboard();

  signals:
    void statusText(const QString& text);
    void hideRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The status line's reason while a typed text is refused as no number.
    QString refusedStatus() const;

  private:
    void buildColumnMenu();
    void buildTableMenu();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption);

    ValueTable& table_;
    ui::Platform& platform_;
    QCursor titlePointer_;
    QString csvDirectory_;  // where the last CSV file was chosen
};
