// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "Controls.h"
#include "SetupFixtures.h"
#include "app/MainWindowFixture.h"
#include "pendulum/ParameterPanel.h"
#include "setup/FileBrowser.h"
#include "setup/OpenWindow.h"
#include "setup/SaveWindow.h"
#include "setup/SetupMessages.h"
#include "ui/ClickableLabel.h"
#include "ui/UpDown.h"

namespace {

// A main window, a scratch directory that is also the current directory.
class SetupWindowTest : public MainWindowTest {
  protected:
    // The scratch directory becomes the current one because the file windows browse from and
    // change the current directory (see the currentPath checks). TearDown restores the previous
    // one so later tests are unaffected.
    void SetUp() override {
        MainWindowTest::SetUp();
        previousDirectory = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override {
        QDir::setCurrent(previousDirectory);
        MainWindowTest::TearDown();
    }

    // Absolute path inside the scratch directory, the form the commands store as the setup file
    // and show in the window title.
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // Checks the recorded messages in order, by title and text, then clears them so the next call
    // sees only new ones. On a count mismatch, every recorded title is printed to help diagnose.
    void expectMessages(const std::vector<std::pair<QString, QString>>& expected) {
        ASSERT_EQ(platform.messages.size(), expected.size())
            << platform.titles().join(" | ").toStdString();
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(platform.messages[i].title, expected[i].first);
            EXPECT_EQ(platform.messages[i].text, expected[i].second);
        }
        platform.messages.clear();
    }

    // A lesson that differs from the defaults everywhere: tall mast, place 2, mass 5, 345 cm, a
    // negative release angle, and a 101-row table with text in the first and last rows, a formula
    // and a number format.
    void setUpLesson() {
        app->lesson().setup().changeMast(true);
        app->lesson().setup().changePlace(2);
        app->lesson().setup().changeMass(5);
        app->lesson().setup().changeLength(345);
        app->lesson().setup().releaseAt(-0.4363323);
        app->lesson().table().setRowCount(101);
        app->lesson().table().setCellText(0, 0, QStringLiteral("Période"));
        app->lesson().table().setCellText(1, 0, QStringLiteral("1,25"));
        app->lesson().table().setCellText(100, 4, QStringLiteral("-3,5E-07"));
        app->lesson().table().setFormula(1, QStringLiteral("2*PI*RAC(C1/9,8)"));
        app->lesson().table().setNumberFormat(QStringLiteral("########0.00"));
    }

    // Moves the mast, place, mass, length and table away from setUpLesson's values, so a reopen
    // can only pass if the file restores them.
    void changeEverything() {
        app->lesson().setup().changeMast(false);
        app->lesson().setup().changePlace(0);
        app->lesson().setup().changeMass(1);
        app->lesson().setup().changeLength(40);
        app->lesson().table().resetTable();
        app->lesson().table().setNumberFormat({});
    }

    QTemporaryDir dir;
    QString previousDirectory;
};

// Titles of the messages raised when a save fails and when a read fails.
const QString kSaveTitle = QStringLiteral("Enregistrement impossible");
const QString kReadTitle = QStringLiteral("Erreur lors du chargement du fichier");

}  // namespace

TEST_F(SetupWindowTest, ATitleTheFileCannotHoldIsNamedAndNothingIsWritten) {
    // A first save with the default lesson gives a valid file whose bytes must survive the refused
    // save below.
    ASSERT_TRUE(app->setupCommands().save(path("lecon.P07"), window));
    const QByteArray before = fileBytes(path("lecon.P07"));
    // "ℓ" is a character the file cannot hold, so the save must refuse it before writing anything.
    app->lesson().table().setCellText(0, 3, QStringLiteral("ℓ (m)"));
    platform.messages.clear();
    EXPECT_FALSE(app->setupCommands().save(path("lecon.P07"), window));
    // Exactly one message, and it carries the warning icon.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Warning);
    expectMessages(
        {{kSaveTitle,
          QStringLiteral("Le texte \"ℓ (m)\" (titre de la colonne C4) contient le "
                         "caractère \"ℓ\", qu'un fichier de configuration ne peut pas "
                         "contenir. Rien n'a été enregistré\u00a0: corrigez ce texte, puis "
                         "enregistrez de nouveau.")}});
    EXPECT_EQ(fileBytes(path("lecon.P07")), before);
}

