// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a 20-page exercise statement with pictures and tables.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

namespace {

// The number of title sections that buildStatement writes; it also sets how many pictures and
// tables appear.
constexpr int kPages = 20;

// A diagram-like picture of 320 x 240 pixels: a gradient with a few shapes.
QImage picture(int seed) {
    QImage image(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The red channel moves 40 steps per seed, and % 256 keeps every channel in 0..255.
            // With seed 2, red starts at 80 on the left edge.
            image.setPixel(x, y, qRgb((x + seed * 40) % 256, (y * 2) % 256, 200));
        }
    }
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(20, 20, 300, 20);
    // The slanted line and the disc at its end move 5 pixels per seed, so no two pictures are
    // alike.
    painter.drawLine(160, 20, 100 + seed * 5, 200);
    painter.setBrush(Qt::red);
    painter.drawEllipse(QPointF(100 + seed * 5, 200), 20, 20);
    return image;
}

// About 20 pages: per page a title, seven paragraphs of some 90 words with
// bold, italic, coloured and superscript runs; a picture every other page and a
// table of measurements every fourth.
void buildStatement(QTextDocument& document) {
    // The default font and the plain format agree, so each run differs from plain text only by the
    // attribute set on it below.
    document.setDefaultFont(QFont("Arial", 12));
    QTextCursor cursor(&document);
    QTextCharFormat plain;
    plain.setFontFamilies({"Arial"});
    plain.setFontPointSize(12);
    QTextCharFormat title = plain;
    title.setFontPointSize(16);
    title.setFontWeight(QFont::Bold);
    title.setForeground(QColor(30, 60, 150));
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic = plain;
    italic.setFontItalic(true);
    QTextCharFormat superscript = plain;
    superscript.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    const QString words = QStringLiteral(
        "On écarte le pendule de sa position d'équilibre d'un angle de dix degrés puis on le "
        "lâche sans vitesse initiale ; la période des petites oscillations ne dépend pas de la "
        "masse suspendue. ");
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextBlockFormat body;
    body.setAlignment(Qt::AlignJustify);
    body.setBottomMargin(6);

    for (int page = 0; page < kPages; ++page) {
        // Each section opens with a new centred block in the title format.
        cursor.insertBlock(centred, title);
        cursor.insertText(QStringLiteral("Partie %1 : période du pendule").arg(page + 1), title);
        for (int p = 0; p < 7; ++p) {
            cursor.insertBlock(body, plain);
            cursor.insertText(words, plain);
            cursor.insertText(QStringLiteral("longueur ℓ"), italic);
            cursor.insertText(QStringLiteral(" et de l'intensité "), plain);
            cursor.insertText(QStringLiteral("g"), bold);
            cursor.insertText(QStringLiteral(" : T"), plain);
            cursor.insertText(QStringLiteral("2"), superscript);
            // Each paragraph carries the sentence three times, so seven paragraphs make up the
            // bulk of a section's text.
            cursor.insertText(QStringLiteral(" = 4π²ℓ/g. ") + words + words, plain);
        }
        if (page % 2 == 0) {
            const QString name = QStringLiteral("figure%1.png").arg(page);
            // The picture is stored as a document resource under its name, and the image format
            // refers to it only by that name. Pictures go on pages 0, 2, …, 18: ten in all.
            document.addResource(QTextDocument::ImageResource, QUrl(name), picture(page));
            QTextImageFormat image;
            image.setName(name);
            image.setWidth(320);
            image.setHeight(240);
            cursor.insertBlock(centred, plain);
            cursor.insertImage(image);
        }
        // Tables go on pages 0, 4, 8, 12 and 16: five tables of 5 × 4 cells. Each cell holds r ×
        // 0.25 + c with a decimal comma; r = 1, c = 2 gives "2,25".
        if (page % 4 == 0) {
            QTextTableFormat format;
            format.setBorder(1);
            QTextTable* table = cursor.insertTable(5, 4, format);
            for (int r = 0; r < 5; ++r) {
                for (int c = 0; c < 4; ++c) {
                    table->cellAt(r, c).firstCursorPosition().insertText(
                        QString::number(r * 0.25 + c, 'f', 2).replace('.', ','), plain);
                }
            }
            // insertTable leaves the cursor in the table's first cell. Moving to the end places
            // the next title after the table rather than inside it.
            cursor.movePosition(QTextCursor::End);
        }
    }
}

void BM_ReadStatement(benchmark::State& state) {
    QTextDocument source;
    buildStatement(source);
    // The RTF is written once, before the loop, so only reading is timed, each time into a new
    // empty document.
    const QByteArray rtf = writeRtf(source);
    for (auto _ : state) {
        QTextDocument document;
        benchmark::DoNotOptimize(readRtf(rtf, document));
    }
    // Counting bytes per iteration lets the benchmark report a read rate as well as a time.
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.counters["bytes"] = double(rtf.size());
}
BENCHMARK(BM_ReadStatement)->Unit(benchmark::kMillisecond);

// The usual save: a statement read from its file, its pictures kept as read.
void BM_WriteStatement(benchmark::State& state) {
    QTextDocument source;
    buildStatement(source);
    QTextDocument document;
    // Building and reading back the statement happens outside the timed loop.
    readRtf(writeRtf(source), document);
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray rtf = writeRtf(document);
        // The size kept is that of the last write; every iteration writes the same document.
        size = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_WriteStatement)->Unit(benchmark::kMillisecond);

// A statement made from HTML: every picture is encoded as PNG.
void BM_WriteStatementEncodingPictures(benchmark::State& state) {
    QTextDocument document;
    // Here the statement comes straight from buildStatement and is not read back from RTF, so its
    // pictures are the QImage resources added there.
    buildStatement(document);
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeRtf(document).data());
    }
}
BENCHMARK(BM_WriteStatementEncodingPictures)->Unit(benchmark::kMillisecond);

}  // namespace
