// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

// The fixtures lo-*.rtf were written by LibreOffice Writer 7.4 from the HTML
// pages beside them:
//   soffice --headless --infilter="HTML (StarWriter)" --convert-to rtf lo-x.html

namespace {

// Directory of the fixture files, taken from the string macro TAVORIN_RTF_FIXTURES.
const QString kFixtures = QStringLiteral(TAVORIN_RTF_FIXTURES);

// QList::value returns font.family() when families() is empty, so fonts set either way report a
// name.
QString familyOf(const QFont& font) {
    return font.families().value(0, font.family());
}

// One line per paragraph and per run of characters formatted alike, with every
// property the reader and writer carry, so that two documents compare as lists.
QStringList describe(const QTextDocument& document) {
    // Formatting is spelled out property by property, so two documents built differently can still
    // be compared as lists of strings, and a diff shows which property changed.
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat f = block.blockFormat();
        QString where;
        // A paragraph inside a table also records its cell and the table's size, so a change in
        // table shape shows up on the line of every cell.
        if (QTextTable* table = QTextCursor(block).currentTable()) {
            const QTextTableCell cell = table->cellAt(block.position());
            where = QStringLiteral(" cell %1,%2 of %3x%4")
                        .arg(cell.row())
                        .arg(cell.column())
                        .arg(table->rows())
                        .arg(table->columns());
        }
        // resolve() fills whatever the paragraph mark leaves unset from the document's default
        // font, so a mark with no explicit size reads as the default, 12 pt in buildEveryFeature.
        const QFont mark = block.charFormat().font().resolve(document.defaultFont());
        lines << QStringLiteral("block align=%1 margins=%2,%3,%4,%5,%6 line=%7/%8 mark=%9pt%10")
                     .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
                     .arg(f.leftMargin())
                     .arg(f.rightMargin())
                     .arg(f.textIndent())
                     .arg(f.topMargin())
                     .arg(f.bottomMargin())
                     .arg(f.lineHeight())
                     .arg(f.lineHeightType())
                     .arg(mark.pointSizeF())
                     .arg(where);
        QString previous;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat c = fragment.charFormat();
            QString description;
            if (c.isImageFormat()) {
                const QTextImageFormat image = c.toImageFormat();
                // The pixels come from the document's resource under the image's name, while the
                // shown size comes from the format, so a picture scaled on the page reports both.
                const QImage pixels =
                    document.resource(QTextDocument::ImageResource, QUrl(image.name()))
                        .value<QImage>();
                description = QStringLiteral("image %1x%2 shown %3x%4 colour %5")
                                  .arg(pixels.width())
                                  .arg(pixels.height())
                                  .arg(image.width())
                                  .arg(image.height())
                                  .arg(QColor(pixels.pixel(1, 1)).name());
            } else {
                const QFont font = c.font().resolve(document.defaultFont());
                description = QStringLiteral("%1 %2pt%3%4%5%6 underline=%7 valign=%8 fg=%9 bg=%10")
                                  .arg(familyOf(font))
                                  .arg(font.pointSizeF())
                                  .arg(font.bold() ? " bold" : "")
                                  .arg(font.italic() ? " italic" : "")
                                  .arg(font.strikeOut() ? " strike" : "")
                                  .arg(c.fontUnderline() ? " underlined" : "")
                                  .arg(c.underlineStyle())
                                  .arg(c.verticalAlignment())
                                  .arg(c.hasProperty(QTextFormat::ForegroundBrush)
                                           ? c.foreground().color().name()
                                           : "auto")
                                  .arg(c.hasProperty(QTextFormat::BackgroundBrush)
                                           ? c.background().color().name()
                                           : "none");
            }
            // Fragments that describe alike are merged into the previous line. A document split
            // into more fragments, for example by the reader, then still matches one built in a
            // single run.
            if (description == previous) {
                lines.last() += fragment.text();
            } else {
                lines << "  [" + description + "] " + fragment.text();
                previous = description;
            }
        }
    }
    return lines;
}

// Format giving only a family and a point size, the base that every styled run in
// buildEveryFeature changes.
QTextCharFormat charFormat(const QString& family, double points) {
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    return f;
}