TEST_F(SetupWindowTest, ALessonSavedAndReopenedComesBackWhole) {
    setUpLesson();
    ASSERT_TRUE(app->setupCommands().save(path("lecon.P07"), window));
    EXPECT_EQ(window->windowTitle(), "Tavorin - " + path("lecon.P07"));
    // Changing the values and clearing the file name makes every check below depend on what the
    // open reads.
    changeEverything();
    app->lesson().setSetupFile({});

    // The open is expected to raise no message, which expectMessages({}) confirms.
    app->setupCommands().open(path("lecon.P07"), window, lesson::SetupSource::PupilFile);
    expectMessages({});
    EXPECT_TRUE(control<QRadioButton>(*window, "Picparam/Option2")->isChecked());
    EXPECT_EQ(control<QComboBox>(*window, "Picparam/Combo1")->currentIndex(), 2);
    EXPECT_EQ(control<QLabel>(*window, "Picparam/Labmasse")->text(), QStringLiteral("10 kg"));
    EXPECT_EQ(control<LengthField>(*window, "Picparam/Labelong")->text(), QStringLiteral("3,45 m"));
    // The file holds place index 2, which gives this gravity after the reopen.
    EXPECT_FLOAT_EQ(app->lesson().setup().pendulum().gravity, 3.71f);
    EXPECT_TRUE(app->lesson().setup().pendulum().running);
    EXPECT_EQ(app->lesson().setup().pendulum().releaseAngle, -0.4363323);
    EXPECT_EQ(app->lesson().table().rowCount(), 101);
    EXPECT_EQ(app->lesson().table().cellText(0, 0), QStringLiteral("Période"));
    EXPECT_EQ(app->lesson().table().cellText(100, 4), QStringLiteral("-3,5E-07"));
    EXPECT_EQ(app->lesson().table().formula(1), QStringLiteral("2*PI*RAC(C1/9,8)"));
    EXPECT_EQ(app->lesson().table().numberFormat(), QStringLiteral("########0.00"));
    // The title names the reopened file again after the name was cleared before the open.
    EXPECT_EQ(window->windowTitle(), "Tavorin - " + path("lecon.P07"));
}

TEST_F(SetupWindowTest, TheMastComesFirstSoTheLengthFitsIt) {
    // savedSetup captures the current lesson, still at its defaults, so the file holds the short
    // mast and 150 cm.
    SavedSetup shortMast = savedSetup(app->lesson().setup(), app->lesson().table());
    ASSERT_TRUE(writeSetupFile(path("court.P07"), shortMast));
    // The window starts on the tall mast at 350 cm, above the short mast's maximum of 180 checked
    // below. The file's short mast and 150 cm must both still land.
    app->lesson().setup().changeMast(true);
    app->lesson().setup().changeLength(350);

    app->setupCommands().open(path("court.P07"), window, lesson::SetupSource::PupilFile);
    expectMessages({});
    EXPECT_FALSE(control<QRadioButton>(*window, "Picparam/Option2")->isChecked());
    EXPECT_EQ(app->lesson().setup().lengthCm(), 150);
    EXPECT_EQ(control<QScrollBar>(*window, "Picparam/updown2")->maximum(), 180);
    EXPECT_FALSE(app->lesson().setup().pendulum().running);
}

