// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

#include "table/CellNumber.h"
#include "table/TableCsv.h"
#include "table/TablePaste.h"
#include "table/ValueTable.h"

namespace {

using table::CsvContent;

// Encodes the text as UTF-16 in the given byte order with a byte-order mark in front, as the
// Unicode-text cases need.
QByteArray utf16(const char* text, QStringEncoder::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(QString::fromUtf8(text));
}

// readCsv gives either the content or a refusal message; a refusal is recorded as a non-fatal
// failure and an empty CsvContent returned, so the calling test goes on.
CsvContent readOk(const QByteArray& bytes) {
    auto result = table::readCsv(bytes);
    if (auto* message = std::get_if<QString>(&result))
        ADD_FAILURE() << "refused: " << message->toStdString();
    return std::holds_alternative<CsvContent>(result) ? std::get<CsvContent>(result) : CsvContent{};
}

// A table whose cells hold every kind of value its number formats write.
void fillEveryKind(ValueTable& t) {
    // Six rows: the title row and five data rows, the fifth left empty because the loop below
    // stops before r = 5.
    t.setRowCount(6);
    t.setCellText(0, 0, QStringLiteral("Longueur (m)"));
    // The titles hold the separator, double quotes, leading blanks and non-ASCII letters, which
    // quoting and encoding have to carry through.
    t.setCellText(0, 1, QStringLiteral("T; période \"mesurée\""));
    t.setCellText(0, 2, QStringLiteral("  deux blancs"));
    t.setCellText(0, 3, QStringLiteral("«accents» été"));
    const char* values[] = {"1,5", "-0,025", "2000", "3,141593", "1,234568E+08", "1E-05", "0"};
    int i = 0;
    for (int r = 1; r < 5; ++r) {
        // i advances for every cell, skipped ones too, so values[i % 7] depends on the position
        // and cycles through the seven texts.
        for (int c = 0; c < 5; ++c, ++i) {
            // Cells where r + c is 3 or 6 stay empty: (1,2), (2,1), (3,0), (2,4), (3,3) and (4,2).
            if ((r + c) % 3 != 0)
                t.setCellText(r, c, QString::fromLatin1(values[i % 7]));
        }
    }
}

TEST(TableCsv, ExportIsWhatFrenchSpreadsheetsOpen) {
    ValueTable t;
    // Three rows give two data lines; titles never set are written as their defaults C1 to C5.
    t.setRowCount(3);
    t.setCellText(0, 1, QStringLiteral("a;b"));
    t.setCellText(0, 2, QStringLiteral("dit \"x\""));
    t.setCellText(1, 0, QStringLiteral("1,5"));
    t.setCellText(2, 4, QStringLiteral("-2,50E+03"));
    // Expected bytes: the UTF-8 byte-order mark, ";" between fields, CR LF line ends, fields
    // holding ";" or a double quote wrapped in quotes with inner quotes doubled, and number texts
    // written as they stand.
    EXPECT_EQ(table::csvFromTable(t), QByteArray("\xEF\xBB\xBF"
                                                 "C1;\"a;b\";\"dit \"\"x\"\"\";C4;C5\r\n"
                                                 "1,5;;;;\r\n"
                                                 ";;;;-2,50E+03\r\n"));
}

// Export, import into a fresh table of the same format, export again: the same
// bytes, for every format the table offers and for a saved set-up's odd one.
TEST(TableCsv, RoundTripKeepsEveryByteUnderEveryFormat) {
    // The five table formats plus "0.0#", a pattern set directly as a saved set-up might hold it.
    const QString formats[] = {table::kFreeFormat,
                               table::kTwoDecimals,
                               table::kThreeDecimals,
                               table::kScientificThreeFigures,
                               table::kScientificFourFigures,
                               QStringLiteral("0.0#")};
    for (const QString& format : formats) {
        ValueTable original;
        original.setNumberFormat(format);
        fillEveryKind(original);
        // reformatAll rewrites every cell in the format first, so the exported bytes are the texts
        // that format itself writes.
        original.reformatAll();
        const QByteArray bytes = table::csvFromTable(original);

        ValueTable back;
        back.setNumberFormat(format);
        // A formula on column 2 before the import, which the import must clear.
        back.setFormula(2, QStringLiteral("C1*2"));
        // Every exported data cell must read back as a number.
        EXPECT_EQ(table::applyCsv(back, readOk(bytes)).notNumbers, 0) << format.toStdString();
        EXPECT_EQ(table::csvFromTable(back), bytes) << format.toStdString();
        EXPECT_EQ(back.rowCount(), original.rowCount());
        EXPECT_EQ(back.formula(2), QString()) << "a formula no longer describes its column";
        EXPECT_EQ(back.numberFormat(), format);
    }
}

// Expectations for one input, read into a fresh free-format table.
struct ReadCase {
    const char* name;
    QByteArray bytes;
    QStringList titles;    // the five titles after import
    QStringList firstRow;  // the five cells of data row 1 after import (free format)
    int dataRows;
};

TEST(TableCsv, ReadsWhatOfficeProgramsWrite) {
    const QStringList defaults = {"C1", "C2", "C3", "C4", "C5"};
    // Among the cases: a file of numbers only still gives its first row as titles, leaving one
    // data row; "1 234,5", "1.234,5" and "1,234.5" all read as 1234,5; "12 %" reads as 0,12. A
    // "sep=" line is skipped only when it names the separator alone, so "sep=;x;y" becomes titles,
    // and under "sep=;" the text "T,s" stays one field. Lone bytes E9 and C9 are read as
    // Windows-1252 accented letters.
    const ReadCase cases[] = {
        {"French, with a byte-order mark",
         "\xEF\xBB\xBFL;T\r\n1,5;2,46\r\n",
         {"L", "T", "C3", "C4", "C5"},
         {"1,5", "2,46", "", "", ""},
         1},
        {"English, decimal point",
         "L,T\n1.5,2.46\n0.5,1.42\n",
         {"L", "T", "C3", "C4", "C5"},
         {"1,5", "2,46", "", "", ""},
         2},
        {"English, quoted decimal comma",
         "L,T\n\"1,5\",\"2,46\"\n",
         {"L", "T", "C3", "C4", "C5"},
         {"1,5", "2,46", "", "", ""},
         1},
        {"tab separated",
         "L\tT\n1,5\t2,46\n",
         {"L", "T", "C3", "C4", "C5"},
         {"1,5", "2,46", "", "", ""},
         1},
        {"Windows-1252 accents",
         "P\xE9riode;\xC9"
         "cart\r\n1;2\r\n",
         {QStringLiteral("Période"), QStringLiteral("Écart"), "C3", "C4", "C5"},
         {"1", "2", "", "", ""},
         1},
        {"numbers only: the first row still gives the titles",
         "1,5;2\n3;4\n",
         {"1,5", "2", "C3", "C4", "C5"},
         {"3", "4", "", "", ""},
         1},
        {"thousands and exponents",
         "a;b;c;d;e\n1 234,5;1.234,5;1,234.5;2e3;-1,5E-2\n",
         {"a", "b", "c", "d", "e"},
         {"1234,5", "1234,5", "1234,5", "2000", "-0,015"},
         1},
        {"empty lines skipped, blank titles default",
         "\n;T\n\n1;2\n\n",
         {"C1", "T", "C3", "C4", "C5"},
         {"1", "2", "", "", ""},
         1},
        {"title with a line end",
         "\"Longueur\nen m\";x\n1;2\n",
         {"Longueur en m", "x", "C3", "C4", "C5"},
         {"1", "2", "", "", ""},
         1},
        {"titles only", "A;B\n", {"A", "B", "C3", "C4", "C5"}, {"", "", "", "", ""}, 1},
        {"a second byte-order mark, from files put end to end",
         "\xEF\xBB\xBF\xEF\xBB\xBFL;T\xEF\xBB\xBF\r\n1;2\r\n",
         {"L", "T", "C3", "C4", "C5"},
         {"1", "2", "", "", ""},
         1},
        {"Excel's Unicode text: UTF-16LE with its mark, tabs",
         utf16("L\tP\u00E9riode\r\n1,5\t2,46\r\n0,5\t1,42\r\n", QStringEncoder::Utf16LE),
         {"L", QStringLiteral("Période"), "C3", "C4", "C5"},
         {"1,5", "2,46", "", "", ""},
         2},
        {"UTF-16BE with its mark",
         utf16("L;T\n1,5;2\n", QStringEncoder::Utf16BE),
         {"L", "T", "C3", "C4", "C5"},
         {"1,5", "2", "", "", ""},
         1},
        {"Excel's first line sep=; names the separator and is skipped",
         "sep=;\r\nL;T,s\r\n1,5;2\r\n",
         {"L", "T,s", "C3", "C4", "C5"},
         {"1,5", "2", "", "", ""},
         1},
        {"sep=, after a byte-order mark",
         "\xEF\xBB\xBFsep=,\nL,T\n\"1,5\",2\n",
         {"L", "T", "C3", "C4", "C5"},
         {"1,5", "2", "", "", ""},
         1},
        {"a title that only begins like sep=",
         "sep=;x;y\n1;2;3\n",
         {"sep=", "x", "y", "C4", "C5"},
         {"1", "2", "3", "", ""},
         1},
        {"percentages and plus signs, as LibreOffice reads them",
         "a;b;c;d;e\n12 %;+3;-5%;+0,5;12,5\u00A0%\n",
         {"a", "b", "c", "d", "e"},
         {"0,12", "3", "-0,05", "0,5", "0,125"},
         1},
    };
    for (const ReadCase& c : cases) {
        ValueTable t;
        // Each input goes into a fresh table; the import's return value is not checked here.
        table::applyCsv(t, readOk(c.bytes));
        QStringList titles, first;
        // Only the five columns of the title row and of data row 1 are compared.
        for (int col = 0; col < 5; ++col) {
            titles << t.cellText(0, col);
            first << t.cellText(1, col);
        }
        EXPECT_EQ(titles, c.titles) << c.name;
        EXPECT_EQ(first, c.firstRow) << c.name;
        // rowCount() includes the title row, hence the minus one.
        EXPECT_EQ(t.rowCount() - 1, c.dataRows) << c.name;
    }
}

// messageStart is compared with the start of the refusal message only.
struct RefusedCase {
    const char* name;
    QByteArray bytes;
    const char* messageStart;
};

TEST(TableCsv, RefusesWhatCannotBeATableWithAFrenchMessage) {
    // The binary and UTF-16 inputs hold NUL bytes, so their lengths are given to QByteArray
    // explicitly; UTF-16 without a mark is refused as not text, and the too-large input is one
    // byte over kCsvMaxBytes.
    const RefusedCase cases[] = {
        {"empty file", "", "Le fichier ne contient aucune ligne"},
        {"blank lines only", "\r\n\n\r\n", "Le fichier ne contient aucune ligne"},
        {"binary", QByteArray("PK\x03\x04\x00\x00 zip", 10),
         "Ce fichier n'est pas un fichier texte"},
        {"quote left open", "a;b\n\"1;2\n3;4\n", "Le fichier n'est pas un fichier CSV lisible"},
        {"text after a closing quote", "a;b\n\"1\"x;2\n",
         "Le fichier n'est pas un fichier CSV lisible"},
        {"too large", QByteArray(table::kCsvMaxBytes + 1, '1'), "Le fichier est trop gros"},
        {"UTF-16 without its byte-order mark", QByteArray("L\0;\0T\0\n\0", 8),
         "Ce fichier n'est pas un fichier texte"},
    };
    for (const RefusedCase& c : cases) {
        const auto result = table::readCsv(c.bytes);
        // ASSERT ends the test at the first input not refused, before std::get<QString> below
        // could throw on a CsvContent.
        ASSERT_TRUE(std::holds_alternative<QString>(result)) << c.name;
        EXPECT_TRUE(std::get<QString>(result).startsWith(QString::fromUtf8(c.messageStart)))
            << c.name << ": " << std::get<QString>(result).toStdString();
    }
}

// What does not fit is left out and said: rows beyond 100, columns beyond 5,
// cells that are no numbers, titles longer than a saved set-up keeps.
TEST(TableCsv, LeavesOutWhatDoesNotFitAndSaysIt) {
    // One 200-character title over seven columns: two columns beyond the fifth and one title
    // longer than kCsvMaxTitleLength.
    QByteArray bytes = QByteArray(200, 'T') + ";B;C;D;E;F;G\n";
    // 10000 data lines of which 100 fit, so 9900 are dropped; each line's second field "x" is no
    // number, and in the line for i = 3 a "7" lands in the seventh field, which is dropped.
    for (int i = 0; i < 10000; ++i)
        bytes += QByteArray::number(i) + ";x;;;;;" + (i == 3 ? "7" : "") + "\n";
    const CsvContent content = readOk(bytes);
    EXPECT_EQ(content.rowsDropped, 9900);
    EXPECT_EQ(content.columnsDropped, 2);
    EXPECT_EQ(content.titlesCut, 1);

    ValueTable t;
    const table::CsvCells cells = table::applyCsv(t, content);
    // One "x" per kept row: 100 cells left empty.
    EXPECT_EQ(cells.notNumbers, 100);
    EXPECT_EQ(t.rowCount(), 101);
    // Data row r holds the line for i = r - 1, so row 100 holds 99.
    EXPECT_EQ(t.cellText(100, 0), QStringLiteral("99"));
    // The cut title keeps kCsvMaxTitleLength characters, a length the summary gives as 126.
    EXPECT_EQ(t.cellText(0, 0).size(), table::kCsvMaxTitleLength);
    EXPECT_EQ(table::csvSkippedSummary(content, cells),
              QStringLiteral("100 cellule(s) ne contenai(en)t pas un nombre et sont restées "
                             "vides.\n9900 ligne(s) au-delà de la 100ᵉ ont été ignorées.\n"
                             "2 colonne(s) au-delà de la 5ᵉ ont été ignorées.\n1 titre(s) trop "
                             "long(s) ont été raccourcis à 126 caractères."));
    // With nothing dropped, cut or refused the summary is empty.
    EXPECT_EQ(table::csvSkippedSummary(readOk("a\n1\n"), {}), QString());
}

// A number beyond a cell's range is no "not a number", and one that a cell
// holds as 0 is said too.
TEST(TableCsv, NumbersBeyondACellAreToldApartFromText) {
    ValueTable t;
    // Three values exceed single precision (3,5E+38, 1E+400, -4E38), two lie below its smallest
    // magnitude (1E-46, -1e-50) and read as 0, and x is the one text; 0,0 is a true zero and the
    // empty last field is not counted at all.
    const table::CsvCells cells =
        table::applyCsv(t, readOk("a;b;c\n3,5E+38;1E-46;x\n1E+400;-1e-50;0,0\n-4E38;7 %;\n"));
    EXPECT_EQ(cells.tooLarge, 3);
    EXPECT_EQ(cells.roundedToZero, 2);
    EXPECT_EQ(cells.notNumbers, 1);
    // A number too large leaves its cell empty.
    EXPECT_EQ(t.cellText(1, 0), QString());
    // A number too close to zero is written as 0.
    EXPECT_EQ(t.cellText(1, 1), QStringLiteral("0"));
    EXPECT_EQ(t.cellText(2, 2), QStringLiteral("0"));
    EXPECT_EQ(t.cellText(3, 1), QStringLiteral("0,07"));
    // An empty CsvContent leaves only the three cell counts in the summary.
    EXPECT_EQ(table::csvSkippedSummary(CsvContent{}, cells),
              QStringLiteral("1 cellule(s) ne contenai(en)t pas un nombre et sont restées vides.\n"
                             "3 nombre(s) trop grand(s) pour le tableau (au-delà de 3,4E+38 en "
                             "valeur absolue)\u00A0: les cellules sont restées vides.\n"
                             "2 nombre(s) trop proche(s) de zéro pour le tableau (moins de "
                             "1,4E-45 en valeur absolue)\u00A0: les cellules valent 0."));
}

// LibreOffice, told the French convention, opens the exported file with the
// same values: its own text export of the sheet gives back every number.
// One cell of a flat OpenDocument sheet: its type ("float", "string" or empty),
// its value as the file stores it (a decimal point, whatever the locale) and its text.
struct SheetCell {
    QString type;
    QString value;
    QString text;
};

// Finds an attribute by its qualified name, prefix included as the file writes it, and gives an
// empty string when it is absent.
QString attribute(const QXmlStreamReader& xml, QLatin1String name) {
    for (const QXmlStreamAttribute& a : xml.attributes()) {
        if (a.qualifiedName() == name)
            return a.value().toString();
    }
    return {};
}

// The rows of the first sheet of a .fods file, the empty rows at its end left out.
std::vector<std::vector<SheetCell>> readFlatSheet(const QByteArray& bytes) {
    std::vector<std::vector<SheetCell>> rows;
    QXmlStreamReader xml(bytes);
    // Reading stops at the end of the first table element, so later sheets are never read.
    while (!xml.atEnd() && !(xml.isEndElement() && xml.name() == u"table")) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Each table-row starts a new row; cells met before any row are ignored.
        if (xml.name() == u"table-row") {
            rows.emplace_back();
        } else if (xml.name() == u"table-cell" && !rows.empty()) {
            SheetCell cell{attribute(xml, QLatin1String("office:value-type")),
                           attribute(xml, QLatin1String("office:value")), QString()};
            // When the repeat attribute is absent, toInt gives 0, which max raises to 1.
            const int repeated =
                std::max(1, attribute(xml, QLatin1String("table:number-columns-repeated")).toInt());
            // readElementText moves the reader past the cell's end element and joins the text of
            // its child paragraphs; trimmed removes the blanks around it.
            cell.text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            // At most eight copies, still more than the five columns compared, so a long run of
            // repeated cells does not become that many entries.
            for (int i = 0; i < std::min(repeated, 8); ++i)
                rows.back().push_back(cell);
        }
    }
    // Rows whose cells all lack a value type are empty and dropped from the end; a row with no
    // cells goes too, as all_of is true on an empty range.
    while (!rows.empty() && std::all_of(rows.back().begin(), rows.back().end(),
                                        [](const SheetCell& c) { return c.type.isEmpty(); }))
        rows.pop_back();
    return rows;
}