// A statement using every feature the writer keeps.
void buildEveryFeature(QTextDocument& document) {
    // The default font is what describe() resolves against, so it must match the plain format for
    // unset properties to compare equal after the round trip.
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 12));
    QTextCursor cursor(&document);
    const QTextCharFormat plain = charFormat("Arial", 12);

    QTextBlockFormat first;
    first.setAlignment(Qt::AlignHCenter);
    first.setLeftMargin(48);
    first.setRightMargin(24);
    // A negative first-line indent gives a hanging first line, which checks that the writer keeps
    // the sign.
    first.setTextIndent(-12);
    first.setTopMargin(8);
    first.setBottomMargin(16);
    cursor.setBlockFormat(first);
    cursor.insertText(QStringLiteral("Énoncé n°1 : "), plain);
    // Writes text in plain changed by one setter, followed by a plain space, so each style stands
    // in its own run between two plain ones.
    auto styled = [&](const QString& text, auto change) {
        QTextCharFormat f = plain;
        change(f);
        cursor.insertText(text, f);
        cursor.insertText(QStringLiteral(" "), plain);
    };
    styled("gras", [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
    styled("italique", [](QTextCharFormat& f) { f.setFontItalic(true); });
    styled("souligné", [](QTextCharFormat& f) { f.setFontUnderline(true); });
    styled("pointillé", [](QTextCharFormat& f) { f.setUnderlineStyle(QTextCharFormat::DotLine); });
    styled("barré", [](QTextCharFormat& f) { f.setFontStrikeOut(true); });
    styled("rouge", [](QTextCharFormat& f) { f.setForeground(QColor(200, 0, 0)); });
    styled("surligné", [](QTextCharFormat& f) { f.setBackground(QColor(255, 255, 0)); });
    styled("Courier 9", [](QTextCharFormat& f) {
        f.setFontFamilies({QStringLiteral("Liberation Mono")});
        f.setFontPointSize(9);
    });
    cursor.insertText(QStringLiteral("x"), plain);
    styled("2",
           [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
    cursor.insertText(QStringLiteral("H"), plain);
    styled("2",
           [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); });
    // The tab and line separator stay inside the paragraph. The rest covers the no-break space,
    // typographic marks, characters outside the code page, a character outside the BMP that needs
    // a surrogate pair, and the three characters RTF escapes.
    cursor.insertText(QStringLiteral("a\tb") + QChar::LineSeparator +
                          QStringLiteral("c\u00A0d € – — « » ’ “ ” • Ω 角 😀 \\{} œ Ÿ"),
                      plain);

    QTextBlockFormat second;
    second.setAlignment(Qt::AlignRight);
    // A 150 % proportional line height is described as line=150/1 by describe().
    second.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    cursor.insertBlock(second, plain);
    cursor.insertText(QStringLiteral("À droite, interligne 1,5."), plain);

    // An empty paragraph carries its size only in its mark, so the describe() line mark=20pt is
    // the only thing that checks it.
    cursor.insertBlock(QTextBlockFormat(), charFormat("Arial", 20));  // an empty 20 pt line

    QImage red(30, 20, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    // The 30x20 picture is shown at 60x40, so a round trip that kept only the pixel size would be
    // caught.
    document.addResource(QTextDocument::ImageResource, QUrl("rouge.png"), red);
    QTextImageFormat image;
    image.setName(QStringLiteral("rouge.png"));
    image.setWidth(60);
    image.setHeight(40);
    cursor.insertBlock(QTextBlockFormat(), plain);
    cursor.insertText(QStringLiteral("Figure : "), plain);
    cursor.insertImage(image);

    QTextTableFormat tableFormat;
    tableFormat.setBorder(1);
    tableFormat.setCellPadding(4);
    tableFormat.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100),
                                           QTextLength(QTextLength::FixedLength, 150),
                                           QTextLength(QTextLength::FixedLength, 80)});
    // Fixed column widths of 100, 150 and 80 are checked again by KeepsPageBreaksAndTableShape.
    QTextTable* table = cursor.insertTable(2, 3, tableFormat);
    const QStringList cells = {"ℓ (m)", "0,50", "1,00", "T (s)", "1,42", ""};
    for (int i = 0; i < 6; ++i) {
        // Index i fills row i / 3 and column i % 3; for example, i = 4 writes "1,42" into cell
        // (1,1).
        QTextCursor cell = table->cellAt(i / 3, i % 3).firstCursorPosition();
        // Setting the cell's mark format as well keeps the mark size equal to the text's, so
        // describe() gives the same mark=12pt after reading.
        cell.setBlockCharFormat(plain);
        cell.insertText(cells[i], plain);
    }
    // The last cell, left empty in the loop, gets a bold line and a plain second paragraph, so one
    // cell holds two paragraphs.
    QTextCursor twoLines = table->cellAt(1, 2).firstCursorPosition();
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    twoLines.insertText(QStringLiteral("haut"), bold);
    twoLines.insertBlock(QTextBlockFormat(), plain);
    twoLines.insertText(QStringLiteral("bas"), plain);

    // Moving to the end places the cursor in the paragraph that follows the table, which takes the
    // page break and justification.
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat last;
    last.setAlignment(Qt::AlignJustify);
    last.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(last);
    cursor.setBlockCharFormat(plain);
    cursor.insertText(QStringLiteral("Après le tableau, justifié."), plain);
}

