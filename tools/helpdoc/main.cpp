// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the sources of the help books: copies the pages and the help projects,
// filling each {{name}} with a number or a table computed by the pendulum model,
// and draws the pictures of the windows and of the scene.
//
//   tavorin-helpdoc SOURCE_FOLDER OUTPUT_FOLDER DATA_FOLDER
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>

#include "CourseFigures.h"
#include "WindowShots.h"

namespace {

bool fail(const QString& text) {
    std::fprintf(stderr, "tavorin-helpdoc: %s\n", qPrintable(text));
    return false;
}

// Copies one text file, filling its placeholders; an unknown one is an error.
bool fillFile(const QString& from, const QString& to, const QMap<QString, QString>& figures) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read ") + from);
    QString text = QString::fromUtf8(in.readAll());
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{(\\w+)\\}\\}"));
    QString out;
    qsizetype last = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        if (!figures.contains(name))
            return fail(from + QStringLiteral(": unknown placeholder ") + name);
        out += text.mid(last, match.capturedStart() - last) + figures.value(name);
        last = match.capturedEnd();
    }
    out += text.mid(last);
    // Qt's rich text takes the narrow no-break space (before ";", "?", "!") for
    // a blank that a line may break at; the no-break space keeps the sign on
    // its word.
    out.replace(QChar(0x202F), QChar(0x00A0));
    QFile file(to);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write ") + to);
    file.write(out.toUtf8());
    return true;
}

// A page under "en/" belongs to an English book: it takes the English figures.
bool isEnglishPage(const QString& relative) {
    return relative.startsWith(QStringLiteral("en/"));
}

bool copySources(const QString& source, const QString& output, const QMap<QString, QString>& french,
                 const QMap<QString, QString>& english) {
    const QStringList kinds = {QStringLiteral("html"), QStringLiteral("css"),
                               QStringLiteral("qhp")};
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        if (!kinds.contains(QFileInfo(from).suffix()))
            continue;
        const QString relative = QDir(source).relativeFilePath(from);
        const QString to = QDir(output).filePath(relative);
        QDir().mkpath(QFileInfo(to).path());
        if (!fillFile(from, to, isEnglishPage(relative) ? english : french))
            return false;
    }
    return true;
}

// Each book (a folder holding a help project, at any depth) gets its own copy
// of the style sheet and of the pictures, since a book holds only the files
// under its project.
bool shareWithBooks(const QString& output, const QStringList& pictures) {
    const QDir root(output);
    const QStringList files = QStringList(pictures) << QStringLiteral("style.css");
    QDirIterator it(output, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QDir folder(it.next());
        const QString book = root.relativeFilePath(folder.path());
        if (folder.entryList({QStringLiteral("*.qhp")}, QDir::Files).isEmpty())
            continue;
        folder.mkpath(QStringLiteral("images"));
        for (const QString& file : files) {
            QFile::remove(folder.filePath(file));
            if (!QFile::copy(root.filePath(file), folder.filePath(file)))
                return fail(QStringLiteral("cannot copy ") + file + QStringLiteral(" to ") + book);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The pictures show the windows as a French user sees them.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        fail(QStringLiteral("usage: tavorin-helpdoc SOURCE_FOLDER OUTPUT_FOLDER DATA_FOLDER"));
        return 2;
    }
    const QStringList pictures = drawWindowShots(args[3], args[2]);
    if (pictures.isEmpty()) {
        fail(QStringLiteral("no picture drawn"));
        return 1;
    }
    QMap<QString, QString> french = courseFigures(false);
    QMap<QString, QString> english = courseFigures(true);
    // The exercise chooser is shown only when the program has one to draw.
    const QString chooser = QStringLiteral("images/fichexo.png");
    const QString figure = QStringLiteral("<p class=\"figure\"><img src=\"%1\" alt=\"%2\"></p>\n");
    const bool drawn = pictures.contains(chooser);
    french[QStringLiteral("exerciseChooser")] =
        drawn ? figure.arg(chooser, QStringLiteral("La fenêtre de choix des exercices"))
              : QString();
    english[QStringLiteral("exerciseChooser")] =
        drawn ? figure.arg(chooser, QStringLiteral("The exercise chooser")) : QString();
    if (!copySources(args[1], args[2], french, english))
        return 1;
    return shareWithBooks(args[2], pictures) ? 0 : 1;
}
