// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <variant>
#include <vector>

class ValueTable;

// The table as a CSV file, the way office programs of a French setting write and
// read it: UTF-8 with a byte-order mark (so that spreadsheets take the accents
// right without asking), ";" between fields, a decimal comma, CR LF line ends and
// the column titles as the first row.

namespace table {

inline constexpr int kCsvColumns = 5;
// A file this large cannot be a table of 100 rows of five numbers: it is refused
// before it is parsed.
inline constexpr qsizetype kCsvMaxBytes = 4 * 1024 * 1024;
// A saved set-up holds a title in one record; longer titles are cut there.
inline constexpr int kCsvMaxTitleLength = 126;

// Every row of the table (titles first, then every data row, empty ones
// included, so that the row count comes back on import). A field holding ";", a
// quote, a line end or blanks at either end is quoted, its quotes doubled.
QByteArray csvFromTable(const ValueTable& table);

// One field as csvFromTable writes it: quoted when it holds ";", a quote, a line
// end or blanks at either end, its quotes doubled.
QString csvField(const QString& text);

// What a CSV file brings, read but not yet put into the table.
struct CsvContent {
    std::array<QString, kCsvColumns> titles;             // empty: the column keeps "Cn"
    std::vector<std::array<QString, kCsvColumns>> rows;  // data texts, decimal comma
    int rowsDropped = 0;                                 // data rows beyond the 100th
    int columnsDropped = 0;  // columns beyond the fifth that held something
    int titlesCut = 0;       // titles longer than a saved set-up keeps
};

// Reads the bytes of a CSV file: ";", tab or "," between fields (the first of
// them found outside quotes in the first line, in that order, unless a first
// line "sep=;" as Excel writes it names the separator: that line is skipped),
// quoted fields with doubled quotes and line ends inside, UTF-16 (little- or
// big-endian) with its byte-order mark, UTF-8 with or without one, otherwise
// Windows-1252 (what spreadsheets of that setting write). Empty lines are
// skipped. The first row gives the titles.
// A number may use a decimal point or comma, blanks between its thousands, a
// plus sign and a final "%".
// Gives a French message when the bytes cannot be a table: binary data, a file
// too large, no row at all, a quote left open or misplaced.
std::variant<CsvContent, QString> readCsv(const QByteArray& bytes);

// The cells of an import that did not keep what the file held.
struct CsvCells {
    int notNumbers = 0;     // no number: left empty
    int tooLarge = 0;       // beyond the range of a cell: left empty
    int roundedToZero = 0;  // nearer to zero than a cell holds: 0
};

// Replaces the table by the content: titles (the default title where the file
// has none), row count (1 to 100 data rows), cells normalised as when they are
// left; formulas are cleared (they no longer describe the columns), the number
// format stays, the active cell goes to row 1 of C1. Returns the cells that did
// not keep their value.
CsvCells applyCsv(ValueTable& table, const CsvContent& content);

// The French summary of what an import left out, empty when nothing was.
QString csvSkippedSummary(const CsvContent& content, const CsvCells& cells);

// A text as office programs write numbers, brought to the form a cell takes:
// outer blanks dropped, blanks between digits (thousands) removed, and of a
// point and a comma the last one is the decimal mark, written as a comma; a
// leading "+" is dropped and a final "%" divides by a hundred ("12 %" gives
// "12E-2"). Text that is no number comes back trimmed and otherwise as it was.
QString officeNumberText(const QString& text);

// How a number text in the form a cell takes fits a cell.
enum class CellFit {
    Number,
    NotNumber,
    TooLarge,      // beyond the single-precision range: the cell stays empty
    RoundsToZero,  // not zero, but nearer to it than a cell holds: the cell holds 0
};
CellFit cellFit(const QString& text);

// The rows of a delimited text (UTF-8), at most keptRows of them kept; rowsSeen
// counts them all. Strict: quotes must be well formed, empty lines are skipped
// (files). Lenient: every line end ends a row, empty lines included (a block
// copied from a spreadsheet, whose empty cells may make empty lines).
enum class Delimited { Strict, Lenient };
struct DelimitedRows {
    std::vector<QStringList> rows;
    int rowsSeen = 0;
    int unkeptFields = 0;  // fields holding more than blanks in the rows not kept
    bool failed = false;
};
DelimitedRows parseDelimited(const QByteArray& utf8, unsigned char separator, std::size_t keptRows,
                             Delimited mode);

// Writes the table to a CSV file, replacing it only once the whole text is
// written. Gives a French message on failure.
std::optional<QString> writeCsvFile(const QString& path, const ValueTable& table);
// Reads a CSV file; a file that cannot be opened gives a French message.
std::variant<CsvContent, QString> readCsvFile(const QString& path);

}  // namespace table