// The paragraphs' text as stored, one per line (toPlainText() would turn
// no-break spaces into spaces and line breaks into new lines).
QString blockTexts(const QTextDocument& document) {
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    return lines.join('\n');
}

// A failed read is reported with the file's first 80 bytes but does not stop the test, and the
// text read so far is still returned.
QString readText(const QByteArray& rtf) {
    QTextDocument document;
    EXPECT_TRUE(readRtf(rtf, document)) << rtf.left(80).constData();
    return blockTexts(document);
}

// The run that holds text, described like describe() does.
QTextCharFormat formatOf(const QTextDocument& document, const QString& text) {
    // A text that is not found is reported, naming the text.
    const QTextCursor found = document.find(text);
    EXPECT_FALSE(found.isNull()) << qPrintable(text);
    QTextCursor at(found);
    // A cursor's charFormat() is the format of the character just before it, so one step past the
    // start of the match gives the format of the match's first character.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

TEST(RtfRoundTrip, KeepsTextFormattingPicturesAndTables) {
    QTextDocument original;
    buildEveryFeature(original);
    const QByteArray rtf = writeRtf(original);
    QTextDocument back;
    ASSERT_TRUE(readRtf(rtf, back));
    // The file is printed on failure so the faulty RTF can be read next to the diff.
    EXPECT_EQ(describe(back), describe(original)) << rtf.constData();

    // Writing what was read gives the same file again.
    EXPECT_EQ(writeRtf(back).toStdString(), rtf.toStdString());
}

TEST(RtfRoundTrip, KeepsPageBreaksAndTableShape) {
    QTextDocument original;
    buildEveryFeature(original);
    QTextDocument back;
    ASSERT_TRUE(readRtf(writeRtf(original), back));
    // The page break policy is a set of flags, so the test checks only that AlwaysBefore is among
    // them.
    EXPECT_TRUE(back.lastBlock().blockFormat().pageBreakPolicy() &
                QTextFormat::PageBreak_AlwaysBefore);
    QTextTable* table = QTextCursor(back.findBlock(back.find("0,50").position())).currentTable();
    ASSERT_NE(table, nullptr);
    const QTextTableFormat format = table->format();
    EXPECT_EQ(format.border(), 1);
    EXPECT_EQ(format.cellPadding(), 4);
    ASSERT_EQ(format.columnWidthConstraints().size(), 3);
    // rawValue() gives the width without its length type; 150 is the width of the middle column.
    EXPECT_EQ(format.columnWidthConstraints()[1].rawValue(), 150);
}

TEST(RtfFile, WritesThroughATemporaryFileAndReadsBack) {
    QTemporaryDir dir;
    QTextDocument original;
    buildEveryFeature(original);
    const QString path = dir.filePath("texte.rtf");
    ASSERT_TRUE(writeRtfFile(path, original));
    QTextDocument back;
    EXPECT_EQ(readRtfFile(path, back), RtfReadStatus::Ok);
    EXPECT_EQ(back.toPlainText(), original.toPlainText());
    // Writing into a directory that does not exist fails with false rather than creating the
    // directory.
    EXPECT_FALSE(writeRtfFile(dir.filePath("absent/texte.rtf"), original));
}

TEST(RtfFile, ReportsMissingFilesAndFilesThatAreNotRichText) {
    QTemporaryDir dir;
    QFile text(dir.filePath("notes.rtf"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Bonjour, ceci est du texte brut.\r\n");
    text.close();

    QTextDocument document;
    // The document is filled first so the last check can show that failed reads leave it as it
    // was.
    document.setPlainText(QStringLiteral("contenu précédent"));
    EXPECT_EQ(readRtfFile(dir.filePath("absent.rtf"), document), RtfReadStatus::CannotOpen);
    // A file that opens but does not start as RTF is told apart from one that cannot be opened.
    EXPECT_EQ(readRtfFile(text.fileName(), document), RtfReadStatus::NotRichText);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("contenu précédent"));
}

TEST(RtfReader, ReadsLibreOfficeStatement) {
    QTextDocument document;
    ASSERT_EQ(readRtfFile(kFixtures + "/lo-statement.rtf", document), RtfReadStatus::Ok);
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("Énoncé : le pendule simple oscille rouge à côté, T0 et x2.\n")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Centré « guillemets » – tiret — fin")));

    EXPECT_EQ(familyOf(formatOf(document, "pendule").font()), "Liberation Serif");
    EXPECT_EQ(formatOf(document, "pendule").fontPointSize(), 12);
    EXPECT_TRUE(formatOf(document, "pendule").font().bold());
    EXPECT_TRUE(formatOf(document, "simple").fontItalic());
    EXPECT_TRUE(formatOf(document, "oscille").fontUnderline());
    EXPECT_EQ(formatOf(document, "rouge").foreground().color(), QColor(255, 0, 0));
    // "T0" is matched at its first character, the normal T; the 0 after it is checked as subscript
    // through "0 et".
    EXPECT_EQ(formatOf(document, "T0").verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_EQ(formatOf(document, "0 et").verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(formatOf(document, "2.").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatOf(document, "Centré").fontPointSize(), 16);
    EXPECT_EQ(document.find("Centré").block().blockFormat().alignment(), Qt::AlignHCenter);

    QTextTable* table = QTextCursor(document.find("A1")).currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("B1 é"));
    EXPECT_EQ(table->cellAt(1, 0).firstCursorPosition().block().text(), QStringLiteral("A2"));

    const QStringList lines = describe(document);
    EXPECT_EQ(lines.filter("image").size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.filter("image").value(0).contains("image 40x20 shown 40x20 colour #ff0000"))
        << lines.join('\n').toStdString();
}

TEST(RtfReader, ReadsLibreOfficeIndentsHighlightsAndJpeg) {
    QTextDocument document;
    ASSERT_EQ(readRtfFile(kFixtures + "/lo-indents.rtf", document), RtfReadStatus::Ok);
    const QTextBlock first = document.begin();
    // The left margin is 96 for one inch and the first-line indent -48, a hanging half inch.
    EXPECT_EQ(first.blockFormat().leftMargin(), 96);  // 1 inch
    EXPECT_EQ(first.blockFormat().textIndent(), -48);
    EXPECT_TRUE(formatOf(document, "barré").fontStrikeOut());
    EXPECT_EQ(formatOf(document, "surligné").background().color(), QColor(255, 255, 0));

    const QTextBlock second = first.next();
    EXPECT_EQ(second.text(), QStringLiteral("À droite : Ω = 2π/T, угол, 角度 €"));
    EXPECT_EQ(second.blockFormat().alignment(), Qt::AlignRight);
    EXPECT_EQ(second.next().blockFormat().alignment(), Qt::AlignJustify);

    const QStringList pictures = describe(document).filter("image");
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_TRUE(pictures[0].contains("image 30x20 shown 30x20")) << qPrintable(pictures[0]);
    // The picture must appear in the text exactly once, as a single object replacement character.
    EXPECT_EQ(document.toPlainText().count(QChar::ObjectReplacementCharacter), 1);

    // Saved again, the photograph stays the JPEG it was and the text keeps its look.
    const QByteArray saved = writeRtf(document);
    // A JPEG is written back as JPEG data rather than converted to another format.
    EXPECT_TRUE(saved.contains("\\jpegblip"));
    QTextDocument back;
    ASSERT_TRUE(readRtf(saved, back));
    // Reading the saved file gives the same description as the file first read, pictures included.
    EXPECT_EQ(describe(back), describe(document));
}

// LibreOffice opening our file: the text it finds is the text we wrote.
TEST(RtfWriter, LibreOfficeReadsTheSameText) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) {
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: apt-get install "
                        "libreoffice-writer-nogui";
    }
    QTemporaryDir dir;
    QTextDocument original;
    buildEveryFeature(original);
    ASSERT_TRUE(writeRtfFile(dir.filePath("ours.rtf"), original));

    QProcess process;
    // A temporary profile again keeps the user's LibreOffice settings out of the conversion; the
    // text filter is asked to write UTF-8.
    process.start(soffice, {"-env:UserInstallation=" +
                                QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                            "--headless", "--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                            dir.path(), dir.filePath("ours.rtf")});
    ASSERT_TRUE(process.waitForFinished(180000)) << "LibreOffice did not finish";
    QFile converted(dir.filePath("ours.txt"));
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly)) << process.readAllStandardError().constData();
    QString text = QString::fromUtf8(converted.readAll());
    // The byte order mark that the text export puts at the start is dropped, and Windows line ends
    // are folded, before searching.
    text.remove(QChar(0xFEFF));
    text.replace("\r\n", "\n");

    // LibreOffice writes the cells of a table one per line and a line break as a new line.
    QString expected = blockTexts(original);
    // Line separators become new lines and the picture placeholder is removed, matching what the
    // text export gives for them.
    expected.replace(QChar::LineSeparator, '\n');
    expected.remove(QChar::ObjectReplacementCharacter);
    // Only that each expected line appears somewhere in the export is checked, not their order;
    // empty lines always match.
    for (const QString& line : expected.split('\n')) {
        EXPECT_TRUE(text.contains(line)) << "missing: " << line.toStdString() << "\nin:\n"
                                         << text.toStdString();
    }
}

struct TextCase {
    const char* name;
    QByteArray rtf;
    QString text;
};

TEST(RtfReader, ReadsWhatWordProcessorsWrite) {
    const TextCase cases[] = {
        {"code page of the document", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})",
         QStringLiteral("Привет")},
        {"code page of the font",
         R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1\fcharset238 Arial CE;}}\f1 \'9e\'e1\f0 \'e9})",
         QStringLiteral("žáé")},
        {"Macintosh code page", R"({\rtf1\mac \'8e\'8f})", QStringLiteral("éè")},
        {"Unicode with fallbacks", R"({\rtf1\uc2\u8364\'80\'80 ok \uc0\u233 t\u233})",
         QStringLiteral("€ ok été")},
        {"fallback counted in the group", R"({\rtf1{\uc3\u945 abc}\u946 b})", QStringLiteral("αβ")},
        {"surrogate pair", R"({\rtf1 \u-10179?\u-8704?})", QStringLiteral("😀")},
        {"unpaired surrogate", R"({\rtf1 a\u-10179?b})", QStringLiteral("a\uFFFDb")},
        {"skipped destinations",
         R"({\rtf1{\info{\title secret}}{\stylesheet{\s0 Normal;}})"
         R"({\*\unknown cach\'e9}{\*\shppict{\pict\wmetafile8 0102}}{\nonshppict x}Visible})",
         QStringLiteral("Visible")},
        {"field result", R"({\rtf1 voir {\field{\*\fldinst HYPERLINK "x"}{\fldrslt le lien}}.})",
         QStringLiteral("voir le lien.")},
        {"special characters",
         R"({\rtf1 a\tab b\line c\~d\-e\_f\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote\\\{\}})",
         QStringLiteral("a\tb\u2028c\u00A0d\u00ADe\u2011f—–•‘’“”\\{}")},
        {"hidden text", R"({\rtf1 vu{\v cach\'e9}\v0  aussi})", QStringLiteral("vu aussi")},
        {"paragraphs and final mark", R"({\rtf1 un\par deux\par\par trois\par})",
         QStringLiteral("un\ndeux\n\ntrois")},
        {"line ends inside the file", "{\\rtf1 un\r\ndeux\\\r\ntrois}",
         QStringLiteral("undeux\ntrois")},
        {"picture of another kind", R"({\rtf1 avant{\pict\wmetafile8\picw10\pich10 0102}apr\'e8s})",
         QStringLiteral("avantaprès")},
        {"nested table cells", R"({\rtf1\trowd\cellx1000\pard\intbl\itap2 a\nestcell b\cell\row})",
         QStringLiteral("\na\tb\n")},
        {"control characters dropped", R"({\rtf1 a\'00\'07\u65532?b\u13?c})",
         QStringLiteral("abc")},
    };
    // Only the paragraph text is compared; formatting is left to the other tests.
    for (const TextCase& c : cases) {
        EXPECT_EQ(readText(c.rtf), c.text) << c.name;
    }
}

