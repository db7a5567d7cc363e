// SPDX-License-Identifier: GPL-3.0-or-later
// Where a user's files go once the program is installed, and the files a file
// manager hands to it at start.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <memory>

#include "Controls.h"
#include "ScriptedPlatform.h"
#include "app/LessonApplication.h"
#include "app/MainWindow.h"
#include "exercises/ExerciseChooserWindow.h"
#include "exercises/ExerciseCommands.h"
#include "setup/FileBrowser.h"
#include "setup/OpenWindow.h"
#include "setup/SaveWindow.h"

namespace {

// Reads the whole file; a file that cannot be opened reads as an empty array instead of failing
// the test here.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An installed program: a read-only data folder holding the photographs and
// the getting-started exercise; the user's documents folder and settings file,
// all in a scratch folder, never in the real home.
class UserFilesTest : public ::testing::Test {
  protected:
    // Both folders are made first because the copies below and every later path depend on them; a
    // failed copy stops the test with the file's name.
    void SetUp() override {
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("data")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("documents")));
        const QDir built(QCoreApplication::applicationDirPath());
        // The six files are taken from beside the test executable, where the build puts them.
        for (const char* name : {"terre.jpg", "lune.jpg", "mars.jpg", "TAVORIN.PEM",
                                 "prise-en-main-enonce.rtf", "prise-en-main-depart.P07"})
            ASSERT_TRUE(QFile::copy(built.filePath(QLatin1String(name)), data(name))) << name;
        // Write permission is removed only after the copies, which would fail in a read-only
        // folder; from here on any write into data fails at the file system too, not only in the
        // program's own checks.
        QFile::setPermissions(data(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        // The settings live in an INI file inside the scratch folder, so no run reads or changes
        // the real user's settings.
        settings = std::make_unique<QSettings>(root.filePath(QStringLiteral("settings.ini")),
                                               QSettings::IniFormat);
    }
    // Owner write is given back so that the temporary folder can delete data's contents when the
    // fixture is destroyed.
    void TearDown() override {
        QFile::setPermissions(data(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // With no name this is the data folder itself; with a name, the path of that file inside it,
    // whether it exists or not.
    QString data(const char* name = nullptr) const {
        const QString folder = root.filePath(QStringLiteral("data"));
        return name ? QDir(folder).filePath(QLatin1String(name)) : folder;
    }
    // An empty name gives the documents folder itself.
    QString documents(const QString& name = {}) const {
        const QString folder = root.filePath(QStringLiteral("documents"));
        return name.isEmpty() ? folder : QDir(folder).filePath(name);
    }
    // Each call builds a new program over the same platform and the same settings object, so a
    // second call stands for the next run. The fixture keeps ownership of the settings; the
    // program gets only the raw pointer.
    std::unique_ptr<LessonApplication> program() {
        LessonApplication::Options options;
        options.dataDirectory = data();
        options.documentsFolder = documents();
        options.settings = settings.get();
        return std::make_unique<LessonApplication>(platform, options);
    }

    // Declared first, so it is destroyed last, after the settings that write their file into it.
    QTemporaryDir root;
    std::unique_ptr<QSettings> settings;
    // The tests script it through fileNames and read what it recorded in messages and
    // fileDialogFolders.
    ScriptedPlatform platform;
};

TEST_F(UserFilesTest, SavesGoToTheDocumentsNeverIntoTheDataFolder) {
    auto app = program();
    MainWindow* window = &app->window();
    const QString shipped = data("prise-en-main-depart.P07");
    const QByteArray shippedBytes = bytesOf(shipped);
    // Loads the getting-started exercise, whose set-up is the read-only copy in data.
    control<QAction>(*window, "optionexo/PRISENMAIN")->trigger();
    // The exercise's set-up is not the pupil's file: no name is offered for it.
    ASSERT_EQ(app->lesson().setupFile(), QString());

    // The save starts in the user's "Tavorin" folder, made for the first save.
    const QString own = documents(QStringLiteral("Tavorin"));
    // The folder does not exist yet; opening the save window is what creates it, as checked just
    // below.
    EXPECT_FALSE(QFileInfo::exists(own));
    {
        auto save = app->setupCommands().saveWindow(window);
        EXPECT_EQ(control<FileBrowser>(*save, "files")->directory(), own);
        EXPECT_TRUE(QFileInfo(own).isDir());
        EXPECT_EQ(control<QLineEdit>(*save, "Text1")->text(), QString());
        control<QLineEdit>(*save, "Text1")->setText(QStringLiteral("prise-en-main-depart"));
        control<QPushButton>(*save, "Command1")->click();
        EXPECT_EQ(save->result(), QDialog::Accepted);
    }
    // An accepted save says nothing.
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app->lesson().setupFile(), QDir(own).filePath("prise-en-main-depart.P07"));
    EXPECT_TRUE(QFileInfo::exists(app->lesson().setupFile()));

    // A name typed into the data folder is refused, as a text saved there.
    {
        auto save = app->setupCommands().saveWindow(window);
        // The full path of the shipped set-up, typed as the name, is refused and the window stays
        // rejected.
        control<QLineEdit>(*save, "Text1")->setText(shipped);
        control<QPushButton>(*save, "Command1")->click();
        EXPECT_EQ(save->result(), QDialog::Rejected);
    }
    // The text save's file dialog is scripted to answer with a path inside data. Together with the
    // refused set-up save above, this gives the two messages checked next, in that order.
    platform.fileNames = {data("copie.rtf")};
    control<QAction>(*window, "optionexo/savetexte")->trigger();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Enregistrement impossible"));
    EXPECT_EQ(platform.messages[1].title, QStringLiteral("Erreur d'écriture."));
    for (const auto& message : platform.messages)
        EXPECT_EQ(message.text, setup::dataFolderRefusal());
    // The shipped set-up is byte for byte what it was before both refusals.
    EXPECT_EQ(bytesOf(shipped), shippedBytes);
    EXPECT_FALSE(QFileInfo::exists(data("copie.rtf")));
    // Only the text save went through the platform's file dialog; the set-up save window uses its
    // own file browser and adds no entry here.
    EXPECT_EQ(platform.fileDialogFolders, std::vector<QString>{own});

    // Opening an exercise still starts among the program's exercises.
    ExerciseChooserWindow chooser(app->exerciseCommands(), *window);
    EXPECT_EQ(control<FileBrowser>(chooser, "files")->directory(), data());
}

// The last folder used is where the next run starts, for set-ups and texts.
TEST_F(UserFilesTest, TheLastFolderUsedIsKeptBetweenRuns) {
    // A folder of the user's own, other than Tavorin, made before the first run.
    const QString lessons = documents(QStringLiteral("Cours de physique"));
    ASSERT_TRUE(QDir().mkpath(lessons));
    {
        auto app = program();
        platform.fileNames = {QDir(lessons).filePath(QStringLiteral("réponse.rtf"))};
        control<QAction>(app->window(), "optionexo/savetexte")->trigger();
        ASSERT_TRUE(platform.messages.empty());
        // Nothing was remembered yet, so the first text save starts in Tavorin.
        EXPECT_EQ(platform.fileDialogFolders.back(), documents(QStringLiteral("Tavorin")));
    }
    // Writes the first run's choice to the INI file before the second run reads it.
    settings->sync();
    auto app = program();
    MainWindow* window = &app->window();
    {
        auto save = app->setupCommands().saveWindow(window);
        EXPECT_EQ(control<FileBrowser>(*save, "files")->directory(), lessons);
    }
    {
        auto open = app->setupCommands().openWindow(window);
        EXPECT_EQ(control<FileBrowser>(*open, "files")->directory(), lessons);
    }
    platform.fileNames = {QDir(lessons).filePath(QStringLiteral("réponse.rtf"))};
    control<QAction>(*window, "optionexo/opentexte")->trigger();
    EXPECT_EQ(platform.fileDialogFolders.back(), lessons);
    EXPECT_EQ(window->findChild<QLineEdit*>("fich")->text(),
              QStringLiteral("Texte: ") + QDir(lessons).filePath(QStringLiteral("réponse.rtf")));

    // A folder that is gone, or the data folder, gives way to the user's own.
    settings->setValue(QStringLiteral("files/lastFolder"), data());
    auto save = app->setupCommands().saveWindow(window);
    EXPECT_EQ(control<FileBrowser>(*save, "files")->directory(),
              documents(QStringLiteral("Tavorin")));
}

// "tavorin FILE" opens a set-up or an exercise, as a double click in the file
// manager does; anything else is said.
TEST_F(UserFilesTest, AFileNamedAtStartOpens) {
    const QDir built(QCoreApplication::applicationDirPath());
    const QString lessons = documents(QStringLiteral("cours"));
    ASSERT_TRUE(QDir().mkpath(lessons));
    for (const char* name : {"01-MASSE.E10", "masse-enonce.rtf", "masse-depart.P07",
                             "masse-correction.rtf", "masse-correction.P07"})
        ASSERT_TRUE(QFile::copy(built.filePath(QLatin1String(name)),
                                QDir(lessons).filePath(QLatin1String(name))));
    // The same set-up, but with a lower-case extension, to check that the extension is matched
    // whatever its case.
    ASSERT_TRUE(QFile::copy(built.filePath(QStringLiteral("masse-depart.P07")),
                            QDir(lessons).filePath(QStringLiteral("minuscule.p07"))));
    // An empty file with an extension the program does not open.
    QFile notes(QDir(lessons).filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();

    struct Case {
        const char* name;
        QString file;
        // An empty title means the file must open with no message.
        QString message;  // the title of the message, none when the file opens
    } cases[] = {
        {"set-up", QDir(lessons).filePath(QStringLiteral("masse-depart.P07")), {}},
        {"set-up, small letters", QDir(lessons).filePath(QStringLiteral("minuscule.p07")), {}},
        {"exercise", QDir(lessons).filePath(QStringLiteral("01-MASSE.E10")), {}},
        {"missing", QDir(lessons).filePath(QStringLiteral("absent.P07")),
         QStringLiteral("Fichier absent")},
        {"another kind of file", notes.fileName(), QStringLiteral("Fichier non reconnu")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no messages and its own program, so nothing from one case carries
        // into the next.
        platform.messages.clear();
        auto app = program();
        MainWindow* window = &app->window();
        app->openFile(c.file);
        // Exactly one message, naming the file, and the title stays bare because nothing was
        // loaded.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(platform.titles(), QStringList{c.message});
            EXPECT_TRUE(platform.messages[0].text.contains(c.file));
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavorin"));
            continue;
        }
        EXPECT_TRUE(platform.messages.empty()) << platform.titles().join(u'|').toStdString();
        // The extension check is case-sensitive, so minuscule.p07 takes the set-up branch below.
        if (c.file.endsWith(QStringLiteral(".E10"))) {
            // An exercise fills the file field and leaves the pupil's text editable, with no
            // set-up file name.
            EXPECT_EQ(window->findChild<QLineEdit*>("fich")->text(), c.file);
            EXPECT_TRUE(app->lesson().exercise().exerciseHasCorrection);
            EXPECT_FALSE(window->findChild<QTextEdit*>("supertext")->isReadOnly());
            EXPECT_EQ(app->lesson().setupFile(), QString());
        } else {
            // A set-up becomes the lesson's file, and its path follows "Tavorin - " in the window
            // title.
            EXPECT_EQ(app->lesson().setupFile(), c.file);
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavorin - ") + c.file);
        }
    }
}

}  // namespace
