// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableCsv.h"

#include <csv.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <climits>

#include "table/CellNumber.h"
#include "table/ValueTable.h"

namespace table {

namespace {

// The three bytes written at the head of every export and stripped again by asUtf8 on reading.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// Control characters that no text file holds: their presence means binary data.
bool looksBinary(const QByteArray& bytes) {
    // Only bytes below 0x20 other than tab, LF and CR count. Bytes of 0x80 and above pass, so
    // UTF-8 accents and Windows-1252 letters never make a text look binary.
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            return true;
    }
    return false;
}

// A text with a UTF-16 byte-order mark (Excel's "Texte Unicode" is UTF-16LE)
// as UTF-8; nothing for bytes without that mark.
std::optional<QByteArray> utf16AsUtf8(const QByteArray& bytes) {
    std::optional<QStringDecoder> decoder;
    if (bytes.startsWith("\xFF\xFE"))
        decoder.emplace(QStringDecoder::Utf16LE);
    else if (bytes.startsWith("\xFE\xFF"))
        decoder.emplace(QStringDecoder::Utf16BE);
    else
        return std::nullopt;
    // sliced(2) skips the two-byte mark itself, so it does not reach the text.
    const QString text = decoder->decode(QByteArrayView(bytes).sliced(2));
    return text.toUtf8();
}

// The separator that Excel declares on a first line "sep=;", and where the
// line after it starts; nothing when the file does not begin so.
struct DeclaredSeparator {
    unsigned char separator;
    qsizetype rest;
};
std::optional<DeclaredSeparator> declaredSeparator(const QByteArray& utf8) {
    // The size of at least five guarantees that utf8[4], the separator, exists. The lower-casing
    // also accepts "SEP=".
    if (utf8.size() < 5 || !utf8.first(4).toLower().startsWith("sep="))
        return std::nullopt;
    const auto separator = static_cast<unsigned char>(utf8[4]);
    // A quote, a non-ASCII byte or a control character other than tab cannot be a declared
    // separator, and the line is then read as ordinary data.
    if (separator == '"' || separator >= 0x80 || (separator < 0x20 && separator != '\t'))
        return std::nullopt;
    // Trace for "sep=;\r\n1;2": rest goes 5, 6 after the CR, 7 after the LF. For "sep=;\rX" only
    // the CR is taken and rest is 6. A file that is only "sep=;" gives rest 5, with nothing left
    // to parse.
    qsizetype rest = 5;
    if (rest < utf8.size() && utf8[rest] == '\r')
        ++rest;
    if (rest < utf8.size() && utf8[rest] == '\n')
        ++rest;
    else if (rest < utf8.size() && utf8[rest - 1] != '\r')
        return std::nullopt;  // more text on the line: a title that begins so
    return DeclaredSeparator{separator, rest};
}

// The text as UTF-8 for the parser: UTF-8 stays, anything else is taken as
// Windows-1252.
QByteArray asUtf8(QByteArray bytes) {
    // With a UTF-8 mark the rest is taken as UTF-8 without being checked.
    if (bytes.startsWith(kUtf8Bom))
        return bytes.mid(kUtf8Bom.size());
    // The decoder is stateless so that hasError covers the whole text. One invalid sequence
    // anywhere sends the whole file to Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return bytes;
    QStringDecoder windows("Windows-1252");
    // When no Windows-1252 codec is available, Latin-1 is used instead.
    if (!windows.isValid())
        return QString::fromLatin1(bytes).toUtf8();
    return QString(windows.decode(bytes)).toUtf8();
}

// The separator: the first of ";", tab and "," found outside quotes on the first
// line. Decimal commas make "," the weakest sign: a French file "1,5;2" is ";".
unsigned char separatorOf(const QByteArray& utf8) {
    // The order in which the signs appear does not matter. Whichever of ";", tab and "," occurs is
    // chosen, in that priority: "1,5;2" sets seen[0] and seen[2] and gives ";". A line with none
    // of them, such as a single column, also gives ";".
    bool inQuotes = false;
    bool seen[3] = {false, false, false};
    // Line ends met before any other byte do not end the search, so leading empty lines are
    // skipped. Line ends inside quotes are skipped too, so a quoted title with a line break does
    // not cut the first line short.
    bool any = false;  // the first line that holds anything decides
    for (const char c : utf8) {
        if (c != '\n' && c != '\r')
            any = true;
        if (c == '"')
            inQuotes = !inQuotes;
        else if (inQuotes)
            continue;
        else if (c == '\n' || c == '\r') {
            if (any)
                break;
        } else if (c == ';')
            seen[0] = true;
        else if (c == '\t')
            seen[1] = true;
        else if (c == ',')
            seen[2] = true;
    }
    if (seen[0])
        return ';';
    if (seen[1])
        return '\t';
    if (seen[2])
        return ',';
    return ';';
}

// The parser's blank test: only the plain space counts, so blanks around an unquoted field are
// trimmed but a tab, which may be the separator, is kept.
int onlyBlank(unsigned char c) {
    return c == ' ';
}

// Collects the parser's fields into rows.
struct Collector {
    // Rows go into result.rows only while fewer than keptRows are stored. Later fields are not
    // kept, but the non-blank ones are counted in unkeptFields, and rowsSeen still counts every
    // row.
    DelimitedRows result;
    QStringList current;
    std::size_t keptRows = 0;

