// SPDX-License-Identifier: GPL-3.0-or-later
// Files written by Word and LibreOffice hold more than paragraphs: text boxes,
// pictures in shapes, headers, footers, footnotes, lists numbered by their list
// table, SYMBOL fields and double-byte code pages. Each is read, written and
// read again without losing what the pupil sees.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

namespace {

// Encodes a green 4x3 image as PNG and returns it as hex digits, the form picture data takes in
// RTF text; the size matches the \picw4\pich3 given for it in the floating picture case.
QByteArray pngHex() {
    QImage green(4, 3, QImage::Format_RGB32);
    green.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    green.save(&buffer, "PNG");
    return png.toHex();
}

// Turns the part the reader stored in the paragraph's kRtfPartProperty into the label used in the
// expected lines; any value other than the four listed shows as "text".
const char* partName(const QTextBlock& block) {
    switch (RtfPart(block.blockFormat().intProperty(kRtfPartProperty))) {
        case RtfPart::Header:
            return "header";
        case RtfPart::Footer:
            return "footer";
        case RtfPart::Footnote:
            return "footnote";
        case RtfPart::TextBox:
            return "box";
        default:
            return "text";
    }
}

// One line per paragraph: its part, then its text with pictures as [image]
// and kept groups as [kept].
std::string paragraphs(const QTextDocument& document) {
    // Builds one string for the whole document so that a failed comparison shows every paragraph
    // at once, in document order.
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString text;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Pictures are shown by a marker, not their data, so the expected lines do not depend
            // on how the image resource is named.
            if (format.isImageFormat()) {
                text += "[image]";
            } else if (format.objectType() == kRtfKeptGroupObject) {
                text += "[kept]";
            } else {
                text += it.fragment().text();
            }
        }
        // Example: a header paragraph holding "Nom" gives "header: Nom".
        lines << QStringLiteral("%1: %2").arg(partName(block), text);
    }
    return lines.join(u'\n').toStdString();
}

// One input file: the name printed on failure, the RTF bytes, and the paragraphs() lines expected
// after the first read.
struct OfficeCase {
    const char* name;
    QByteArray rtf;
    QStringList expected;
};

// One list with id 42, reached through override \ls1. By the expected lines, level 0 numbers from
// 1 and labels "1.", "2.", …, and level 1 labels with a bullet. The list table is a destination,
// so none of it becomes text.
const QByteArray kListTable =
    R"({\*\listtable{\list\listtemplateid1)"
    R"({\listlevel\levelnfc0\levelstartat1{\leveltext\'02\'00.;}{\levelnumbers\'01;}\fi-360\li720})"
    R"({\listlevel\levelnfc23{\leveltext\leveltemplateid9\'01\u-3913 ?;}{\levelnumbers;}})"
    R"({\listname ;}\listid42}})"
    R"({\*\listoverridetable{\listoverride\listid42\listoverridecount0\ls1}})";

