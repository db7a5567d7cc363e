// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowShots.h"
#include "app/PendulumStage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <numbers>

#include "app/LaboratoryHolder.h"
#include "app/LessonApplication.h"
#include "app/MainBackground.h"
#include "app/MainWindow.h"
#include "app/StatusLine.h"
#include "app/WindowCommands.h"
#include "calculator/ComputingWindow.h"
#include "exercises/ExerciseChooserWindow.h"
#include "exercises/ExerciseCommands.h"
#include "grapher/GraphWindow.h"
#include "grapher/ModellingWindow.h"
#include "laboratory/LaboratoryWindow.h"
#include "lesson/Lesson.h"
#include "pendulum/ParameterPanel.h"
#include "pendulum/PendulumState.h"
#include "pendulum/PeriodModel.h"
#include "pendulum/Planet.h"
#include "setup/FileBrowser.h"
#include "table/TablePanel.h"
#include "ui/Platform.h"

namespace {

// Answers every question with its first button and opens no dialog, so that
// nothing can wait on a user while the help is built.
class SilentPlatform final : public ui::Platform {
  public:
    ui::Answer message(QWidget*, ui::Icon, const QString&, const QString&, ui::Buttons buttons,
                       std::optional<ui::Answer> = std::nullopt) override {
        return buttons == ui::Buttons::YesNo || buttons == ui::Buttons::YesNoCancel
                   ? ui::Answer::Yes
                   : ui::Answer::Ok;
    }
    std::optional<QString> inputText(QWidget*, const QString&, const QString&,
                                     const QString&) override {
        return std::nullopt;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString folderName(QWidget*, const QString&, const QString&) override { return {}; }
    bool printerSetup(QWidget*, QPrinter&) override { return false; }
    // A modal window is handed to onModal, then closed; nothing waits on it.
    void showModal(QDialog& dialog) override {
        if (onModal)
            onModal(dialog);
    }
    void showWindow(QWidget& window) override {
        if (onWindow)
            onWindow(window);
    }
    void popUpMenu(QMenu& menu, const QPoint&) override {
        if (onMenu)
            onMenu(menu);
    }
    void beep() override {}
    void endProgram(int) override {}

    std::function<void(QDialog&)> onModal;
    std::function<void(QMenu&)> onMenu;
    std::function<void(QWidget&)> onWindow;
};

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

QImage grabWidget(QWidget& widget) {
    widget.show();
    settle();
    return widget.grab().toImage();
}

// A menu as it pops up, framed like the desktop's.
QImage grabMenu(QMenu& menu) {
    menu.ensurePolished();
    menu.adjustSize();
    return grabWidget(menu);
}

class Shooter {
  public:
    explicit Shooter(const QString& folder) : folder_(folder) {}

    bool save(const QString& name, const QImage& image) {
        if (image.isNull())
            return false;
        const QString file = QStringLiteral("images/") + name + QStringLiteral(".png");
        if (!image.save(QDir(folder_).filePath(file)))
            return false;
        written_.append(file);
        return true;
    }
    // Opens the window the command shows modally and saves its picture.
    void modal(SilentPlatform& platform, const QString& name, const std::function<void()>& command,
               const std::function<void(QDialog&)>& prepare = {}) {
        platform.onModal = [this, name, prepare](QDialog& dialog) {
            if (prepare)
                prepare(dialog);
            save(name, grabWidget(dialog));
            dialog.hide();
        };
        command();
        platform.onModal = nullptr;
    }
    QStringList written() const { return written_; }

