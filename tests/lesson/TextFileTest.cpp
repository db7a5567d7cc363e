// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdint>
#include <utility>
#include <vector>

#include "lesson/TextFile.h"
#include "rtf/RtfReader.h"

namespace {

using lesson::TextReadStatus;

// The bound counts characters, not bytes: a picture weighs nothing, and the
// area is left as it was whenever a text is refused.
TEST(TextFile, ReadsAWholeTextOrLeavesTheDocumentAsItWas) {
    QTemporaryDir dir;
    // Writes each case's bytes into the temporary directory and returns the path for readTextFile;
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
    // void.
    const auto file = [&dir](const char* name, const QByteArray& bytes) {
        QFile out(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    };
    // A photograph of hundreds of kilobytes: one character of the text.
    QImage photo(200, 200, QImage::Format_RGB32);
    // Pixels come from a fixed-seed recurrence, so the PNG barely compresses and the picture stays
    // large.
    std::uint32_t noise = 1;
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            photo.setPixel(x, y, noise >> 8);
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(photo.save(&buffer, "PNG"));
    // Hex encoding doubles the PNG's size, and the RTF picture group holding it still counts as a
    // single character of text.
    const QByteArray picture = "{\\pict\\pngblip\\picw200\\pich200 " + png.toHex() + "}";
    // Over 100000 bytes against a bound of 10 characters, so a byte-based limit would refuse this
    // file.
    ASSERT_GT(picture.size(), 100000);
    // Characters are the count the reader reports: the exact one, or the quick estimate for the
    // far-beyond file.
    struct Case {
        const char* name;
        QString path;
        TextReadStatus status;
        int characters;
    } cases[] = {
        {"at the bound", file("juste.rtf", "{\\rtf1 0123456789}"), TextReadStatus::Ok, 10},
        {"one beyond", file("long.rtf", "{\\rtf1 0123456789A}"), TextReadStatus::TooLong, 11},
        {"large picture, short text", file("photo.rtf", "{\\rtf1 abc" + picture + "}"),
         TextReadStatus::Ok, 4},
        {"far beyond: refused on a quick look at the file",
         file("roman.rtf", "{\\rtf1 " + QByteArray(60, 'a') + "}"), TextReadStatus::TooLong, 61},
        {"not rich text", file("texte.rtf", "0123"), TextReadStatus::CannotRead, 0},
        {"missing", dir.filePath("absent.rtf"), TextReadStatus::CannotRead, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        document.setPlainText(QStringLiteral("avant"));
        // The bound is 10 characters for every case.
        const lesson::TextRead read = lesson::readTextFile(c.path, document, 10);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.characters, c.characters);
        // Only the far-beyond case, at 61 characters, is expected to report an approximate count.
        EXPECT_EQ(read.approximate, c.characters > 40);
        // A refused or unreadable file must leave the earlier "avant" text in place, and an
        // accepted one must replace it.
        if (c.status != TextReadStatus::Ok)
            EXPECT_EQ(document.toPlainText(), QStringLiteral("avant"));
        else
            EXPECT_NE(document.toPlainText(), QStringLiteral("avant"));
    }
}

// The quick count must stay above the true one (a text it lets through is
// never too long) and near it (a text it refuses is really too long), for
// files as office programs write them.
TEST(TextFile, TheQuickCountStaysCloseAboveTheTrueOne) {
    QDir fixtures(QStringLiteral(TAVORIN_RTF_FIXTURES));
    std::vector<std::pair<QString, QByteArray>> texts;
    for (const QString& name : fixtures.entryList({QStringLiteral("*.rtf")})) {
        QFile in(fixtures.filePath(name));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        texts.emplace_back(name, in.readAll());
    }
    // Guards against an empty fixtures directory making the loop below check nothing.
    ASSERT_FALSE(texts.empty());
    texts.emplace_back(QStringLiteral("escapes and Unicode"),
                       QByteArray("{\\rtf1\\ansi\\uc1 p\\'e9riode \\u8776? 2\\~s\\par "
                                  "{\\*\\themedata 0123456789abcdef0123456789abcdef}"
                                  "{\\pict\\pngblip\\bin4 }}}}}fin}"));
    for (const auto& [name, bytes] : texts) {
        SCOPED_TRACE(name.toStdString());
        QTextDocument document;
        ASSERT_TRUE(readRtf(bytes, document));
        // QTextDocument counts a final paragraph separator, removed here to get the characters
        // shown.
        const qint64 shown = document.characterCount() - 1;
        const qint64 estimate = lesson::estimateTextCharacters(bytes);
        EXPECT_GE(estimate, shown);
        // Allows the estimate up to four times the true count plus 20 before it is called too far
        // above.
        EXPECT_LE(estimate, 4 * shown + 20);
    }
}

TEST(TextFile, TheRefusalSaysHowLongTheTextIs) {
    // French formatting groups thousands with a narrow no-break space, as the expected sentence
    // shows.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(lesson::tooLongText(2500000, true, 1000000),
              QStringLiteral("Ce texte est trop long pour la fenêtre exercice\u00A0: il compte "
                             "environ 2\u202F500\u202F000 caractères, et elle n'en affiche pas "
                             "plus de 1\u202F000\u202F000 sans se bloquer. Rien n'a été "
                             "modifié."));
    // With only a count given, the sentence states that count directly, with no "environ" before
    // it.
    EXPECT_TRUE(lesson::tooLongText(500001).contains(QStringLiteral("il compte 500\u202F001")));
    // Restores the C locale so later tests do not inherit French formatting.
    QLocale::setDefault(QLocale::c());
}

}  // namespace