    static void field(void* data, std::size_t length, void* self) {
        auto& c = *static_cast<Collector*>(self);
        // The parser hands each field over as a pointer and a length, so the text is built from
        // both.
        const QString text = QString::fromUtf8(static_cast<const char*>(data), qsizetype(length));
        if (c.result.rows.size() < c.keptRows)
            c.current << text;
        else if (!text.trimmed().isEmpty())
            ++c.result.unkeptFields;
    }
    static void rowEnd(int, void* self) {
        auto& c = *static_cast<Collector*>(self);
        ++c.result.rowsSeen;
        if (c.result.rows.size() < c.keptRows)
            c.result.rows.push_back(c.current);
        c.current.clear();
    }
};

QString titleText(QString title, int& titlesCut) {
    // A byte-order mark inside the file (two files put end to end) is no text;
    // kept at the start of a title it would be lost at the next export.
    title.remove(QChar(0xFEFF));
    // A CR LF pair becomes a single space before lone CRs and LFs are replaced, so a Windows line
    // end does not turn into two blanks.
    title.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    title.replace(u'\r', u' ');
    title.replace(u'\n', u' ');
    // Cutting to kCsvMaxTitleLength happens after the line ends are replaced, and each title that
    // is cut adds one to titlesCut.
    if (title.size() > kCsvMaxTitleLength) {
        title.truncate(kCsvMaxTitleLength);
        ++titlesCut;
    }
    // A title of blanks only gives an empty text, and applyCsv then writes the column's default
    // title. Other titles are returned untrimmed.
    return title.trimmed().isEmpty() ? QString() : title;
}

// The result is how many columns beyond the fifth reach up to the rightmost non-blank field of any
// kept row. Each row is scanned from its end down to the widest so far. A row of eight fields
// whose seventh holds text and whose eighth is blank raises widest to 7 and gives 2; blank columns
// in between are counted too.
int droppedColumns(const std::vector<QStringList>& rows) {
    int widest = kCsvColumns;
    for (const QStringList& row : rows) {
        for (int c = int(row.size()) - 1; c >= widest; --c) {
            if (!row[c].trimmed().isEmpty()) {
                widest = c + 1;
                break;
            }
        }
    }
    return widest - kCsvColumns;
}

QString tooLarge() {
    return QStringLiteral(
        "Le fichier est trop gros pour le tableau (plus de 4\u00a0Mo)\u00a0: il n'a pas été lu.");
}

QString parseError(int line) {
    // The line number passed in is rowsSeen + 1, the record after the last complete one, counted
    // from 1.
    return QStringLiteral(
               "Le fichier n'est pas un fichier CSV lisible\u00a0: un guillemet n'est pas refermé "
               "ou "
               "est mal placé (ligne %1).")
        .arg(line);
}

}  // namespace