// A file cut by a full USB key, or holding a value the controls refuse, leaves
// the lesson as it was and says why in one message.
TEST_F(SetupWindowTest, ACutOrRefusedFileChangesNothingAndSaysWhy) {
    setUpLesson();
    ASSERT_TRUE(app->setupCommands().save(path("lecon.P07"), window));
    // Offsets below are multiples of 128, so each record is 128 bytes. This lesson fills 518
    // records, while the default lesson fills 68 in the save tests.
    const QByteArray whole = fileBytes(path("lecon.P07"));
    ASSERT_EQ(whole.size(), 518 * 128);
    const int beforeFirstCell = 7 + 5;  // the settings and the titles; "1,25" follows
    // Two cuts (three bytes into the record holding "1,25", and after 512 whole records) and one
    // complete file whose 350 cm does not fit its short mast. Each must name its cause in one
    // message.
    struct Case {
        const char* name;
        QByteArray bytes;
        QString title;
        QString text;
    } cases[] = {
        {"cut inside a record", whole.left(beforeFirstCell * 128 + 3), kReadTitle,
         setup::incompleteFileText(beforeFirstCell, 518)},
        {"cut on a record boundary", whole.left(512 * 128), kReadTitle,
         setup::incompleteFileText(512, 518)},
        {"350 cm on the short mast",
         recordBytes(QStringList{"TAVORIN", "OPT1", " 1", " 4", " 350", " .5", " 2"} +
                     QStringList(5 * 2 + 6)),
         kReadTitle, QStringLiteral("Lecture impossible sur disque")},
    };
    // The state before each open differs from the saved lesson (tall mast, 300 cm, an edited cell,
    // a formula, a format), so any partial apply would show in the checks.
    changeEverything();
    app->lesson().setup().changeMast(true);
    app->lesson().setup().changeLength(300);
    app->lesson().table().setCellText(1, 1, QStringLiteral("7"));
    app->lesson().table().setFormula(0, QStringLiteral("C2*2"));
    app->lesson().table().setNumberFormat(QStringLiteral("0.000"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(putFile(path("coupe.P07"), c.bytes));
        // Cleared on each round so that a bare window title proves the failed open took no file
        // name.
        app->lesson().setSetupFile({});
        // open returns false for every refused file.
        EXPECT_FALSE(
            app->setupCommands().open(path("coupe.P07"), window, lesson::SetupSource::PupilFile));
        expectMessages({{c.title, c.text}});
        EXPECT_TRUE(control<QRadioButton>(*window, "Picparam/Option2")->isChecked());
        EXPECT_EQ(control<QComboBox>(*window, "Picparam/Combo1")->currentIndex(), 0);
        EXPECT_EQ(app->lesson().setup().lengthCm(), 300);
        // 11 rows is the size resetTable leaves, the same limit the failed-save test's "beyond row
        // 11" relies on.
        EXPECT_EQ(app->lesson().table().rowCount(), 11);
        EXPECT_EQ(app->lesson().table().cellText(0, 0), QStringLiteral("C1"));
        EXPECT_EQ(app->lesson().table().cellText(1, 1), QStringLiteral("7"));
        EXPECT_EQ(app->lesson().table().formula(0), QStringLiteral("C2*2"));
        EXPECT_EQ(app->lesson().table().numberFormat(), QStringLiteral("0.000"));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavorin"));
    }
}

TEST_F(SetupWindowTest, AFileOfAnotherProgramAppliesNothing) {
    ASSERT_TRUE(putFile(path("texte.P07"), "Bonjour,\r\nceci n'est pas un tavorin.\r\n"));
    // The tall mast set here must survive the refused open, which the Option2 check confirms.
    app->lesson().setup().changeMast(true);
    app->setupCommands().open(path("texte.P07"), window, lesson::SetupSource::PupilFile);
    expectMessages({{QStringLiteral("Fichier non valide"),
                     QStringLiteral("Ce fichier ne correspond pas à cette application")}});
    EXPECT_EQ(platform.messages.size(), 0u);
    EXPECT_TRUE(control<QRadioButton>(*window, "Picparam/Option2")->isChecked());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavorin"));
}

TEST_F(SetupWindowTest, TheSaveWindowBuildsTheNameAndSaves) {
    // Typed names are trimmed, cut at their first dot and given ".P07"; non-ASCII letters are
    // kept. A name with nothing left before the dot, or no name at all, is refused.
    struct Case {
        const char* typed;
        QString saved;  // empty: no name left
    } cases[] = {
        {"  essai.ter.P07 ", path("essai.P07")},
        {"Période", path("Période.P07")},
        {".P07", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        app->lesson().setSetupFile({});
        auto save = app->setupCommands().saveWindow(window);
        // Points the browser at the scratch directory so a bare name is saved there.
        control<FileBrowser>(*save, "files")->setDirectory(dir.path());
        control<QLineEdit>(*save, "Text1")->setText(QString::fromUtf8(c.typed));
        control<QPushButton>(*save, "Command1")->click();
        // An empty expected path marks the refused names, which leave the dialog rejected.
        if (c.saved.isEmpty()) {
            expectMessages({{kSaveTitle, QStringLiteral("Il faut donner un nom au fichier!")}});
            EXPECT_EQ(save->result(), QDialog::Rejected);
            continue;
        }
        expectMessages({});
        EXPECT_EQ(save->result(), QDialog::Accepted) << c.typed;
        // After saving, the field shows the full path that was written.
        EXPECT_EQ(control<QLineEdit>(*save, "Text1")->text(), c.saved);
        EXPECT_EQ(app->lesson().setupFile(), c.saved);
        EXPECT_EQ(window->windowTitle(), "Tavorin - " + c.saved);
        // A default lesson fills 68 records of 128 bytes.
        EXPECT_EQ(fileBytes(c.saved).size(), 68 * 128);
    }
}

TEST_F(SetupWindowTest, OverwritingAsksFirstAndNoWritesNothing) {
    ASSERT_TRUE(putFile(path("essai.P07"), "old"));
    // Naming the existing file as the lesson's file fills the save window's field with it.
    app->lesson().setSetupFile(path("essai.P07"));
    {
        auto save = app->setupCommands().saveWindow(window);
        EXPECT_EQ(control<QLineEdit>(*save, "Text1")->text(), path("essai.P07"));
        // The queued answer replies to the overwrite question. No must leave "old" in place, the
        // dialog rejected and the title unchanged.
        platform.answers.push_back(ui::Answer::No);
        control<QPushButton>(*save, "Command1")->click();
        expectMessages({{QStringLiteral("Ce fichier existe déjà!"),
                         QStringLiteral("Ecraser le fichier existant?")}});
        EXPECT_EQ(fileBytes(path("essai.P07")), QByteArray("old"));
        EXPECT_EQ(save->result(), QDialog::Rejected);
        EXPECT_EQ(window->windowTitle(), "Tavorin - " + path("essai.P07"));
    }
    auto save = app->setupCommands().saveWindow(window);
    platform.answers.push_back(ui::Answer::Yes);
    control<QPushButton>(*save, "Command1")->click();
    // With Yes, the overwrite question is the only message, and the file is replaced by a full
    // save.
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(fileBytes(path("essai.P07")).size(), 68 * 128);
    EXPECT_EQ(save->result(), QDialog::Accepted);
}

TEST_F(SetupWindowTest, AFailedSaveKeepsTheOldFileAndTheWindowOpen) {
    const QString name = path("essai.P07");
    ASSERT_TRUE(app->setupCommands().save(name, window));
    const QByteArray before = fileBytes(name);
    app->lesson().setSetupFile(name);
    app->lesson().table().setCellText(60, 2, QString(127, u'7'));  // beyond row 11: dropped
    app->lesson().table().setRowCount(80);
    // After the table grows to 80 rows, row 60 keeps 127 characters, one over the 126 allowed, so
    // the save must refuse it.
    app->lesson().table().setCellText(60, 2, QString(127, u'7'));

    auto save = app->setupCommands().saveWindow(window);
    platform.answers.push_back(ui::Answer::Yes);
    control<QPushButton>(*save, "Command1")->click();
    platform.messages.erase(platform.messages.begin());  // the overwrite question
    expectMessages(
        {{kSaveTitle,
          QStringLiteral("Le texte \"7777777777777777777777777777777777777777…\" "
                         "(cellule de la ligne 60 de C3) est trop long pour un fichier "
                         "de configuration (126 caractères au plus). Rien n'a été "
                         "enregistré\u00a0: corrigez ce texte, puis enregistrez de nouveau.")}});
    // The refusal comes before any write, so the earlier file survives byte for byte.
    EXPECT_EQ(fileBytes(name), before);
    EXPECT_EQ(save->result(), QDialog::Rejected);
    EXPECT_EQ(window->windowTitle(), "Tavorin - " + name);
    // No override cursor is left set once the failed save returns.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SetupWindowTest, TheSaveWindowKeepsTheBareNameInANewDirectoryAndSavesOnDoubleClick) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cours")));
    app->lesson().setSetupFile(path("essai.P07"));
    auto save = app->setupCommands().saveWindow(window);
    save->show();
    // The save and open windows both appear 20 pixels right of and below the main window.
    EXPECT_EQ(save->pos(), window->pos() + QPoint(20, 20));
    control<FileBrowser>(*save, "files")->setDirectory(path("cours"));
    // Changing directory keeps only the bare file name in the field, so the save goes into the new
    // directory.
    EXPECT_EQ(control<QLineEdit>(*save, "Text1")->text(), QStringLiteral("essai.P07"));
    control<QPushButton>(*save, "Command1")->click();
    EXPECT_EQ(app->lesson().setupFile(), path("cours/essai.P07"));
    // Saving makes the browsed directory the current one.
    EXPECT_EQ(QDir::currentPath(), path("cours"));

    auto again = app->setupCommands().saveWindow(window);
    again->show();
    control<FileBrowser>(*again, "files")->setDirectory(path("cours"));
    // The directory holds only the file saved just before, so the list has one entry.
    QListWidget* files = control<QListWidget>(*again, "files/File1");
    ASSERT_EQ(files->count(), 1);
    // With the field emptied, the single click must fill it from the list, and the double click
    // then saves without the button.
    control<QLineEdit>(*again, "Text1")->clear();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(files->item(0)).center());
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {},
                       files->visualItemRect(files->item(0)).center());
    expectMessages({{QStringLiteral("Ce fichier existe déjà!"),
                     QStringLiteral("Ecraser le fichier existant?")}});
    // The double click asks before overwriting and, after the default answer, accepts the dialog.
    EXPECT_EQ(again->result(), QDialog::Accepted);
}

