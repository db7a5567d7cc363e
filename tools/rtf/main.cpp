// SPDX-License-Identifier: GPL-3.0-or-later
// tavorin-rtf --to-html IN.rtf [-o OUT]   writes the rich text of IN.rtf as HTML
// tavorin-rtf --to-rtf IN.html [-o OUT]   writes the HTML page IN.html as rich text
// Without -o the result goes to standard output. The program's exercise texts
// are kept as HTML in the repository and turned into RTF at build time.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <cstdio>

#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "tavorin-rtf: %s\n", qPrintable(message));
    return 1;
}

// Gives every picture of the document a data: address, so that the HTML carries them.
void embedPictures(QTextDocument& document) {
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid() || format.name().startsWith(QLatin1String("data:"))) {
                continue;
            }
            const QImage image =
                document.resource(QTextDocument::ImageResource, QUrl(format.name()))
                    .value<QImage>();
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            format.setName(QStringLiteral("data:image/png;base64,") +
                           QString::fromLatin1(png.toBase64()));
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

bool writeOutput(const QString& path, const QByteArray& data) {
    if (path.isEmpty()) {
        return std::fwrite(data.constData(), 1, size_t(data.size()), stdout) ==
                   size_t(data.size()) &&
               std::fflush(stdout) == 0;
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

}  // namespace

int main(int argc, char** argv) {
    // Runs at build time without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString usage = QStringLiteral(
        "utilisation : tavorin-rtf --to-html ENTREE.rtf [-o SORTIE.html]\n"
        "              tavorin-rtf --to-rtf ENTREE.html [-o SORTIE.rtf]");
    if ((args.size() != 3 && args.size() != 5) || (args.size() == 5 && args[3] != "-o")) {
        return fail(usage);
    }
    const QString mode = args[1];
    const QString input = args[2];
    const QString output = args.size() == 5 ? args[4] : QString();

    QTextDocument document;
    QByteArray result;
    if (mode == "--to-html") {
        switch (readRtfFile(input, document)) {
            case RtfReadStatus::CannotOpen:
                return fail(input +
                            QStringLiteral(
                                " : lecture impossible (fichier absent, illisible ou trop grand)"));
            case RtfReadStatus::NotRichText:
                return fail(input + QStringLiteral(" : ce n'est pas un fichier au format RTF"));
            case RtfReadStatus::Ok:
                break;
        }
        embedPictures(document);
        result = document.toHtml().toUtf8();
    } else if (mode == "--to-rtf") {
        QFile file(input);
        if (!file.open(QIODevice::ReadOnly)) {
            return fail(
                input +
                QStringLiteral(" : lecture impossible (fichier absent, illisible ou trop grand)"));
        }
        const QByteArray html = file.readAll();
        QStringDecoder decoder = QStringDecoder::decoderForHtml(html);
        if (!decoder.isValid()) {
            decoder = QStringDecoder(QStringDecoder::Utf8);
        }
        // Pictures are found relative to the page; unstyled text is in Arial 12 points.
        document.setBaseUrl(
            QUrl::fromLocalFile(QFileInfo(input).absoluteDir().absolutePath() + '/'));
        document.setDefaultFont(QFont(QStringLiteral("Arial"), 12));
        document.setHtml(decoder.decode(html));
        result = writeRtf(document);
    } else {
        return fail(usage);
    }
    if (!writeOutput(output, result)) {
        return fail((output.isEmpty() ? QStringLiteral("la sortie standard") : output) +
                    QStringLiteral(" : écriture impossible"));
    }
    return 0;
}