QString csvField(const QString& text) {
    // Only ";" is tested as a separator, because csvFromTable always uses it. A decimal comma such
    // as "1,5" goes out unquoted, and ab"c becomes "ab""c".
    const bool quoted = text.contains(u';') || text.contains(u'"') || text.contains(u'\n') ||
                        text.contains(u'\r') || text.startsWith(u' ') || text.endsWith(u' ') ||
                        text.startsWith(u'\t') || text.endsWith(u'\t');
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

DelimitedRows parseDelimited(const QByteArray& utf8, unsigned char separator, std::size_t keptRows,
                             Delimited mode) {
    Collector collector;
    collector.keptRows = keptRows;
    csv_parser parser;
    // In Strict mode a misplaced quote stops csv_parse early, and CSV_STRICT_FINI makes csv_fini
    // fail on a quote left open. In Lenient mode CSV_REPALL_NL reports every unquoted line end as
    // a row end, empty lines included.
    const unsigned char options =
        mode == Delimited::Strict ? CSV_STRICT | CSV_STRICT_FINI : CSV_REPALL_NL;
    // If the parser cannot be set up, the result is marked failed and nothing has been parsed.
    if (csv_init(&parser, options) != 0) {
        collector.result.failed = true;
        return collector.result;
    }
    csv_set_delim(&parser, separator);
    // Blanks around an unquoted field are trimmed; a tab is a separator, not a blank.
    csv_set_space_func(&parser, onlyBlank);
    const std::size_t used = csv_parse(&parser, utf8.constData(), std::size_t(utf8.size()),
                                       Collector::field, Collector::rowEnd, &collector);
    // Failure is either bytes left unparsed or csv_fini failing. csv_fini also delivers a last row
    // that has no line end, so rowEnd runs for it as well.
    collector.result.failed =
        used != std::size_t(utf8.size()) ||
        csv_fini(&parser, Collector::field, Collector::rowEnd, &collector) != 0;
    // The parser's buffers are freed on both the success and the failure path once csv_init has
    // succeeded.
    csv_free(&parser);
    return collector.result;
}

namespace {

// The decimal mark of a number as office programs write it, a comma here.
QString decimalComma(QString t) {
    // Thousands separated by blanks: "1 234,5", with a plain or a no-break space.
    for (qsizetype i = t.size() - 2; i > 0; --i) {
        // i runs from size - 2 down to 1, so each blank has a character on both sides. Going
        // backwards keeps the indices still to visit valid after a removal: "1 234 567,5" becomes
        // "1234567,5".
        const QChar c = t[i];
        if ((c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F)) && t[i - 1].isDigit() &&
            t[i + 1].isDigit())
            t.remove(i, 1);
    }
    const qsizetype point = t.lastIndexOf(u'.');
    const qsizetype comma = t.lastIndexOf(u',');
    // When both marks occur, the later one is the decimal mark and every copy of the other is
    // removed: "1.234,5" gives "1234,5", and "1,234.5" gives "1234.5" and then "1234,5". If the
    // result still does not parse, the text is returned with only its blanks removed.
    if (point >= 0 && comma >= 0) {
        // "1.234,5" or "1,234.5": the last mark is the decimal one.
        const QChar thousands = point < comma ? u'.' : u',';
        QString digits = t;
        digits.remove(thousands);
        digits.replace(u'.', u',');
        if (parseCellNumber(digits))
            return digits;
        return t;
    }
    // A point alone is always read as the decimal mark: "3.5" and "1.234" become "3,5" and
    // "1,234".
    if (point >= 0)
        t.replace(u'.', u',');
    return t;
}

// A number a hundred times smaller, written exactly: "12,5" gives "12,5E-2".
QString hundredth(const QString& number) {
    // With no exponent, "E-2" is appended. Otherwise 2 is taken off the exponent: "1,5E3" gives
    // "1,5E1". An exponent that does not read as a whole number, or lies below INT_MIN, leaves the
    // number unchanged.
    const qsizetype e = number.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e < 0)
        return number + QStringLiteral("E-2");
    bool ok = false;
    const qlonglong exponent = number.mid(e + 1).toLongLong(&ok);
    if (!ok || exponent < INT_MIN)
        return number;
    return number.left(e + 1) + QString::number(exponent - 2);
}

}  // namespace

QString officeNumberText(const QString& text) {
    QString t = text.trimmed();
    // "12 %" is 0,12 and "+3" is 3, as a spreadsheet reads them.
    const bool percent = t.endsWith(u'%');
    if (percent)
        t = t.chopped(1).trimmed();
    // The plus sign is dropped only before a digit, a comma or a point, so a "+" on its own stays
    // text.
    if (t.size() > 1 && t[0] == u'+' && (t[1].isDigit() || t[1] == u',' || t[1] == u'.'))
        t.remove(0, 1);
    const QString number = decimalComma(t);
    if (!percent)
        return number;
    // Trace: " +12,5 % " is trimmed, loses its "%", then its "+", and gives "12,5E-2". For "abc %"
    // the remainder does not parse, so the original trimmed text, percent sign included, comes
    // back.
    return parseCellNumber(number) ? hundredth(number) : text.trimmed();
}

