// SPDX-License-Identifier: GPL-3.0-or-later
// A whole lesson through the program's own windows, driven with the mouse and
// the keyboard as a pupil gives it: the length exercise opened from the
// « Exercices » tab and its chooser, the pendulum released with « Définir »,
// durations typed into the table, T computed from them through the column
// menu and the calculator, the graph drawn and fitted, the report written as
// PDF, the set-up saved; then the program killed, and its work given back by
// « Récupérer » at the next start. The pupil's program is this test program
// run again with kPupilArgument, so that it can be killed; under the
// sanitizers a report in either program fails the test.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "ScriptedPlatform.h"
#include "app/DataFolder.h"
#include "app/LessonApplication.h"
#include "app/MainWindow.h"
#include "lesson/Lesson.h"
#include "lesson/RecoveryCopy.h"
#include "setup/SetupReader.h"

// Failures show the texts themselves.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

constexpr char kPupilArgument[] = "--pupils-lesson";
const QString kAnswer = QStringLiteral(" Réponse 1 : T augmente avec L.");
// The pupil's durations of ten periods for the first three lengths (0,20 m, 0,40 m, 0,60 m).
const QString kTenPeriods[] = {QStringLiteral("8,97"), QStringLiteral("12,69"),
                               QStringLiteral("15,54")};

// What the pupil keeps goes into `folder`: their documents in documents/, the
// recovery copy in recuperation/. The program is started as main() starts it.
std::unique_ptr<LessonApplication> startProgram(ui::Platform& platform, const QString& folder) {
    LessonApplication::Options options;
    options.dataDirectory = programDataFolder();
    options.documentsFolder = QDir(folder).filePath(QStringLiteral("documents"));
    QDir().mkpath(options.documentsFolder);
    options.recoveryFolder = QDir(folder).filePath(QStringLiteral("recuperation"));
    auto program = std::make_unique<LessonApplication>(platform, std::move(options));
    program->start();
    return program;
}

QString pdfPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("documents/compte-rendu.pdf"));
}
QString setupPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("documents/lecon.P07"));
}

// ---- The pupil's program ----

// Ends the pupil's program at the step that went wrong; the test reads why.
[[noreturn]] void stop(const char* step, const QString& detail = {}) {
    std::fprintf(stderr, "The lesson stopped at « %s »: %s\n", step, detail.toUtf8().constData());
    std::fflush(stderr);
    std::_Exit(3);
}

template <typename T>
T& child(QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (found == nullptr)
        stop(name, QStringLiteral("no such control"));
    return *found;
}

void click(QWidget& widget, QPoint at = {}) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, at.isNull() ? widget.rect().center() : at);
}

// Types text as key presses, letters beyond ASCII as keys with their text.
void type(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(&widget, char(c.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&widget, &release);
        }
    }
}

// The pop-up menus the program opens, chosen from with the mouse.
class Menus {
  public:
    explicit Menus(ScriptedPlatform& platform) {
        platform.onMenu = [this](QMenu& menu, QPoint at) {
            menu_ = &menu;
            at_ = at;
        };
    }
    // Clicks the item `name` of the menu the last click popped up.
    void choose(const char* name) {
        if (menu_ == nullptr)
            stop(name, QStringLiteral("no menu popped up"));
        QMenu& menu = *std::exchange(menu_, nullptr);
        QAction* item = menu.findChild<QAction*>(QLatin1String(name));
        if (item == nullptr || !item->isEnabled())
            stop(name, QStringLiteral("no such item, or greyed"));
        menu.popup(at_);
        if (!QTest::qWaitForWindowExposed(&menu))
            stop(name, QStringLiteral("the menu never showed"));
        bool chosen = false;
        const auto connection =
            QObject::connect(item, &QAction::triggered, [&chosen] { chosen = true; });
        click(menu, menu.actionGeometry(item).center());
        QObject::disconnect(connection);
        if (!chosen)
            stop(name, QStringLiteral("the click did not choose the item"));
    }

  private:
    QMenu* menu_ = nullptr;
    QPoint at_;
};

void chooseExercise(QDialog& chooser) {
    auto& files = child<QListWidget>(chooser, "File1");
    const QList<QListWidgetItem*> found =
        files.findItems(QStringLiteral("*-LONGUEUR.E10"), Qt::MatchWildcard);
    if (found.isEmpty())
        stop("Fichexo", QStringLiteral("the length exercise is not listed"));
    files.scrollToItem(found.first());
    click(*files.viewport(), files.visualItemRect(found.first()).center());
    click(child<QWidget>(chooser, "ouvreur"));
}

void releaseAtFiveDegrees(QDialog& angle) {
    auto& bar = child<QScrollBar>(angle, "HScroll1");
    bar.setFocus();
    QTest::keyClick(&bar, Qt::Key_Home);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&bar, Qt::Key_Right);
    if (child<QLabel>(angle, "Label2").text().trimmed() != QStringLiteral("5°"))
        stop("defangle", child<QLabel>(angle, "Label2").text());
    click(child<QWidget>(angle, "Command2"));  // « Lâcher »
}

