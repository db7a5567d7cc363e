// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "classroom/ClassFolder.h"
#include "ui/Platform.h"

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

// « Résultats de la classe »: the lessons the benches saved in one folder (the
// school's shared folder, a USB key), one row a bench with its result computed
// again from its own table, the histogram of the class's values, and for the
// lessons on the mass and the amplitude every bench's points on one graph. The
// table follows the folder while it is shown; CSV and PDF exports.
class ClassResultsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ClassResultsWindow(ui::Platform& platform, QWidget* parent = nullptr);

    // « Dossier de la classe… »: gathers the folder the teacher chooses.
    void chooseFolder();
    // Gathers a folder and follows it from now on.
    void showFolder(const QString& folder);
    // « Exporter en CSV… » and « Exporter en PDF… »; false when nothing was written.
    bool exportCsv();
    bool exportPdf();

    classroom::ClassFolderWatch& folderWatch() { return watch_; }

  protected:
    // The folder is followed while the page is shown, and looked at again
    // when it comes back.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // Controls, each under its object name.
    QLabel* folderLabel = nullptr;        // the folder gathered
    QPushButton* folderButton = nullptr;  // « Dossier de la classe… »
    QPushButton* csvButton = nullptr;     // « Exporter en CSV… »
    QPushButton* pdfButton = nullptr;     // « Exporter en PDF… »
    QTableWidget* benchTable = nullptr;   // one row a file
    QLabel* statisticsLabel = nullptr;    // the class's mean, s and u
    QChartView* histogramView = nullptr;
    QLabel* pooledLabel = nullptr;  // the class's mean period at each value
    QChartView* pooledView = nullptr;

    void showRows();
    QString exportPath(const QString& title, const QString& name, const QString& filter);
    void exportFailed();

    ui::Platform& platform_;
    classroom::ClassFolderWatch watch_;
    QString lastExportFolder_;
};
