// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>

#include "grapher/majgraf.h"
#include "ui/Platform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QToolButton;
class ValueTable;

// The graph window: one column of the value table against another, lying
// exactly over the main window, opened modally from "Représentation graphique".
// The graph is drawn into an image that the window shows, prints and copies.
class grapheur : public QDialog {
    Q_OBJECT
  public:
    // Takes the main window's state, caption, geometry and icon, fills the two
    // lists and draws C2 against C1 at once.
    grapheur(ValueTable& table, QPrinter& printer, ui::Platform& platform,
             QWidget* mainWindow = nullptr);

    QComboBox* Combo1 = nullptr;    // abscissa, "C1" to "C5"
    QComboBox* Combo2 = nullptr;    // ordinate, "C1" to "C5"
    QCheckBox* Check1 = nullptr;    // "Lier les points"
    QCheckBox* Check2 = nullptr;    // "Afficher la grille"
    QCheckBox* Check3 = nullptr;    // "Représenter un point par une croix"
    QLabel* Picture1 = nullptr;     // shows picture()
    QLabel* Label1 = nullptr;       // the value of one division along each axis
    QWidget* tito = nullptr;        // the title band
    QToolButton* Image2 = nullptr;  // "Imprimer le graphe"
    QToolButton* Image4 = nullptr;  // "Copier"
    QToolButton* Image5 = nullptr;  // "Fermer"
    // "Modéliser": the modelling window on the same two columns. It sits in the
    // panel above the three picture buttons, clear of the painted decoration.
    QPushButton* Modeliser = nullptr;

    // Redraws the whole graph from the table and the window's choices.
    void majgraf();
    const QImage& picture() const { return picture_; }

    // Print: the printer set-up dialog, then the graph centred on one page.
    void Image2_Click();
    // Copy: the graph on the clipboard as a bitmap.
    void Image4_Click();
    // Close.
    void Image5_Click();
    // Opens the modelling window on the abscissa and ordinate shown, then
    // redraws, since a model may have been written into the table.
    void Modeliser_Click();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showPicture();
    void buildPanel();
    void fillLists();
    grapher::GraphChoice choice() const;

    ValueTable& table_;
    QPrinter& printer_;
    ui::Platform& platform_;
    QImage picture_;
    // The graph at the screen's pixel ratio, when that is not 1.
    QImage shown_;
    double screenDpi_;
};