TEST(TableCsv, LibreOfficeReadsTheExportedValues) {
    // Without a soffice executable on the path the test is skipped, not failed.
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) {
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: apt-get install "
                        "libreoffice-calc-nogui";
    }
    QTemporaryDir dir;
    ValueTable t;
    t.setNumberFormat(table::kScientificFourFigures);
    // The scientific four-figure format over the mixed table, so LibreOffice must read exponents
    // and decimal commas.
    fillEveryKind(t);
    t.reformatAll();
    // writeCsvFile returns an empty optional when the file is written.
    ASSERT_FALSE(table::writeCsvFile(dir.filePath("mesures.csv"), t).has_value());

    QProcess process;
    // Separator ";", quote '"', UTF-8 (76), from line 1, French locale (1036);
    // the sheet is written back as a flat OpenDocument file, whose cells carry
    // their type and a value that does not depend on LibreOffice's own locale.
    process.start(soffice, {"-env:UserInstallation=" +
                                QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                            "--headless", "--infilter=CSV:59,34,76,1,,1036", "--convert-to", "fods",
                            "--outdir", dir.filePath("out"), dir.filePath("mesures.csv")});
    // Waits up to 180000 ms, three minutes, for the conversion.
    ASSERT_TRUE(process.waitForFinished(180000)) << "LibreOffice did not finish";
    QFile converted(dir.filePath("out/mesures.fods"));
    // No converted file: standard error naming no export filter means LibreOffice lacks its
    // spreadsheet part and the test is skipped; any other error fails it with that text.
    if (!converted.open(QIODevice::ReadOnly)) {
        const QByteArray error = process.readAllStandardError();
        if (error.contains("no export filter"))
            GTEST_SKIP()
                << "LibreOffice has no spreadsheet: apt-get install libreoffice-calc-nogui";
        FAIL() << error.constData();
    }
    const auto sheet = readFlatSheet(converted.readAll());
    // Six table rows, the last all empty, so five sheet rows: the titles and four data rows.
    ASSERT_EQ(int(sheet.size()), t.rowCount() - 1) << "the last row, all empty, is not written";
    for (int r = 0; r < int(sheet.size()); ++r) {
        std::vector<SheetCell> cells = sheet[size_t(r)];
        // Rows written shorter than five cells are padded with default cells, whose type is empty.
        cells.resize(std::max<size_t>(cells.size(), 5));
        for (int c = 0; c < 5; ++c) {
            const SheetCell& cell = cells[size_t(c)];
            const QString want = t.cellText(r, c);
            if (r == 0) {
                // LibreOffice trims the blanks around a field, quoted or not.
                EXPECT_EQ(cell.text, want.trimmed()) << "title " << c;
                continue;
            }
            // The table's own text decides what LibreOffice must hold: a text that is no number
            // means a cell with no value type.
            const auto wanted = parseCellNumber(want);
            if (!wanted) {
                EXPECT_TRUE(cell.type.isEmpty())
                    << r << "," << c << ": " << cell.text.toStdString();
                continue;
            }
            // A cell taken for text would be a "string" and lose its value.
            EXPECT_EQ(cell.type, QStringLiteral("float"))
                << r << "," << c << ": " << cell.text.toStdString();
            // office:value holds the number with a decimal point; read as double and narrowed to
            // float, it must match within EXPECT_FLOAT_EQ's four units in the last place.
            EXPECT_FLOAT_EQ(float(cell.value.toDouble()), *wanted) << r << "," << c;
        }
    }
}