TEST(RtfOffice, ReadsWriteAndReadsAgainWhatWordProcessorsPutAroundTheText) {
    // The header comes first and the footer last, wherever their groups stand in the file.
    // Footnote marks and notes show their numbers, 1 then 2. List labels come from the list table,
    // and a \listtext already holding the label must not add a second one.
    const OfficeCase cases[] = {
        {"text box in a shape, with the drawing object written for older readers",
         R"({\rtf1 Avant{\shp{\*\shpinst\shpleft0\shptop0{\sp{\sn shapeType}{\sv 202}})"
         R"({\shptxt \pard\qc Titre de la fiche\par}}{\shprslt{\*\do\dobxcolumn\dptxbx)"
         R"({\dptxbxtext\pard Titre de la fiche\par}}}}apr\'e8s\par})",
         {"text: Avant", "box: Titre de la fiche", "text: après"}},
        {"text box of an old drawing object",
         R"({\rtf1 Avant\par{\*\do\dobxcolumn\dobypara\dptxbx{\dptxbxtext\pard Nom :\par})"
         R"(\dpx0\dpy0\dpxsize2000\dpysize500}Apr\'e8s\par})",
         {"text: Avant", "box: Nom :", "text: Après"}},
        {"floating picture in a shape",
         R"({\rtf1 Figure\par{\shp{\*\shpinst{\sp{\sn fillColor}{\sv 255}}{\sp{\sn pib}{\sv {\pict\pngblip\picw4\pich3 )" +
             pngHex() + R"(}}}}{\shprslt{\pict\wmetafile8 0102}}}Fin\par})",
         {"text: Figure", "text: [image]Fin"}},
        {"header and footer, in front of and after the text",
         R"({\rtf1{\fonttbl{\f0 Arial;}}\sectd{\header\pard\plain Nom : \tab Classe :\par})"
         R"({\footer\pard\plain\qc Lyc\'e9e Galil\'e9e\par}\pard\plain Le pendule simple\par})",
         {"header: Nom : \tClasse :", "text: Le pendule simple", "footer: Lycée Galilée"}},
        {"footnotes, marks in the text and notes at the end",
         R"({\rtf1 Le pendule{\super\chftn{\footnote\pard{\super\chftn} Galil\'e9e, 1602.}})"
         R"( bat la seconde{\super\chftn{\footnote\pard{\super\chftn} Si \u8776 ? 1 m.}}.\par})",
         {"text: Le pendule1 bat la seconde2.", "footnote: 1 Galilée, 1602.",
          "footnote: 2 Si ≈ 1 m."}},
        {"list labels from the list table",
         "{\\rtf1" + kListTable +
             R"(\pard\ls1 Mesurer\par\pard\ls1 Calculer\par\pard\ls1\ilvl1 avec T\par)"
             R"(\pard\ls1\ilvl0 Conclure\par\pard Fin\par})",
         {"text: 1.\tMesurer", "text: 2.\tCalculer", "text: •\tavec T", "text: 3.\tConclure",
          "text: Fin"}},
        {"list labels given as text are not doubled",
         "{\\rtf1" + kListTable + R"(\pard\ls1{\listtext 1.\tab}Un\par})",
         {"text: 1.\tUn"}},
        {"SYMBOL fields",
         R"({\rtf1 {\field{\*\fldinst SYMBOL 97 \\f "Symbol" \\s 12}{\fldrslt\f1 a}} = 2)"
         R"({\field{\*\fldinst { SYMBOL 112 \\f "Symbol"}}{\fldrslt }}\u183 ?{\field)"
         R"({\*\fldinst SYMBOL 216 \\f "Wingdings"}{\fldrslt }}\par})",
         {QStringLiteral("text: α = 2π·\uF0D8")}},
        {"Shift-JIS with '{' and '\\' as trail bytes",
         "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 "
         "\x81{\x83\\\x95\\ \\'83\\'5c\\'94\\ end\\par}",
         {QStringLiteral("text: ＋ソ表 ソ能 end")}},
        {"groups that cannot be shown are kept where they stand",
         R"({\rtf1 Texte{\*\monobjet secret}suite {\shp{\*\shpinst{\sp{\sn shapeType}{\sv 20}}})"
         R"({\shprslt{\*\do\dpline}}}{\object\objemb{\*\objdata 0102}{\result\pict\wmetafile8 0102}})"
         R"({\*\atnid P}\par})",
         {"text: Texte[kept]suite [kept][kept][kept]"}},
    };
    // Each case is read, written, read again, and then written a second time. The second file must
    // equal the first byte for byte, so writing has reached a fixed point.
    for (const OfficeCase& c : cases) {
        QTextDocument document;
        ASSERT_TRUE(readRtf(c.rtf, document)) << c.name;
        EXPECT_EQ(paragraphs(document), c.expected.join(u'\n').toStdString()) << c.name;
        const QByteArray written = writeRtf(document);
        QTextDocument again;
        ASSERT_TRUE(readRtf(written, again)) << c.name;
        // Notes come back as paragraphs at the end of the text.
        QStringList expectedAgain = c.expected;
        // After writing, a note is no longer marked as a footnote, so only the part label changes;
        // its text and place stay the same.
        expectedAgain.replaceInStrings(QStringLiteral("footnote: "), QStringLiteral("text: "));
        EXPECT_EQ(paragraphs(again), expectedAgain.join(u'\n').toStdString())
            << c.name << "\n"
            << written.constData();
        EXPECT_EQ(writeRtf(again), written) << c.name;
    }
}