CellFit cellFit(const QString& text) {
    const std::optional<float> value = parseCellNumber(text);
    // Text that does not parse but matches the cell syntax is a number out of range, such as
    // "1E39", and counts as TooLarge. Anything else is no number.
    if (!value) {
        // The syntax a cell takes (see parseCellNumber), whatever the magnitude.
        static const QRegularExpression number(
            QStringLiteral("^\\s*-?([0-9]+(,[0-9]*)?|,[0-9]+)([eE][+-]?[0-9]+)?\\s*$"));
        return number.match(text).hasMatch() ? CellFit::TooLarge : CellFit::NotNumber;
    }
    if (*value != 0)
        return CellFit::Number;
    // The mantissa is the part before any E. A non-zero digit in it, while the value reads as 0,
    // means a tiny exponent rounded the value away, whereas "0,000" is a true zero.
    const QString mantissa = text.section(QRegularExpression(QStringLiteral("[eE]")), 0, 0);
    for (const QChar c : mantissa) {
        if (c >= u'1' && c <= u'9')
            return CellFit::RoundsToZero;
    }
    return CellFit::Number;
}

QByteArray csvFromTable(const ValueTable& table) {
    // Every row is written, the title row and empty data rows included, each ended by CR LF, the
    // last one too; the byte-order mark goes in front of the whole text.
    QString text;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < ValueTable::kColumnCount; ++column)
            fields << csvField(table.cellText(row, column));
        text += fields.join(u';') + QStringLiteral("\r\n");
    }
    return kUtf8Bom + text.toUtf8();
}

std::variant<CsvContent, QString> readCsv(const QByteArray& bytes) {
    // The size limit is checked here as well as in readCsvFile, because bytes may reach readCsv
    // without passing through that function.
    if (bytes.size() > kCsvMaxBytes)
        return tooLarge();
    const std::optional<QByteArray> unicode = utf16AsUtf8(bytes);
    // UTF-16 is converted before the binary test, because UTF-16 text of plain letters holds zero
    // bytes that would otherwise look binary.
    if (looksBinary(unicode ? *unicode : bytes))
        return QStringLiteral(
            "Ce fichier n'est pas un fichier texte CSV\u00a0: il contient des données binaires.");
    QByteArray utf8 = unicode ? *unicode : asUtf8(bytes);
    unsigned char separator = 0;
    if (const auto declared = declaredSeparator(utf8)) {
        separator = declared->separator;
        // The "sep=" line is removed before parsing so that it is not taken as the title row.
        utf8.remove(0, declared->rest);
    } else {
        separator = separatorOf(utf8);
    }

    const DelimitedRows parsed =
        parseDelimited(utf8, separator, ValueTable::kMaxRowCount, Delimited::Strict);
    if (parsed.failed)
        return parseError(parsed.rowsSeen + 1);
    if (parsed.rows.empty())
        return QStringLiteral("Le fichier ne contient aucune ligne de données.");

    CsvContent content;
    // Only the kept rows are looked at for columns beyond the fifth.
    content.columnsDropped = droppedColumns(parsed.rows);
    // The first row always holds the titles, as the export writes them: guessing
    // from its content would read titles made of numbers back as data.
    const std::size_t first = 1;
    const QStringList& titles = parsed.rows.front();
    for (int c = 0; c < kCsvColumns && c < titles.size(); ++c)
        content.titles[c] = titleText(titles[c], content.titlesCut);
    // dataRows comes from rowsSeen, not from the kept rows, so a file with more data rows than the
    // table holds keeps kMaxRowCount - 1 of them and reports the difference in rowsDropped.
    const int dataRows = parsed.rowsSeen - int(first);
    const int keptRows = std::min(dataRows, ValueTable::kMaxRowCount - 1);
    content.rowsDropped = dataRows - keptRows;
    for (int r = 0; r < keptRows; ++r) {
        const QStringList& fields = parsed.rows[first + std::size_t(r)];
        std::array<QString, kCsvColumns> row;
        // A row with fewer than five fields leaves its last cells empty, and fields beyond the
        // fifth are ignored.
        for (int c = 0; c < kCsvColumns && c < fields.size(); ++c)
            row[c] = officeNumberText(fields[c]);
        content.rows.push_back(row);
    }
    return content;
}