TEST(TablePaste, PastesASpreadsheetBlockAtTheActiveCell) {
    ValueTable t;
    // Two decimals, and a 9,00 at row 2, column 1, which the block's empty cell must clear.
    t.setNumberFormat(table::kTwoDecimals);
    t.setCellText(2, 1, QStringLiteral("9,00"));
    t.setActiveCell(1, 1);
    // As Calc copies it: CR LF line ends, a last line end, an empty cell, a
    // decimal point, an empty line for an empty row, a quoted cell with a line end.
    const auto result =
        table::pasteBlock(t, QStringLiteral("1.5\t2,25\r\n\t3\r\n\r\n\"a\nb\"\t1 000\r\n"));
    EXPECT_EQ(t.cellText(1, 1), QStringLiteral("1,50"));
    EXPECT_EQ(t.cellText(1, 2), QStringLiteral("2,25"));
    EXPECT_EQ(t.cellText(2, 1), QString()) << "an empty cell of the block empties its cell";
    EXPECT_EQ(t.cellText(2, 2), QStringLiteral("3,00"));
    EXPECT_EQ(t.cellText(4, 1), QString());
    EXPECT_EQ(t.cellText(4, 2), QStringLiteral("1000,00"));
    // The final line end adds no row: the table keeps its 11 rows.
    EXPECT_EQ(t.rowCount(), 11);
    EXPECT_EQ(result.notNumbers, 1);
    EXPECT_EQ(result.outside, 0);
    // The active cell stays where the paste began.
    EXPECT_EQ(t.activeRow(), 1);
    EXPECT_EQ(t.activeColumn(), 1);
    EXPECT_EQ(table::pasteSummary(result),
              QStringLiteral("1 cellule(s) collée(s) ne contenai(en)t pas un nombre et sont "
                             "restées vides."));
}

TEST(TablePaste, GrowsTheTableUpToItsLimitsAndCountsTheRest) {
    ValueTable t;
    // From row 8, column 3, only columns 3 and 4 remain, and only rows 8 to 100: 93 rows.
    t.setActiveCell(8, 3);
    QString block;
    for (int i = 0; i < 200; ++i)
        block += QStringLiteral("%1\t%2\t%3\n").arg(i).arg(i + 1).arg(i + 2);
    const auto result = table::pasteBlock(t, block);
    // The table grows to its limit of 101 rows.
    EXPECT_EQ(t.rowCount(), 101);
    EXPECT_EQ(t.cellText(100, 3), QStringLiteral("92"));
    EXPECT_EQ(t.cellText(100, 4), QStringLiteral("93"));
    // Two cells per fitting line, 186 in all; the other 600 - 186 = 414 of the block's 600 values
    // fall outside.
    EXPECT_EQ(result.written, 93 * 2);
    EXPECT_EQ(result.outside, 200 * 3 - 93 * 2);
    EXPECT_EQ(result.notNumbers, 0);
}

}  // namespace
