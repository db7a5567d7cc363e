// SPDX-License-Identifier: GPL-3.0-or-later
// "&Aide", "&Voir le cours" and F1 in the main window, and the help window itself.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QListView>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "Controls.h"
#include "ScriptedPlatform.h"
#include "app/LessonApplication.h"
#include "app/MainWindow.h"
#include "app/StatusLine.h"
#include "help/HelpFiles.h"
#include "help/HelpWindow.h"

namespace {

// What the main window's modal hook was asked to show.
struct Shown {
    // count counts every modal dialog. page, title and ready are filled only when that dialog is a
    // HelpWindow, so they stay empty for any other dialog.
    int count = 0;
    QUrl page;
    QString title;
    bool ready = false;
};

// Replaces platform.onModal and captures shown by reference, so shown must outlive any later modal
// call. The window's state is read at the moment it is shown modally.
void recordHelp(ScriptedPlatform& platform, Shown& shown) {
    platform.onModal = [&shown](QDialog& dialog) {
        ++shown.count;
        if (auto* help = qobject_cast<HelpWindow*>(&dialog)) {
            shown.ready = help->isReady();
            shown.page = help->currentPage();
            shown.title = help->currentTitle();
        }
    };
}

// A program folder with the place photographs and, as asked, a help book.
class ProgramFolder {
  public:
    // Copies the three place photographs from the test binary's folder into a fresh temporary
    // folder. A failed copy is ignored, and no help book is there unless write adds one.
    ProgramFolder() {
        const QDir bin(QCoreApplication::applicationDirPath());
        for (const char* name : {"terre.jpg", "lune.jpg", "mars.jpg"})
            QFile::copy(bin.filePath(QLatin1String(name)), folder.filePath(QLatin1String(name)));
    }
    // Neither the open nor the write is checked; a failure only leaves the file missing or short.
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QString path() const { return folder.path(); }

    // QTemporaryDir removes the folder and everything written into it when the ProgramFolder is
    // destroyed.
    QTemporaryDir folder;
};

}  // namespace

TEST(HelpCommands, EachCommandOpensItsBookOnItsFirstPage) {
    ScriptedPlatform platform;
    LessonApplication program(platform);
    MainWindow& window = program.window();
    Shown shown;
    recordHelp(platform, shown);

    struct Case {
        const char* name;
        std::function<void()> command;
        const char* page;
        const char* title;
    };
    // The buttons are found by object name, Command7 for "Aide" and Command9 for "Voir le cours".
    const Case cases[] = {
        {"Aide", [&] { window.findChild<QToolButton*>("Command7")->click(); }, "index.html",
         "Aide de Tavorin"},
        {"Voir le cours", [&] { window.findChild<QToolButton*>("Command9")->click(); },
         "cours.html", "Le pendule simple"},
        {"F1",
         [&] {
             // F1 reaches the window only once it is active, hence show, activate and wait. An
             // ASSERT inside the lambda returns from the lambda only, so the checks after
             // c.command() still run and report too.
             window.show();
             window.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
             QTest::keyClick(&window, Qt::Key_F1);
         },
         "index.html", "Aide de Tavorin"},
    };
    for (const Case& c : cases) {
        // Resetting shown for each case makes count and the recorded page belong to this command
        // alone.
        shown = {};
        c.command();
        EXPECT_EQ(shown.count, 1) << c.name;
        EXPECT_TRUE(shown.ready) << c.name;
        EXPECT_EQ(shown.page.fileName(), QLatin1String(c.page)) << c.name;
        EXPECT_EQ(shown.title, QString::fromUtf8(c.title)) << c.name;
    }
    // Across all three commands no message box was asked for.
    EXPECT_TRUE(platform.messages.empty());
}

TEST(HelpCommands, MissingOrDamagedBookIsNamedAndNothingElseHappens) {
    ProgramFolder folder;
    // Only a damaged course is written; the guide is simply absent, so the two clicks meet the two
    // different problems.
    folder.write(QStringLiteral("Voirlecours.qch"), "not a help book");
    ScriptedPlatform platform;
    LessonApplication program(platform, LessonApplication::Options{folder.path()});
    MainWindow& window = program.window();
    Shown shown;
    recordHelp(platform, shown);
    // The status line is read before the clicks, to show later that neither failure changed it.
    const QString info = window.statusLine().text();

    window.findChild<QToolButton*>("Command7")->click();
    window.findChild<QToolButton*>("Command9")->click();

    EXPECT_EQ(shown.count, 0);
    // One message per click, in click order: the first names the missing guide, the second the
    // unreadable course.
    ASSERT_EQ(platform.messages.size(), 2u);
    const QString guide = help::filePath(folder.path(), help::Book::UserGuide);
    const QString course = help::filePath(folder.path(), help::Book::Course);
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Warning);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Aide"));
    EXPECT_TRUE(platform.messages[0].text.contains(guide));
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("introuvable")));
    EXPECT_TRUE(platform.messages[1].text.contains(course));
    EXPECT_TRUE(platform.messages[1].text.contains(QStringLiteral("ne peut pas être lu")));
    // A broken book does not make the program ask to end.
    EXPECT_TRUE(platform.endRequests.empty());
    EXPECT_EQ(window.statusLine().text(), info);
}

