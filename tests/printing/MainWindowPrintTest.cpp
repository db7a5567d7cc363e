/*
 * Tests the main window's print button, Command10, together with the modal print window confimp
 * that it opens. The click does not return until that modal window closes, so each test first arms
 * a polling timer with whenConfimpShown, and the timer works the window from inside its modal
 * loop. The first test prints to a PDF file whose name the scripted platform supplies, and checks
 * where the window opened and what it showed. The second test cancels the window and checks that
 * no file was written.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "PdfPages.h"
#include "app/MainWindowFixture.h"
#include "printing/confimp.h"

namespace {

// Works the print window once "&Imprimer" has shown it modally.
void whenConfimpShown(QObject* owner, std::function<void(confimp&)> act) {
    // The timer is parented to owner, so it is destroyed with it. It has to be started before the
    // click because the click blocks until the modal window closes.
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, act] {
        // activeModalWidget holds no confimp until the window is shown, so the timer keeps firing
        // every 10 ms until then. It stops before act so that act runs only once.
        if (auto* window = qobject_cast<confimp*>(QApplication::activeModalWidget())) {
            timer->stop();
            act(*window);
        }
    });
    timer->start(10);
}

}  // namespace

TEST_F(MainWindowTest, WithoutPrintersTheProgramPrintsToAPdfFile) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed on this computer";
    EXPECT_EQ(window->printer().outputFormat(), QPrinter::PdfFormat);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("tavorin.pdf"));
    // This is the name the scripted platform answers when the program asks where to write the PDF.
    platform.fileNames = {file};
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Starting at -1 makes the checks fail if the print window never appeared.
    int top = -1;
    QString shownPrinter;
    whenConfimpShown(window.get(), [&](confimp& dialog) {
        top = dialog.y();
        shownPrinter = dialog.defaut->text();
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    });
    QTest::mouseClick(window->Command10, Qt::LeftButton);
    // The print window opens 20 pixels below the top of the main window.
    EXPECT_EQ(top, window->y() + 20);
    EXPECT_EQ(shownPrinter, QStringLiteral("Fichier PDF"));
    EXPECT_EQ(pdfPageCount(file), 1);
}

TEST_F(MainWindowTest, CancellingThePrintWindowPrintsNothing) {
    QTemporaryDir folder;
    window->printer().setOutputFormat(QPrinter::PdfFormat);
    window->printer().setOutputFileName(folder.filePath(QStringLiteral("rien.pdf")));
    whenConfimpShown(window.get(),
                     [](confimp& dialog) { QTest::mouseClick(dialog.Command3, Qt::LeftButton); });
    QTest::mouseClick(window->Command10, Qt::LeftButton);
    EXPECT_EQ(pdfPageCount(folder.filePath(QStringLiteral("rien.pdf"))), -1);
}