// C3 = C2 / 10 on the calculator's keys.
void typeTenthOfC2(QDialog& calculator) {
    for (const char* key : {"Command6_1", "div", "B1", "B0", "EXE"})
        click(child<QWidget>(calculator, key));
}

void fitAStraightLine(QDialog& modelling) {
    auto& laws = child<QComboBox>(modelling, "modelChoice");
    laws.setFocus();
    QTest::keyClick(&laws, Qt::Key_Down);
    if (!child<QLabel>(modelling, "results").text().contains(u'='))
        stop("modelling", child<QLabel>(modelling, "results").text());
    click(child<QWidget>(modelling, "closeButton"));
}

// The lesson itself, step by step; then « ready » once the recovery copy
// holds the last step, and the program waits to be killed.
int runPupilsLesson(const QString& folder) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ScriptedPlatform platform;
    Menus menus(platform);
    platform.onModal = [&platform, &menus, folder](QDialog& dialog) {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            stop("a window", dialog.objectName());
        const QString name = dialog.objectName();
        if (name == QStringLiteral("Fichexo")) {
            chooseExercise(dialog);
        } else if (name == QStringLiteral("defangle")) {
            releaseAtFiveDegrees(dialog);
        } else if (name == QStringLiteral("Machine")) {
            typeTenthOfC2(dialog);
        } else if (name == QStringLiteral("grapheur")) {
            click(child<QWidget>(dialog, "Modeliser"));
        } else if (name == QStringLiteral("modelling")) {
            fitAStraightLine(dialog);
        } else if (name == QStringLiteral("report")) {
            platform.fileNames = {pdfPath(folder)};
            click(child<QWidget>(dialog, "pdfButton"));
        } else if (name == QStringLiteral("enregistrer")) {
            auto& field = child<QLineEdit>(dialog, "Text1");
            field.selectAll();
            type(field, setupPath(folder));
            click(child<QWidget>(dialog, "Command1"));
        } else {
            stop("a window", QStringLiteral("unexpected: ") + name + u' ' + dialog.windowTitle());
        }
    };
    std::unique_ptr<LessonApplication> program = startProgram(platform, folder);
    MainWindow& window = program->window();
    Lesson& lesson = program->lesson();
    if (!QTest::qWaitForWindowExposed(&window))
        stop("start");

    click(child<QWidget>(window, "BTEXO"));
    menus.choose("openexo");
    if (!lesson.exercisePath().endsWith(QStringLiteral("-LONGUEUR.E10")))
        stop("openexo", lesson.exercisePath());

    click(child<QWidget>(window, "Command3"));  // « Définir »
    if (!lesson.setup().running())
        stop("Command3", QStringLiteral("the pendulum is not swinging"));

    // The table is made when first shown.
    const auto* shown = window.findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
    if (shown == nullptr || !shown->isVisible())
        click(child<QWidget>(window, "Check1"));  // « Tableau »
    auto& grid = child<QTableView>(window, "MSFlexGrid1");
    if (!grid.isVisible())
        stop("Check1", QStringLiteral("the table is hidden"));
    for (int row = 1; row <= 3; ++row) {
        click(*grid.viewport(), grid.visualRect(grid.model()->index(row - 1, 1)).center());
        type(grid, kTenPeriods[row - 1]);
    }
    QTest::keyClick(&grid, Qt::Key_Return);
    if (lesson.table().cellText(3, 1) != kTenPeriods[2])
        stop("MSFlexGrid1", lesson.table().cellText(3, 1));

    QHeaderView& titles = *grid.horizontalHeader();
    click(*titles.viewport(), QPoint(titles.sectionViewportPosition(2) + titles.sectionSize(2) / 2,
                                     titles.height() / 2));
    menus.choose("calcutab");
    if (lesson.table().cellText(1, 2).isEmpty())
        stop("calcutab", lesson.table().formula(2));

    click(child<QWidget>(window, "Image5"));  // the table's menu
    menus.choose("repgraphe");
    if (!lesson.lastGraph() || !lesson.lastModel())
        stop("repgraphe", QStringLiteral("no graph drawn, or no law fitted"));

    auto& text = child<QTextEdit>(window, "supertext");
    text.setFocus();
    text.moveCursor(QTextCursor::End);
    type(text, kAnswer);

    click(child<QWidget>(window, "BTEXO"));
    platform.inputs = {QStringLiteral("Léa Martin"), QStringLiteral("1re G3")};
    menus.choose("compterendu");
    if (!QFileInfo::exists(pdfPath(folder)))
        stop("compterendu", QStringLiteral("no PDF written"));

    // The set-up alone: « Non » to the text beside it, which stays the pupil's unsaved work.
    platform.answers = {ui::Answer::No};
    click(child<QWidget>(window, "Command11"));  // « Enregistrer »
    const QDateTime saved = QDateTime::currentDateTime();
    if (lesson.setupFile() != setupPath(folder))
        stop("Command11", lesson.setupFile());
    // Rows with a length and no duration yet are only mentioned; nothing went wrong.
    const QStringList said{QStringLiteral("Calcul terminé"), QStringLiteral("Compte rendu"),
                           QStringLiteral("Compte rendu"), QStringLiteral("Enregistrer")};
    if (platform.titles() != said || platform.messages.front().icon != ui::Icon::Information)
        stop("the lesson", QStringLiteral("it said: ") + platform.titles().join(u'|'));

    // The copy is written a few seconds after the last change, the save: the
    // first one written after it holds everything.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QFileInfo copy(program->recoveryCopy()->path());
        if (copy.exists() && copy.lastModified() > saved) {
            std::puts("ready");
            std::fflush(stdout);
            watch.stop();
        }
    });
    watch.start(50);
    return QApplication::exec();
}