  private:
    QString folder_;
    QStringList written_;
};

// The lengths and periods a class would measure, as the program's model gives
// them, in the columns the exercises use: L in C1, ten periods in C2, T in C3,
// T² in C4.
void fillLengthSeries(ValueTable& table) {
    const float g = planets()[0].gravity;
    table.setCellText(0, 0, QStringLiteral("L (m)"));
    table.setCellText(0, 1, QStringLiteral("10 T (s)"));
    table.setCellText(0, 2, QStringLiteral("T (s)"));
    table.setCellText(0, 3, QStringLiteral("T² (s²)"));
    int row = 1;
    for (int cm = 20; cm <= 180; cm += 20, ++row) {
        const double t =
            pendulum::simulatedPeriod(static_cast<int16_t>(cm), g, 10 * std::numbers::pi / 180, 3);
        auto text = [](double v, int decimals) {
            return QString::number(v, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
        };
        table.setCellText(row, 0, text(cm / 100.0, 2));
        table.setCellText(row, 1, text(10 * t, 2));
        table.setCellText(row, 2, text(t, 3));
        table.setCellText(row, 3, text(t * t, 3));
    }
    table.setFormula(2, QStringLiteral("C2/10"));
    table.setFormula(3, QStringLiteral("C3^2"));
}

// Five hand timings of ten periods of the 1 m pendulum, in C2, as a class takes
// them for the statistics of a column: the reading of the model moved by a few
// stopwatch steps, as reaction times do.
void fillRepeatedTimings(ValueTable& table) {
    const double step = 0.06;
    const double tenPeriods =
        10 * pendulum::simulatedPeriod(100, planets()[0].gravity, 10 * std::numbers::pi / 180, 3);
    const double reading = std::round(tenPeriods / step) * step;
    table.resetTable();
    table.setRowCount(6);
    table.setNumberFormat(QStringLiteral("########0.00"));
    table.setCellText(0, 0, QStringLiteral("Essai"));
    table.setCellText(0, 1, QStringLiteral("10 T (s)"));
    const int steps[] = {1, -2, 0, 2, -1};
    for (int row = 1; row <= 5; ++row) {
        table.setCellText(row, 0, QString::number(row));
        table.setCellText(row, 1,
                          QString::number(reading + steps[row - 1] * step, 'f', 2)
                              .replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    table.setActiveCell(1, 1);
}

// The stopwatch whole: its face, its caption inside it, its reading, its
// buttons and the period check box below it, with a little of the window
// around them; not the pendulum's stop button, two pixels under the box.
QRect stopwatchArea(const QWidget& window) {
    QRect area = stopwatchFaceBounds();
    for (const char* name : {"labelchro", "RAZ", "marret", "handTimingButton", "periodCheck"})
        area |= window.findChild<QWidget*>(QLatin1String(name))->geometry();
    return area.adjusted(-4, -4, 4, 1);
}

// Puts the pendulum at `degrees` and draws it swinging from there.
void swingFrom(Lesson& lesson, double degrees) {
    lesson.setup().releaseAt(degrees * std::numbers::pi / 180);
    // A tick of no time places the sphere at the release angle and draws it.
    lesson.setup().tick(0);
}

// The laboratory after 15 s of a swing from 30 degrees with a little friction,
// a shorter second pendulum beside the first; everything put back afterwards.
void shootLaboratory(LessonApplication& program, Shooter& shots) {
    Lesson& lesson = program.lesson();
    program.laboratory().open();
    LaboratoryWindow& lab = *program.laboratory().window();
    lab.resize(1180, 700);
    auto* second = lab.findChild<QGroupBox*>(QStringLiteral("secondPendulum"));
    second->setChecked(true);
    lab.findChild<QDoubleSpinBox*>(QStringLiteral("length2"))->setValue(0.8);
    lab.findChild<QSpinBox*>(QStringLiteral("angle2"))->setValue(-20);
    lab.findChild<QDoubleSpinBox*>(QStringLiteral("friction"))->setValue(0.15);
    lab.show();
    settle();
    lesson.setup().releaseAt(30 * std::numbers::pi / 180);
    for (int i = 0; i < 250; ++i)
        lesson.tick();
    settle();
    shots.save(QStringLiteral("laboratoire"), grabWidget(lab));
    lab.hide();
    lesson.setup().stop();
    lab.findChild<QDoubleSpinBox*>(QStringLiteral("friction"))->setValue(0);
    second->setChecked(false);
}

}  // namespace

QStringList drawWindowShots(const QString& dataFolder, const QString& folder) {
    QDir(folder).mkpath(QStringLiteral("images"));
    // The save and open windows start in the current folder: a pupil's folder of
    // set-ups rather than the build tree.
    QTemporaryDir home;
    const QString setups = home.filePath(QStringLiteral("Physique/Pendule"));
    QDir().mkpath(setups);
    for (const char* name : {"longueur.P07", "lune.P07", "mars.P07"})
        QFile(QDir(setups).filePath(QLatin1String(name))).open(QIODevice::WriteOnly);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(setups);

    SilentPlatform platform;
    LessonApplication program(platform, LessonApplication::Options{dataFolder});
    MainWindow& window = program.window();
    Lesson& lesson = program.lesson();
    lesson.clock().stop();
    window.move(0, 0);
    Shooter shots(folder);

    window.show();
    settle();
    window.statusLine().setText(StatusLine::kBackgroundText);
    shots.save(QStringLiteral("fenetre-principale"), grabWidget(window));
    shots.save(QStringLiteral("parametres"),
               window.findChild<ParameterPanel*>("Picparam")->grab().toImage());
    shots.save(QStringLiteral("chronometre"), window.grab(stopwatchArea(window)).toImage());
    shots.save(QStringLiteral("commandes"), window.grab(QRect(0, 0, 801, 41)).toImage());

    shots.modal(platform, QStringLiteral("angle"), [&] { program.windowCommands().defineAngle(); });
    swingFrom(lesson, 30);
    lesson.stopwatch().elapsedMs = 12480;
    window.findChild<ReadoutLabel*>("labelchro")
        ->setText(pendulum::displayText(lesson.stopwatch()));
    settle();
    window.statusLine().setText(
        QStringLiteral("Il faut arrêter le pendule pour modifier l'amplitude"));
    shots.save(QStringLiteral("oscillation"), window.grab().toImage());
    shots.save(QStringLiteral("scene-30"), window.pendulumStage().scene().picture());
    lesson.setup().stop();

    fillLengthSeries(lesson.table());
    window.findChild<QToolButton*>("Check1")->setChecked(true);
    settle();
    window.statusLine().setText(TablePanel::kDataStatus);
    shots.save(QStringLiteral("tableau"), window.grab().toImage());
    window.tablePanel().prepareTableMenu();
    shots.save(QStringLiteral("menu-tableau"),
               grabMenu(*window.tablePanel().findChild<QMenu*>("menutableau")));
    window.tablePanel().findChild<QMenu*>("menutableau")->hide();
    lesson.table().setActiveCell(1, 2);
    window.tablePanel().prepareColumnMenu();
    shots.save(QStringLiteral("menu-colonne"),
               grabMenu(*window.tablePanel().findChild<QMenu*>("menucol")));
    window.tablePanel().findChild<QMenu*>("menucol")->hide();
    platform.onMenu = [&shots](QMenu& menu) {
        shots.save(QStringLiteral("menu-copier"), grabMenu(menu));
        menu.hide();
    };
    program.windowCommands().showCopyMenu();
    platform.onMenu = nullptr;

    shots.modal(platform, QStringLiteral("calculatrice"),
                [&] { program.windowCommands().showCalculator(); });
    shots.modal(platform, QStringLiteral("calculatrice-colonne"),
                [&] { window.tablePanel().findChild<QAction*>("calcutab")->trigger(); });
    shots.modal(platform, QStringLiteral("nombre-lignes"),
                [&] { window.tablePanel().findChild<QAction*>("nblignes")->trigger(); });
    shots.modal(platform, QStringLiteral("suite-arithmetique"),
                [&] { window.tablePanel().findChild<QAction*>("suitar")->trigger(); });
    shots.modal(platform, QStringLiteral("format"),
                [&] { window.tablePanel().findChild<QAction*>("formatsc")->trigger(); });
    shots.modal(
        platform, QStringLiteral("graphe"), [&] { program.windowCommands().showGraph(); },
        [](QDialog& dialog) {
            // T² against L: the abscissa C1 and the ordinate C4.
            auto& graph = static_cast<GraphWindow&>(dialog);
            graph.findChild<QComboBox*>("Combo2")->setCurrentIndex(3);
            graph.findChild<QCheckBox*>("Check2")->setChecked(true);
            graph.redraw();
        });
    shots.modal(
        platform, QStringLiteral("modelisation"),
        [&] { window.tablePanel().findChild<QAction*>("modelis")->trigger(); },
        [](QDialog& dialog) {
            // T² against L fitted by a proportional law, as the course does it.
            auto& model = static_cast<ModellingWindow&>(dialog);
            model.findChild<QComboBox*>("Combo2")->setCurrentIndex(3);
            model.findChild<QComboBox*>("modelChoice")->setCurrentIndex(0);
            model.fitLaw();
        });
    fillRepeatedTimings(lesson.table());
    shots.modal(platform, QStringLiteral("statistiques"),
                [&] { window.tablePanel().findChild<QAction*>("statcol")->trigger(); });
    shots.modal(platform, QStringLiteral("imprimer"),
                [&] { program.windowCommands().showPrintWindow(); });
    shots.modal(platform, QStringLiteral("enregistrer"),
                [&] { window.findChild<QToolButton*>("Command11")->click(); });
    shots.modal(platform, QStringLiteral("ouvrir"),
                [&] { window.findChild<QToolButton*>("Command2")->click(); });
    platform.onModal = [&shots](QDialog& dialog) {
        // The list and the preview under the title: the folder tree and the path
        // would show the folders of the machine that draws the help.
        const QImage full = grabWidget(dialog);
        const QWidget* list = dialog.findChild<QListWidget*>("File1");
        const int listLeft = list->mapTo(&dialog, QPoint(0, 0)).x() - 6;
        const int bottom = full.height() - 36;
        QImage shown(full.width() - listLeft, bottom, full.format());
        QPainter p(&shown);
        p.drawImage(QPoint(0, 0), full, QRect(0, 0, shown.width(), 48));
        p.drawImage(QPoint(0, 48), full, QRect(listLeft, 48, shown.width(), bottom - 48));
        p.end();
        shots.save(QStringLiteral("fichexo"), shown);
        dialog.hide();
    };
    program.exerciseCommands().chooseExercise();
    platform.onModal = nullptr;
    {
        ComputingWindow progress(&window);
        progress.showProgress(60);
        shots.save(QStringLiteral("progression"), grabWidget(progress));
        progress.hide();
    }
    shootLaboratory(program, shots);
    window.hide();
    QDir::setCurrent(previous);
    return shots.written();
}