TEST_F(SetupWindowTest, TheOpenWindowReadsTheClickedFile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cours")));
    app->lesson().setup().changeMast(true);
    ASSERT_TRUE(app->setupCommands().save(path("cours/lecon.P07"), window));
    // A file without the .P07 extension sits beside the lesson and must be left out of the list,
    // which holds one entry.
    ASSERT_TRUE(putFile(path("cours/notes.txt"), "x"));
    app->lesson().setup().changeMast(false);
    app->lesson().setSetupFile({});

    auto open = app->setupCommands().openWindow(window);
    open->show();
    EXPECT_EQ(open->pos(), window->pos() + QPoint(20, 20));
    EXPECT_TRUE(control<QLineEdit>(*open, "ficharge")->text().isEmpty());
    control<QPushButton>(*open, "Command1")->click();  // an empty name does nothing
    expectMessages({});
    EXPECT_TRUE(open->isVisible());

    control<FileBrowser>(*open, "files")->setDirectory(path("cours"));
    QListWidget* files = control<QListWidget>(*open, "files/File1");
    ASSERT_EQ(files->count(), 1);
    const QPoint item = files->visualItemRect(files->item(0)).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, item);
    // A click fills the field with the full path and makes the browsed directory current.
    EXPECT_EQ(control<QLineEdit>(*open, "ficharge")->text(), path("cours/lecon.P07"));
    EXPECT_EQ(QDir::currentPath(), path("cours"));
    control<QPushButton>(*open, "Command1")->click();
    expectMessages({});
    EXPECT_EQ(open->result(), QDialog::Accepted);
    // Accepting applies the file, so the tall mast saved earlier is back.
    EXPECT_TRUE(control<QRadioButton>(*window, "Picparam/Option2")->isChecked());
    EXPECT_EQ(app->lesson().setupFile(), path("cours/lecon.P07"));
    EXPECT_EQ(window->windowTitle(), "Tavorin - " + path("cours/lecon.P07"));
}