TEST(HelpWindow, SearchFindsThePagesAndLinksMoveBackAndForth) {
    ScriptedPlatform platform;
    QPrinter printer;
    const QString course =
        help::filePath(QCoreApplication::applicationDirPath(), help::Book::Course);
    HelpWindow window(course, help::homePage(help::Book::Course), printer, platform);
    ASSERT_TRUE(window.isReady());

    // The spy exists before search is called, so a searchFinished sent during the call is still
    // counted; the search gets up to 20 s.
    QSignalSpy searched(&window, &HelpWindow::searchFinished);
    window.search(QStringLiteral("période"));
    ASSERT_TRUE(searched.wait(20000));
    QStringList names;
    for (const QUrl& url : window.foundPages())
        names.append(url.fileName());
    EXPECT_TRUE(names.contains(QStringLiteral("cours-petites-oscillations.html")))
        << names.join(' ').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("cours-mesure.html")))
        << names.join(' ').toStdString();

    // Moving from the home page cours.html to another page gives the history a step back, so the
    // back button must be enabled.
    window.showPage(window.pageUrl(QStringLiteral("cours-astres.html")));
    EXPECT_EQ(window.currentTitle(), QStringLiteral("Sur la Lune et sur Mars"));
    EXPECT_TRUE(control<QToolButton>(window, "backButton")->isEnabled());
    control<QToolButton>(window, "backButton")->click();
    EXPECT_EQ(window.currentPage().fileName(), QStringLiteral("cours.html"));
    // The page's picture comes out of the book.
    const QVariant picture =
        control<HelpBrowser>(window, "page")
            ->loadResource(QTextDocument::ImageResource,
                           window.pageUrl(QStringLiteral("images/scene-30.png")));
    // The browser loads the picture from the book's qthelp address; a null image means it is not
    // in the book.
    EXPECT_FALSE(picture.value<QImage>().isNull());
    // After going back, forward must be enabled and must return to cours-astres.html.
    EXPECT_TRUE(control<QToolButton>(window, "forwardButton")->isEnabled());
    control<QToolButton>(window, "forwardButton")->click();
    EXPECT_EQ(window.currentPage().fileName(), QStringLiteral("cours-astres.html"));
}

TEST(HelpWindow, IndexInFrenchOrderAndContentsOpenOnOneClick) {
    ScriptedPlatform platform;
    QPrinter printer;
    const QString guide =
        help::filePath(QCoreApplication::applicationDirPath(), help::Book::UserGuide);
    HelpWindow window(guide, help::homePage(help::Book::UserGuide), printer, platform);
    ASSERT_TRUE(window.isReady());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Accents weigh only between words alike otherwise, as in a French dictionary.
    const QAbstractItemModel* index = control<QListView>(window, "indexList")->model();
    // The index fills asynchronously; the test waits up to 20 s for more than 20 keywords.
    ASSERT_TRUE(QTest::qWaitFor([&] { return index->rowCount() > 20; }, 20000));
    QStringList keywords;
    for (int row = 0; row < index->rowCount(); ++row)
        keywords.append(index->index(row, 0).data().toString());
    const std::pair<const char*, const char*> inOrder[] = {
        {"Définir (angle)", "Degrés, radians"},
        {"Lâcher", "Lieu (Terre, Lune, Mars)"},
        {"Masse", "Mât"},
        {"Mât", "Mémoire"},
    };
    // By code point é (U+00E9) sorts after g, which would put "Degrés" before "Définir". With é
    // weighed as e, "def" < "deg" puts "Définir" first, which is what the first pair demands.
    for (const auto& [first, second] : inOrder) {
        const qsizetype before = keywords.indexOf(QString::fromUtf8(first));
        const qsizetype after = keywords.indexOf(QString::fromUtf8(second));
        // before ≥ 0 proves the first keyword exists. A missing second keyword gives -1 and fails
        // EXPECT_LT.
        EXPECT_GE(before, 0) << first;
        EXPECT_LT(before, after) << first << " / " << second;
    }

    // One click on a title in the contents opens its page.
    auto* contents =
        qobject_cast<QHelpContentWidget*>(control<QTabWidget>(window, "tabs")->widget(0));
    ASSERT_NE(contents, nullptr);
    auto* model = qobject_cast<QHelpContentModel*>(contents->model());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount() > 0; }, 20000));
    // The first top-level item is the home entry, and its first child is the chapter clicked
    // below.
    const QModelIndex home = model->index(0, 0);
    ASSERT_GT(model->rowCount(home), 0);
    const QModelIndex chapter = model->index(0, 0, home);
    const QUrl page = model->contentItemAt(chapter)->url();
    // The chapter must differ from the current page, or the click would prove nothing.
    ASSERT_NE(page, window.currentPage());
    // Scrolling first puts the chapter's visualRect inside the viewport, so the click lands on it.
    contents->scrollTo(chapter);
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                      contents->visualRect(chapter).center());
    EXPECT_EQ(window.currentPage(), page);
}

TEST(HelpWindow, PrintsThePageOnlyWhenThePrinterIsChosen) {
    ScriptedPlatform platform;
    QTemporaryDir folder;
    QPrinter printer;
    // Prints to a PDF file in a temporary folder, so no real printer is used and the result can be
    // measured.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("page.pdf")));
    const QString guide =
        help::filePath(QCoreApplication::applicationDirPath(), help::Book::UserGuide);
    HelpWindow window(guide, help::homePage(help::Book::UserGuide), printer, platform);
    ASSERT_TRUE(window.isReady());

    // The two answers go to the two clicks in turn: the first declines and must leave no file, the
    // second accepts.
    platform.printerAnswers = {false, true};
    control<QToolButton>(window, "printButton")->click();
    EXPECT_FALSE(QFile::exists(printer.outputFileName()));
    control<QToolButton>(window, "printButton")->click();
    // More than 1000 bytes shows that a page was rendered, not merely that an empty file was
    // created.
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 1000);
}