// ---- The test ----

// Whether a sanitizer said anything in a program's error output.
bool saysSanitizer(const QByteArray& errors) {
    return errors.contains("Sanitizer") || errors.contains("runtime error:");
}

QString cell(const SavedSetup& saved, int row, int column) {
    return saved.cells[size_t(row * SavedSetup::kColumnCount + column)];
}

TEST(WholeLesson, WorkDoneThroughTheWindowsComesBackAfterAKill) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess pupil;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Any report ends the pupil's program at once, under either sanitizer.
    for (const char* options : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const QString given = environment.value(QLatin1String(options));
        environment.insert(QLatin1String(options),
                           given + (given.isEmpty() ? "" : ":") + "halt_on_error=1");
    }
    pupil.setProcessEnvironment(environment);
    pupil.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(kPupilArgument), dir.path()});
    ASSERT_TRUE(pupil.waitForStarted());
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains("ready") && waited.elapsed() < 120000 &&
           pupil.state() == QProcess::Running) {
        pupil.waitForReadyRead(1000);
        said += pupil.readAllStandardOutput();
    }
    const bool ready = said.contains("ready");
    pupil.kill();  // SIGKILL: nothing of the program's own ending runs
    pupil.waitForFinished();
    const QByteArray errors = pupil.readAllStandardError();
    EXPECT_FALSE(saysSanitizer(errors)) << errors.toStdString();
    ASSERT_TRUE(ready) << "the lesson never got to its end: " << errors.toStdString();

    // What the lesson wrote is whole: the report with the pupils' names, their
    // answer and their durations, and the set-up with its table.
    QFile pdf(pdfPath(dir.path()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {pdf.fileName(), QStringLiteral("-")});
        ASSERT_TRUE(pdftotext.waitForFinished(30000));
        const QString report = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const QString& written :
             {QStringLiteral("Léa Martin"), kAnswer.trimmed(), kTenPeriods[2]})
            EXPECT_TRUE(report.contains(written)) << written.toStdString() << " not in\n"
                                                  << report.toStdString();
    }
    const setup::ReadSetup saved = setup::readSetupFile(setupPath(dir.path()), 11);
    ASSERT_EQ(saved.outcome, setup::LoadOutcome::Applied);
    EXPECT_EQ(cell(saved.saved, 1, 1), kTenPeriods[0]);
    EXPECT_EQ(saved.saved.formulas[2], QStringLiteral("C2 / 10"));

    // The next start offers the work, and « Récupérer » gives it back.
    ScriptedPlatform platform;
    platform.answers = {ui::Answer::Yes};
    std::unique_ptr<LessonApplication> program = startProgram(platform, dir.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !platform.messages.empty(); }));
    EXPECT_EQ(platform.messages.front().title, QStringLiteral("Travail non enregistré"));
    const Lesson& lesson = program->lesson();
    EXPECT_TRUE(lesson.exercisePath().endsWith(QStringLiteral("-LONGUEUR.E10")))
        << lesson.exercisePath().toStdString();
    EXPECT_TRUE(lesson.setup().running());
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(lesson.table().cellText(row, 1), kTenPeriods[row - 1]) << "row " << row;
        EXPECT_EQ(lesson.table().cellText(row, 2), cell(saved.saved, row, 2)) << "row " << row;
    }
    EXPECT_EQ(lesson.table().cellText(1, 2), QStringLiteral("0,897"));
    EXPECT_EQ(lesson.table().formula(2), saved.saved.formulas[2]);
    EXPECT_EQ(lesson.setupFile(), setupPath(dir.path()));
    EXPECT_EQ(lesson.pupils().names, QStringLiteral("Léa Martin"));
    EXPECT_TRUE(lesson.textModified());
    EXPECT_TRUE(program->window()
                    .findChild<QTextEdit*>(QStringLiteral("supertext"))
                    ->toPlainText()
                    .contains(kAnswer.trimmed()));
    QLocale::setDefault(QLocale::c());
}

}  // namespace

// The test program's main, which is also the pupil's program the test kills.
int main(int argc, char** argv) {
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && qstrcmp(argv[1], kPupilArgument) == 0) {
        QApplication app(argc, argv);
        return runPupilsLesson(QString::fromLocal8Bit(argv[2]));
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