TEST_F(SetupWindowTest, TheOpenWindowStaysOpenOnANameThatIsNoFile) {
    auto open = app->setupCommands().openWindow(window);
    open->show();
    // A missing file and a directory get the same message, and the window stays open for another
    // try.
    for (const QString& name : {path("absent.P07"), dir.path()}) {
        control<QLineEdit>(*open, "ficharge")->setText(name);
        control<QPushButton>(*open, "Command1")->click();
        expectMessages({{QStringLiteral("impossible d'ouvrir ce fichier"),
                         QStringLiteral("Nom de fichier incorrect ou chemin non valide")}});
        EXPECT_TRUE(open->isVisible());
        // A refused name must not become the lesson's setup file.
        EXPECT_EQ(app->lesson().setupFile(), QString()) << "a name that is no file names nothing";
    }
}

TEST_F(SetupWindowTest, TheCommandButtonsOpenTheWindows) {
    QStringList titles, names;
    // The hook records the title and object name of each modal dialog, in the order the buttons
    // open them.
    platform.onModal = [&](QDialog& dialog) {
        titles << dialog.windowTitle();
        names << dialog.objectName();
    };
    // Command2 opens the open window and Command11 opens the save window, as the expected lists
    // show.
    window->findChild<QToolButton*>("Command2")->click();
    window->findChild<QToolButton*>("Command11")->click();
    EXPECT_EQ(titles, (QStringList{"Ouvrir une configuration", "Enregistrer les paramètres."}));
    EXPECT_EQ(names, (QStringList{"ouvrir", "enregistrer"}));
}