TEST(RtfReader, ScopesFormattingToGroups) {
    QTextDocument document;
    // Font entries may hold nested groups: the \panose group and the {\fcharset0} inside "Courier
    // New" must not end up in the family name. Sizes are half points, so \fs20 is 10 pt, \fs32 is
    // 16 pt and \fs24 is 12 pt.
    ASSERT_TRUE(readRtf(
        R"({\rtf1{\fonttbl{\f0{\*\panose 020b}Arial;}{\f1 Courier{\fcharset0} New;}}{\colortbl;\red0\green128\blue0;})"
        R"(\f0\fs20 {\b\f1\fs32\cf1 gras}normal \i ital\plain\fs24  simple})",
        document));
    const QTextCharFormat bold = formatOf(document, "gras");
    EXPECT_TRUE(bold.font().bold());
    EXPECT_EQ(familyOf(bold.font()), "Courier New");
    EXPECT_EQ(bold.fontPointSize(), 16);
    EXPECT_EQ(bold.foreground().color(), QColor(0, 128, 0));
    // The closing brace after "gras" restores \f0\fs20 and drops bold and colour, which is what
    // scoping to groups means here.
    const QTextCharFormat normal = formatOf(document, "normal");
    EXPECT_FALSE(normal.font().bold());
    EXPECT_EQ(familyOf(normal.font()), "Arial");
    EXPECT_EQ(normal.fontPointSize(), 10);
    EXPECT_FALSE(normal.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_TRUE(formatOf(document, "ital").fontItalic());
    // \plain clears italic, and the \fs24 after it sets 12 pt.
    EXPECT_FALSE(formatOf(document, "simple").fontItalic());
    EXPECT_EQ(formatOf(document, "simple").fontPointSize(), 12);
}

TEST(RtfReader, ReadsPicturesGivenAsBinaryData) {
    QImage blue(8, 6, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(blue.save(&buffer, "PNG"));
    // \bin is followed by its byte count and the raw PNG bytes, not hex. Scales of 200 % and 50 %
    // turn the 8x6 picture into 16x3 shown.
    const QByteArray rtf = "{\\rtf1 x{\\pict\\pngblip\\picscalex200\\picscaley50\\bin" +
                           QByteArray::number(png.size()) + ' ' + png + "}y}";
    QTextDocument document;
    ASSERT_TRUE(readRtf(rtf, document));
    // The picture takes one object replacement character between x and y.
    EXPECT_EQ(document.toPlainText(), QStringLiteral("x\uFFFCy"));
    const QStringList pictures = describe(document).filter("image");
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_TRUE(pictures[0].contains("image 8x6 shown 16x3 colour #0000ff"))
        << qPrintable(pictures[0]);
}

// Office programs do not always write a picture's data in the format its
// keyword names: the data's first bytes tell which it is.
TEST(RtfReader, TakesThePictureFormatFromItsData) {
    // A GIF under \pngblip, as a word processor wrote it, with its metafile
    // stand-in for older readers.
    QTextDocument gif;
    ASSERT_EQ(readRtfFile(kFixtures + "/gif-under-pngblip.rtf", gif), RtfReadStatus::Ok);
    EXPECT_EQ(gif.toPlainText(), QStringLiteral("Avant \uFFFC après"));
    const QStringList shown = describe(gif).filter("image");
    ASSERT_EQ(shown.size(), 1);
    // The data is decoded as the picture it is, whatever the keyword says, and the metafile
    // written for older readers adds no second picture.
    EXPECT_TRUE(shown[0].contains("image 4x3 shown 40x30 colour #1e90ff")) << qPrintable(shown[0]);
    // Written back as PNG, the same picture.
    const QByteArray saved = writeRtf(gif);
    // The picture is saved under \pngblip, and reading that file gives the same description as
    // before.
    EXPECT_TRUE(saved.contains("\\pngblip"));
    QTextDocument again;
    ASSERT_TRUE(readRtf(saved, again));
    EXPECT_EQ(describe(again).filter("image"), shown);

    QImage blue(8, 6, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // Returns the blue picture encoded in the given format and written as hex digits, ready to
    // follow a \pict keyword.
    const auto encoded = [&](const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        blue.save(&buffer, format);
        return bytes.toHex();
    };
    struct Case {
        const char* name;
        const char* keyword;
        const char* format;
    };
    const Case cases[] = {
        {"JPEG under pngblip", "pngblip", "JPG"},
        {"PNG under emfblip", "emfblip", "PNG"},
    };
    // In each case the keyword names a format the data is not in; the reader must still decode the
    // 8x6 picture.
    for (const Case& c : cases) {
        const QByteArray rtf =
            QByteArray("{\\rtf1 x{\\pict\\") + c.keyword + ' ' + encoded(c.format) + "}y}";
        QTextDocument document;
        ASSERT_TRUE(readRtf(rtf, document)) << c.name;
        const QStringList pictures = describe(document).filter("image");
        ASSERT_EQ(pictures.size(), 1) << c.name;
        EXPECT_TRUE(pictures[0].contains("image 8x6 shown 8x6")) << c.name;
    }
}

// Files from pupils' USB sticks: damaged, truncated or made to break readers.
TEST(RtfReader, SurvivesHostileFiles) {
    QByteArray deep = "{\\rtf1 avant";
    // 100000 nested groups must not exhaust the stack. The text inside them is not kept, but the
    // text on both sides is.
    deep += QByteArray(100000, '{') + "profond" + QByteArray(100000, '}') + "apr\\'e8s}";

    QByteArray fonts = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < 30000; ++i) {
        fonts +=
            "{\\f" + QByteArray::number(i) + "\\fcharset0 Police " + QByteArray::number(i) + ";}";
    }
    // After 30000 fonts the text selects the last one, one far out of range and a negative one;
    // the text must still be read.
    fonts += "}\\f29999\\f2000000000\\f-5\\f29999 texte}";

    // Each note is read again at the end; past a limit they are dropped.
    QByteArray manyNotes = "x";
    for (int i = 0; i < 200000; ++i) {
        // Each note adds one paragraph after the text; the expected result keeps 10000 of them and
        // drops the rest.
        manyNotes += "{\\footnote\\pard n}";
    }

    // A PNG header claiming 100000 x 100000 pixels, with no pixel data.
    QByteArray hugePng =
        QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a00802000000");
    hugePng += "\0\0\0\0";

    struct Case {
        const char* name;
        QByteArray data;
        bool richText;
        QString text;
    };
    const Case cases[] = {
        {"empty file", "", false, ""},
        {"plain text", "Bonjour tout le monde", false, ""},
        {"binary bytes", QByteArray::fromHex("00ff10fe7b5c72"), false, ""},
        {"header cut short", "{\\rt", false, ""},
        {"truncated file", "{\\rtf1 {\\b D\\'e9but du te", true, QStringLiteral("Début du te")},
        {"truncated escape", "{\\rtf1 ab\\'e", true, QStringLiteral("ab")},
        {"truncated control word", "{\\rtf1 ab\\pa", true, QStringLiteral("ab")},
        {"too many closing braces", "{\\rtf1 un}}} deux}", true, QStringLiteral("un")},
        {"groups never closed", "{\\rtf1 un{{{{ deux", true, QStringLiteral("un deux")},
        {"groups nested 100000 deep", deep, true, QStringLiteral("avantaprès")},
        {"binary size past the end", "{\\rtf1 a{\\pict\\pngblip\\bin999999999 xx}", true,
         QStringLiteral("a")},
        {"negative binary size", "{\\rtf1 a{\\pict\\pngblip\\bin-5 xx}b}", true,
         QStringLiteral("ab")},
        {"picture data past the end", "{\\rtf1 a{\\pict\\pngblip 89504e470d0a", true,
         QStringLiteral("a")},
        {"picture of 10^10 pixels", "{\\rtf1 a{\\pict\\pngblip " + hugePng.toHex() + "}b}", true,
         QStringLiteral("ab")},
        {"control word of 10000 letters", "{\\rtf1 a\\" + QByteArray(10000, 'x') + " b}", true,
         QStringLiteral("ab")},
        {"parameter of 10000 digits",
         "{\\rtf1 a\\fs" + QByteArray(10000, '9') + " b\\u" + QByteArray(50, '9') + " ?c}", true,
         QStringLiteral("ab\uFFFDc")},
        {"font table of 30000 entries", fonts, true, QStringLiteral("texte")},
        {"colour index out of range", "{\\rtf1{\\colortbl;\\red1;}\\cf99999\\cb-3\\highlight7 x}",
         true, QStringLiteral("x")},
        {"destinations outside any group", "{\\rtf1 avant\\header\\*\\x\\pict apr\\'e8s}", true,
         QStringLiteral("avantaprès")},
        {"cell and row without a table", "{\\rtf1 a\\cell b\\row\\cell\\row c}", true,
         QStringLiteral("\na\nb\nc")},
        {"footnotes inside footnotes, never closed", "{\\rtf1 a{\\footnote b{\\footnote c", true,
         QStringLiteral("a\nb")},
        {"200000 footnotes", "{\\rtf1 " + manyNotes + "}", true,
         "x" + QStringLiteral("\nn").repeated(10000)},
        {"header inside a text box inside a header",
         "{\\rtf1{\\header h{\\shp{\\*\\shpinst{\\shptxt t{\\header i}}}}}x}", true,
         QStringLiteral("h\nt\ni\nx")},
        {"list text longer than its length and lists never defined",
         "{\\rtf1{\\*\\listtable{\\list{\\listlevel{\\leveltext\\'ff\\'00\\'08\\'07;}}\\listid1}}"
         "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}\\ls1\\ilvl0 a\\par\\ls2 b\\par"
         "\\ls1\\ilvl99 c}",
         true, QStringLiteral("1\ta\nb\nc")},
        {"SYMBOL fields out of range",
         "{\\rtf1{\\field{\\*\\fldinst SYMBOL 99999999}{\\fldrslt r}}"
         "{\\field{\\*\\fldinst SYMBOL}{\\fldrslt s}}}",
         true, QStringLiteral("rs")},
        {"cell edges that overflow when subtracted",
         "{\\rtf1\\trowd\\trleft-108\\cellx2147483647\\cellx-2147483647\\pard\\intbl a\\cell b"
         "\\cell\\row}",
         true, QStringLiteral("\na\nb\n")},
        {"double-byte lead byte at the end", "{\\rtf1\\ansicpg932 a\x81", true,
         QStringLiteral("a")},
    };
    // The text is checked only when the input was taken as RTF.
    for (const Case& c : cases) {
        QTextDocument document;
        EXPECT_EQ(readRtf(c.data, document), c.richText) << c.name;
        if (c.richText) {
            EXPECT_EQ(blockTexts(document), c.text) << c.name;
        }
    }
}

TEST(RtfReader, BoundsTheCellsOfHugeTables) {
    // Each row declares 1000 cells but fills one: a naive reader builds
    // 50,000 x 1000 cells. Past the limit the rows stay as text.
    QByteArray rtf = "{\\rtf1\\trowd";
    // Edges at 10, 20, …, 10000 twips declare 1000 cells in every row that follows.
    for (int i = 1; i <= 1000; ++i) {
        rtf += "\\cellx" + QByteArray::number(i * 10);
    }
    for (int i = 0; i < 50000; ++i) {
        // Each row fills only two of its 1000 declared cells, so a table built as declared would
        // hold 50000 x 1000 cells.
        rtf += "\\intbl x\\cell y\\cell\\row";
    }
    rtf += "\\pard fin}";
    QTextDocument document;
    ASSERT_TRUE(readRtf(rtf, document));
    const QString text = document.toPlainText();
    // Past the limit the rows stay as plain text, so every x and y is still there.
    EXPECT_EQ(text.count('x'), 50000);
    EXPECT_EQ(text.count('y'), 50000);
    EXPECT_TRUE(text.endsWith("fin"));
    int cells = 0;
    // Cells are counted over every table at the top level, since the rows may be split across
    // several tables.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            cells += table->rows() * table->columns();
        }
    }
    EXPECT_LE(cells, 20000);
}

