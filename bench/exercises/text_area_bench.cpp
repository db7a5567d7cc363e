// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a pupil's text in the exercise text area: what the user waits for,
// from the file to a laid-out text, for texts of growing length; and how long
// a text far beyond the text area's bound takes to be refused.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include "lesson/TextFile.h"

namespace {

// A text-only RTF file of about `characters` characters: paragraphs of French
// sentences with some bold and italic runs, as a long pupil's text or a text
// pasted from elsewhere; `sentences` to a paragraph, 0 for one paragraph only.
QString writeText(const QTemporaryDir& dir, qint64 characters, qint64 sentences = 6) {
    const QByteArray sentence =
        "La p\\'eriode du pendule ne d\\'epend pas de la masse, {\\b mais} de la longueur "
        "{\\i L} et de l'intensit\\'e de la pesanteur g. ";
    const qint64 perSentence = 110;  // characters a sentence shows
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ";
    for (qint64 shown = 0, i = 0; shown < characters; shown += perSentence, ++i) {
        rtf += sentence;
        if (sentences > 0 && i % sentences == sentences - 1)
            rtf += "\\par\n";
    }
    rtf += "}";
    const QString path =
        dir.filePath(QStringLiteral("texte-%1-%2.rtf").arg(characters).arg(sentences));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(rtf);
    return path;
}

// The file read into the shown text area and laid out whole (the scroll bar's
// length needs the whole layout).
void BM_OpenTextInTheTextArea(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = writeText(dir, state.range(0), state.range(1));
    QTextEdit area;
    area.resize(361, 216);
    area.show();
    int characters = 0;
    for (auto _ : state) {
        const lesson::TextRead read =
            lesson::readTextFile(path, *area.document(), std::numeric_limits<int>::max());
        benchmark::DoNotOptimize(area.document()->documentLayout()->documentSize());
        characters = read.characters;
    }
    state.counters["characters"] = characters;
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_OpenTextInTheTextArea)
    ->ArgNames({"characters", "sentences_a_paragraph"})
    ->Args({250'000, 6})
    ->Args({500'000, 6})
    ->Args({1'000'000, 6})
    ->Args({2'000'000, 6})
    ->Args({100'000, 0})
    ->Args({250'000, 0})
    ->Args({500'000, 0})
    ->Args({1'000'000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A text far beyond the bound, refused: the time before the message shows.
void BM_RefuseATextTooLong(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = writeText(dir, state.range(0));
    QTextEdit area;
    area.resize(361, 216);
    area.show();
    for (auto _ : state) {
        const lesson::TextRead read = lesson::readTextFile(path, *area.document());
        if (read.status != lesson::TextReadStatus::TooLong)
            state.SkipWithError("the text was not refused");
    }
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_RefuseATextTooLong)
    ->Arg(600'000)
    ->Arg(2'100'000)
    ->Arg(16'000'000)
    ->Arg(50'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