CsvCells applyCsv(ValueTable& table, const CsvContent& content) {
    ValueTable::UpdateBatch batch(table);
    // If the table holds more rows than the content after this call, the loop below runs to the
    // table's own row count and writes empty text into the rows the content lacks.
    table.setRowCount(int(content.rows.size()) + 1);
    for (int c = 0; c < kCsvColumns; ++c) {
        table.setCellText(
            0, c, content.titles[c].isEmpty() ? ValueTable::defaultTitle(c) : content.titles[c]);
        table.setFormula(c, QString());
    }
    CsvCells cells;
    for (int r = 1; r < table.rowCount(); ++r) {
        for (int c = 0; c < kCsvColumns; ++c) {
            const QString text =
                std::size_t(r) <= content.rows.size() ? content.rows[r - 1][c] : QString();
            table.setCellText(r, c, text);
            // The fit below is judged from the file's text, not from the normalised cell, and
            // blank texts are not counted at all.
            table.normaliseCell(r, c);
            if (text.trimmed().isEmpty())
                continue;
            switch (cellFit(text)) {
                case CellFit::Number:
                    break;
                case CellFit::NotNumber:
                    ++cells.notNumbers;
                    break;
                case CellFit::TooLarge:
                    ++cells.tooLarge;
                    break;
                case CellFit::RoundsToZero:
                    ++cells.roundedToZero;
                    break;
            }
        }
    }
    table.setActiveCell(1, 0);
    return cells;
}

QString csvSkippedSummary(const CsvContent& content, const CsvCells& cells) {
    // Each count adds a line only when it is above zero, so an import that lost nothing gives an
    // empty text and no message.
    QStringList lines;
    if (cells.notNumbers > 0)
        lines << QStringLiteral(
                     "%1 cellule(s) ne contenai(en)t pas un nombre et sont restées vides.")
                     .arg(cells.notNumbers);
    if (cells.tooLarge > 0)
        lines << QStringLiteral(
                     "%1 nombre(s) trop grand(s) pour le tableau (au-delà de 3,4E+38 en "
                     "valeur absolue)\u00A0: les cellules sont restées vides.")
                     .arg(cells.tooLarge);
    if (cells.roundedToZero > 0)
        lines << QStringLiteral(
                     "%1 nombre(s) trop proche(s) de zéro pour le tableau (moins de 1,4E-45 en "
                     "valeur absolue)\u00A0: les cellules valent 0.")
                     .arg(cells.roundedToZero);
    if (content.rowsDropped > 0)
        lines << QStringLiteral("%1 ligne(s) au-delà de la 100ᵉ ont été ignorées.")
                     .arg(content.rowsDropped);
    if (content.columnsDropped > 0)
        lines << QStringLiteral("%1 colonne(s) au-delà de la 5ᵉ ont été ignorées.")
                     .arg(content.columnsDropped);
    if (content.titlesCut > 0)
        lines << QStringLiteral("%1 titre(s) trop long(s) ont été raccourcis à %2 caractères.")
                     .arg(content.titlesCut)
                     .arg(kCsvMaxTitleLength);
    return lines.join(u'\n');
}

std::optional<QString> writeCsvFile(const QString& path, const ValueTable& table) {
    // QSaveFile writes to a temporary file and replaces the target only on commit. A short write
    // skips the commit, and the target is left as it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = csvFromTable(table);
        if (file.write(bytes) == bytes.size() && file.commit())
            return std::nullopt;
    }
    return QStringLiteral("Le fichier %1 n'a pas pu être écrit.")
        .arg(QDir::toNativeSeparators(path));
}

std::variant<CsvContent, QString> readCsvFile(const QString& path) {
    QFile file(path);
    const QString name = QDir::toNativeSeparators(path);
    // isFile refuses a directory or a missing path before the file is opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("Le fichier %1 n'a pas pu être ouvert.").arg(name);
    // The size is checked before readAll so that an oversized file is never loaded into memory.
    if (file.size() > kCsvMaxBytes)
        return tooLarge();
    return readCsv(file.readAll());
}

}  // namespace table
