// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Exit code and both output streams of one run of the converter. Standard output stays raw bytes
// because it carries the converted document, and the error stream is decoded for its messages.
struct ToolRun {
    int exitCode;
    QByteArray out;
    QString err;
};

// Runs the tool found beside the running test binary and waits up to 60 seconds. A timeout is
// recorded as a failure, but whatever was collected is still returned so the later checks report
// on it.
ToolRun runTool(const QStringList& arguments) {
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/tavorin-rtf", arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// The fixture goes to HTML, and that HTML is fed back in to get RTF again, so both directions are
// checked in one pass.
TEST(RtfTool, ConvertsBothWaysWithPicturesInTheHtml) {
    const QString fixture = QStringLiteral(TAVORIN_RTF_FIXTURES "/lo-statement.rtf");
    const ToolRun html = runTool({"--to-html", fixture});
    ASSERT_EQ(html.exitCode, 0) << html.err.toStdString();
    const QString page = QString::fromUtf8(html.out);
    EXPECT_TRUE(page.contains(QStringLiteral("Énoncé"))) << html.out.constData();
    // Pictures must be embedded in the page as base64 PNG data, not left as separate files.
    EXPECT_TRUE(page.contains("data:image/png;base64,"));

    QTemporaryDir dir;
    QFile file(dir.filePath("page.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html.out);
    file.close();
    const ToolRun rtf = runTool({"--to-rtf", file.fileName(), "-o", dir.filePath("page.rtf")});
    ASSERT_EQ(rtf.exitCode, 0) << rtf.err.toStdString();
    QFile written(dir.filePath("page.rtf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray content = written.readAll();
    EXPECT_TRUE(content.startsWith("{\\rtf1"));
    // The same word checked in the HTML, written here with RTF's \'hh byte escapes for its two
    // accented letters.
    EXPECT_TRUE(content.contains("\\'c9nonc\\'e9"));
    EXPECT_TRUE(content.contains("\\pngblip"));
}

TEST(RtfTool, RefusesFilesItCannotReadWithAMessage) {
    QTemporaryDir dir;
    QFile text(dir.filePath("texte.rtf"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("pas du RTF");
    text.close();
    struct Case {
        QStringList arguments;
        QString message;
    };
    // Missing input, a text file that is not RTF, a missing HTML file, an unknown direction and an
    // -o with no path after it must each fail.
    const Case cases[] = {
        {{"--to-html", dir.filePath("absent.rtf")}, "lecture impossible"},
        {{"--to-html", text.fileName()}, "ce n'est pas un fichier au format RTF"},
        {{"--to-rtf", dir.filePath("absent.html")}, "lecture impossible"},
        {{"--to-pdf", text.fileName()}, "utilisation"},
        {{"--to-html", text.fileName(), "-o"}, "utilisation"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // A failure must leave standard output empty, so nothing partial can pass for a
        // conversion.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

}  // namespace
