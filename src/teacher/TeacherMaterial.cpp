// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacher/TeacherMaterial.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include "files/PdfFile.h"
#include "lesson/TextFile.h"

namespace teacher {

namespace {

// Returns the full paths of the plain files in folder that match pattern, sorted by name; a
// missing folder gives an empty list.
QStringList filesOf(const QString& folder, const QString& pattern) {
    const QDir dir(folder);
    QStringList paths;
    for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

// Returns the first block that is not blank, trimmed; an empty document gives an empty string.
QString firstLine(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text().trimmed();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

// Each file is read in full only to get its title. A file that cannot be read or has no title is
// still listed, titled by its name without the last suffix: 10-PLANETE-X.rtf gives 10-PLANETE-X.
std::vector<MaterialDocument> listed(const QString& folder, const QString& pattern,
                                     QString (*titleOf)(const QTextDocument&)) {
    std::vector<MaterialDocument> documents;
    for (const QString& path : filesOf(folder, pattern)) {
        QTextDocument document;
        QString title = readMaterial(path, document) ? titleOf(document) : QString();
        if (title.isEmpty())
            title = QFileInfo(path).completeBaseName();
        documents.push_back({title, path});
    }
    return documents;
}

// The document title that Qt takes from the page's <title>.
QString htmlTitle(const QTextDocument& document) {
    return document.metaInformation(QTextDocument::DocumentTitle).trimmed();
}

}  // namespace

std::vector<MaterialDocument> listSheets(const QString& folder) {
    return listed(folder, QStringLiteral("*.html"), htmlTitle);
}

std::vector<MaterialDocument> listCorrections(const QString& folder) {
    return listed(folder, QStringLiteral("*.rtf"), firstLine);
}

bool readMaterial(const QString& path, QTextDocument& document) {
    // The suffix decides, ignoring case: .rtf and .RTF go to the lesson text reader, and anything
    // else is read as HTML.
    if (QFileInfo(path).suffix().compare(u"rtf", Qt::CaseInsensitive) == 0)
        return lesson::readTextFile(path, document).status == lesson::TextReadStatus::Ok;
    QFile file(path);
    // If the file cannot be opened, the function returns before the document is touched.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Pictures of a page are found beside it.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath() + u'/'));
    // For a resource path the base is a qrc URL instead: :/professeur/fiches/x.html gives
    // qrc:/professeur/fiches/.
    if (path.startsWith(u':'))
        document.setBaseUrl(QUrl(QStringLiteral("qrc") + QFileInfo(path).absolutePath() + u'/'));
    // The base URL is set before the HTML so that relative pictures resolve against it; the file's
    // bytes are taken as UTF-8.
    document.setHtml(QString::fromUtf8(file.readAll()));
    return true;
}

bool writeDocumentPdf(const QString& path, const QTextDocument& document, const QString& title) {
    return writePdfFile(path, title, [&document](QPdfWriter& writer) {
        // A4 portrait with 20 mm margins on every side.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        // print() lays out a copy of the document for the page.
        document.print(&writer);
        return true;
    });
}

}  // namespace teacher