// The shape and the unknown destination must come out byte for byte as they went in, groups and
// escapes included, not rebuilt from what was shown.
TEST(RtfOffice, WritesKeptGroupsBackAsTheyWereRead) {
    const QByteArray shape = R"({\shp{\*\shpinst{\sp{\sn shapeType}{\sv 20}}}{\shprslt x}})";
    const QByteArray unknown = R"({\*\monobjet {\b secret} \'e9})";
    QTextDocument document;
    // The shape sits between "Texte" and " suite", so its place in the text is kept as well as its
    // bytes.
    ASSERT_TRUE(readRtf("{\\rtf1 Texte" + shape + " suite" + unknown + "\\par}", document));
    const QByteArray written = writeRtf(document);
    EXPECT_TRUE(written.contains(shape)) << written.constData();
    EXPECT_TRUE(written.contains(unknown)) << written.constData();
    // The document's own settings before the text are not content, nor are
    // groups of control words alone.
    ASSERT_TRUE(readRtf(R"({\rtf1{\*\generator Word;}{\*\defchp \fs22}Texte{\*\updnprop8000}\par})",
                        document));
    // Reading into the same document again leaves only the new text, so readRtf replaces what the
    // document held.
    EXPECT_EQ(paragraphs(document), "text: Texte");
}

TEST(RtfOffice, HeadersAndFootersStandApartAndGoBackAsSuch) {
    QTextDocument document;
    ASSERT_TRUE(readRtf(R"({\rtf1{\header\pard Nom\par}{\footer\pard Page\par}\pard Corps\par})",
                        document));
    const QTextBlock header = document.begin();
    // Headers are drawn on a light grey background to set them apart on screen; the body paragraph
    // after them has no background at all.
    EXPECT_EQ(header.blockFormat().background().color(), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_FALSE(header.next().blockFormat().hasProperty(QTextFormat::BackgroundBrush));
    const QByteArray written = writeRtf(document);
    // Each part is written as its own group opened by the destination word and a new line.
    EXPECT_TRUE(written.contains("{\\header\n")) << written.constData();
    EXPECT_TRUE(written.contains("{\\footer\n")) << written.constData();
}

// Our saved file opened by LibreOffice keeps the header, the footer and the
// text of the text box.
TEST(RtfOffice, LibreOfficeKeepsHeaderFooterAndTextBoxText) {
    // The test needs a LibreOffice installation and is skipped, not failed, when soffice is not on
    // the PATH.
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) {
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: apt-get install "
                        "libreoffice-writer-nogui";
    }
    QTextDocument document;
    ASSERT_TRUE(readRtf(
        R"({\rtf1{\header\pard En-t\'eate du devoir\par}{\footer\pard Pied de page\par})"
        R"(\pard Corps du texte\par{\shp{\*\shpinst{\shptxt\pard Bo\'eete de titre\par}}}\par})",
        document));
    QTemporaryDir dir;
    ASSERT_TRUE(writeRtfFile(dir.filePath("ours.rtf"), document));

    QProcess process;
    // The profile directory lives inside the temporary directory, so the conversion neither uses
    // nor locks the user's own LibreOffice profile.
    process.start(
        soffice,
        {"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
         "--headless", "--convert-to", "html", "--outdir", dir.path(), dir.filePath("ours.rtf")});
    // 180000 ms is three minutes, which leaves room for a cold first start that creates the
    // profile.
    ASSERT_TRUE(process.waitForFinished(180000)) << "LibreOffice did not finish";
    QFile converted(dir.filePath("ours.html"));
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly)) << process.readAllStandardError().constData();
    // LibreOffice writes headers and footers as marked divisions of the page.
    const QString html = QString::fromUtf8(converted.readAll()).simplified();
    // Each text must be found after the previous one. indexOf gives -1 when a text is missing, and
    // -1 is never greater than previous, which starts at -1. Example: positions 10, 40, -1 fail
    // only on the third; previous stays 40 for the next text.
    qsizetype previous = -1;
    for (const QString& text :
         {QStringLiteral("title=\"header\""), QStringLiteral("En-tête du devoir"),
          QStringLiteral("Corps du texte"), QStringLiteral("Boîte de titre"),
          QStringLiteral("title=\"footer\""), QStringLiteral("Pied de page")}) {
        const qsizetype at = html.indexOf(text);
        EXPECT_GT(at, previous) << "missing or out of place: " << text.toStdString() << "\nin:\n"
                                << html.toStdString();
        previous = std::max(previous, at);
    }
}

}  // namespace
