// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>

#include "grapher/GraphDrawing.h"
#include "grapher/ModelChoice.h"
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
class GraphWindow : public QDialog {
    Q_OBJECT
  public:
    // Takes the main window's state, caption, geometry and icon, fills the two
    // lists and draws C2 against C1 at once.
    GraphWindow(ValueTable& table, QPrinter& printer, ui::Platform& platform,
                QWidget* mainWindow = nullptr);

    // Redraws the whole graph from the table and the window's choices.
    void redraw();
    // Passed on to the modelling window it opens (see ModellingWindow).
    void setGravityLine(grapher::GravityLine line) { gravityLine_ = line; }
    const QImage& picture() const { return picture_; }
    // The columns and options shown.
    grapher::GraphChoice choice() const;
    // The law fitted in the modelling window last opened from here, when one was.
    const std::optional<grapher::ModelChoice>& modelChoice() const { return modelChoice_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private slots:
    // Print: the printer set-up dialog, then the graph centred on one page.
    void printGraph();
    // Copy: the graph on the clipboard as a bitmap.
    void copyGraph();
    // Opens the modelling window on the abscissa and ordinate shown, then
    // redraws, since a model may have been written into the table.
    void openModelling();

  private:
    // Controls, each under its object name.
    QComboBox* abscissaList = nullptr;   // abscissa, "C1" to "C5"
    QComboBox* ordinateList = nullptr;   // ordinate, "C1" to "C5"
    QCheckBox* joinPoints = nullptr;     // "Lier les points"
    QCheckBox* showGrid = nullptr;       // "Afficher la grille"
    QCheckBox* crossPoints = nullptr;    // "Représenter un point par une croix"
    QLabel* graphPicture = nullptr;      // shows picture()
    QLabel* divisionsReading = nullptr;  // the value of one division along each axis
    QWidget* titleBand = nullptr;        // the title band
    QToolButton* printButton = nullptr;  // "Imprimer le graphe"
    QToolButton* copyButton = nullptr;   // "Copier"
    QToolButton* closeButton = nullptr;  // "Fermer"
    // "Modéliser": the modelling window on the same two columns. It sits in the
    // panel above the three picture buttons, clear of the painted decoration.
    QPushButton* modelButton = nullptr;

    void showPicture();
    void buildPanel();
    void fillLists();

    ValueTable& table_;
    QPrinter& printer_;
    ui::Platform& platform_;
    QImage picture_;
    grapher::GravityLine gravityLine_ = grapher::GravityLine::Shown;
    std::optional<grapher::ModelChoice> modelChoice_;
    // The graph at the screen's pixel ratio, when that is not 1.
    QImage shown_;
    double screenDpi_;
};