TEST(RtfReader, ReadsTablesWithTheirRowsAndCells) {
    QTextDocument document;
    // The second row declares three edges against the first row's two, so the table grows to three
    // columns and the first row's third cell stays empty.
    ASSERT_TRUE(readRtf(R"({\rtf1 avant\par\trowd\trgaph60\trqc\clbrdrt\brdrs\cellx1500\cellx4500)"
                        R"(\pard\intbl A\cell B\par C\cell\row\trowd\cellx1500\cellx4500\cellx6000)"
                        R"(\pard\intbl D\cell E\cell F\cell\row\pard apr\'e8s})",
                        document));
    const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
    ASSERT_EQ(frames.size(), 1);
    auto* table = qobject_cast<QTextTable*>(frames[0]);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 3);
    auto cellText = [&](int r, int c) {
        QTextCursor cursor = table->cellAt(r, c).firstCursorPosition();
        cursor.setPosition(table->cellAt(r, c).lastPosition(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), "A");
    // The \par inside the cell gives it two paragraphs; selectedText() joins them with U+2029.
    EXPECT_EQ(cellText(0, 1), QStringLiteral("B\u2029C"));
    EXPECT_EQ(cellText(0, 2), "");
    EXPECT_EQ(cellText(1, 2), "F");
    EXPECT_EQ(table->format().border(), 1);
    EXPECT_EQ(table->format().cellPadding(), 4);
    // \trqc centres the table as a whole.
    EXPECT_EQ(table->format().alignment(), Qt::AlignHCenter);
    // The text before and after the rows stays outside the table, in paragraphs of its own.
    EXPECT_TRUE(document.toPlainText().startsWith("avant\n"));
    EXPECT_TRUE(document.toPlainText().endsWith("\naprès"));
}

}  // namespace
