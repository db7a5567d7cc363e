// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/AidColumns.h"

#include <QStringList>
#include <charconv>
#include <cmath>
#include <system_error>

#include "table/CellNumber.h"
#include "table/ValueTable.h"

namespace table {

namespace {

// How one quantity is titled and recognised: `title` is written into a column that has no title of
// its own, `words` names it in a question, and a column title names the quantity when it starts
// with one of the `symbols` (case counting) or `names` (case ignored).
struct Naming {
    QString title;
    QString words;
    QStringList symbols;  // case counts
    QStringList names;    // lower case
};

const Naming& namingOf(AidQuantity quantity) {
    // One entry per AidQuantity, in the enum's order, because the quantity's value indexes this
    // array directly; a quantity added to the enum needs its entry here at the same position.
    static const std::array<Naming, kQuantityCount> namings = {{
        {QStringLiteral("L (m)"),
         QStringLiteral("la longueur L"),
         {QStringLiteral("L"), QStringLiteral("l"), QStringLiteral("ℓ")},
         {QStringLiteral("longueur")}},
        {QStringLiteral("T (s)"),
         QStringLiteral("la période T"),
         {QStringLiteral("T")},
         {QStringLiteral("période"), QStringLiteral("periode")}},
        {QStringLiteral("t (s)"),
         QStringLiteral("le temps t"),
         {QStringLiteral("t")},
         {QStringLiteral("temps"), QStringLiteral("date"), QStringLiteral("instant")}},
        {QStringLiteral("θ (°)"),
         QStringLiteral("l’angle θ"),
         {QStringLiteral("θ"), QStringLiteral("theta")},
         {QStringLiteral("angle"), QStringLiteral("élongation")}},
        {QStringLiteral("ω (rad/s)"),
         QStringLiteral("la vitesse angulaire ω"),
         {QStringLiteral("ω"), QStringLiteral("omega")},
         {QStringLiteral("vitesse angulaire")}},
        {QStringLiteral("Ec (J)"),
         QStringLiteral("l’énergie cinétique Ec"),
         {QStringLiteral("Ec"), QStringLiteral("E_c")},
         {QStringLiteral("énergie cinétique")}},
        // The potential energy of gravity, Epp as the lessons and the
        // laboratory's bars write it; Ep names it too.
        {QStringLiteral("Epp (J)"),
         QStringLiteral("l’énergie potentielle de pesanteur Epp"),
         {QStringLiteral("Ep"), QStringLiteral("Epp"), QStringLiteral("E_p"),
          QStringLiteral("E_pp")},
         {QStringLiteral("énergie potentielle")}},
        {QStringLiteral("Em (J)"),
         QStringLiteral("l’énergie mécanique Em"),
         {QStringLiteral("Em"), QStringLiteral("E_m")},
         {QStringLiteral("énergie mécanique")}},
    }};
    return namings[size_t(quantity)];
}

// The title without its unit: « T mesurée (s) » gives « T mesurée ».
QString nameOf(const QString& title) {
    QString name = title.trimmed();
    // Parentheses are tried before brackets, each once: « T [s] » gives « T », « T [x] (s) » loses
    // both units, and a closing sign without its opening one leaves the title whole.
    for (const auto& [open, close] : {std::pair{u'(', u')'}, std::pair{u'[', u']'}}) {
        if (name.endsWith(close)) {
            const qsizetype at = name.lastIndexOf(open);
            if (at >= 0)
                name = name.left(at).trimmed();
        }
    }
    return name;
}

// `name` is `head` alone or followed by a qualifier in words.
bool headedBy(const QString& name, const QString& head, Qt::CaseSensitivity cs) {
    // The head must be followed by nothing, or by a space or underscore and then a letter: « T_exp
    // » and « Période mesurée » name their quantity, while « Tension », « T2 » and « T 2 » do not.
    if (!name.startsWith(head, cs))
        return false;
    if (name.size() == head.size())
        return true;
    const QChar separator = name[head.size()];
    return (separator == u' ' || separator == u'_') && head.size() + 1 < name.size() &&
           name[head.size() + 1].isLetter();
}

bool hasOwnTitle(const ValueTable& table, int column) {
    // A blank title or the table's default title for this column leaves the column free for any
    // quantity.
    const QString title = table.cellText(0, column).trimmed();
    return !title.isEmpty() && title != ValueTable::defaultTitle(column);
}

bool columnEmpty(const ValueTable& table, int column) {
    // Row 0 holds the title, so only data rows are checked; cells holding only spaces count as
    // empty.
    for (int row = 1; row < table.rowCount(); ++row)
        if (!table.cellText(row, column).trimmed().isEmpty())
            return false;
    return true;
}

bool taken(const std::vector<ColumnPlace>& places, int column) {
    for (const ColumnPlace& place : places)
        if (place.column == column)
            return true;
    return false;
}

}  // namespace

QString quantityTitle(AidQuantity quantity) {
    return namingOf(quantity).title;
}

QString quantityWords(AidQuantity quantity) {
    return namingOf(quantity).words;
}

bool titleNames(const QString& title, AidQuantity quantity) {
    const QString name = nameOf(title);
    const Naming& naming = namingOf(quantity);
    for (const QString& symbol : naming.symbols)
        if (headedBy(name, symbol, Qt::CaseSensitive))
            return true;
    for (const QString& word : naming.names)
        if (headedBy(name, word, Qt::CaseInsensitive))
            return true;
    return false;
}

bool suits(const ValueTable& table, int column, AidQuantity quantity) {
    // An out-of-range or computed column never suits, whatever its title.
    if (column < 0 || column >= ValueTable::kColumnCount || !table.formula(column).isEmpty())
        return false;
    return !hasOwnTitle(table, column) || titleNames(table.cellText(0, column), quantity);
}

void titleColumn(ValueTable& table, int column, AidQuantity quantity) {
    if (!hasOwnTitle(table, column))
        table.setCellText(0, column, quantityTitle(quantity));
}

AidColumns::AidColumns() {
    forget();
}

void AidColumns::forget() {
    // -1 marks a quantity without a remembered answer.
    remembered_.fill(-1);
}

void AidColumns::remember(AidQuantity quantity, int column) {
    remembered_[size_t(quantity)] = column;
}

// Quantities are placed in the given order, and each skips the columns already placed for earlier
// ones, so two quantities never share a column. The order of preference is: a remembered answer, a
// single free named column, a question among several free named ones, a question among empty
// columns when only computed ones name it, and finally the first empty suitable column. For
// example, columns « 10 T (s) », « T (s) » with a formula, and two untitled empty columns give
// choices {2, 3} for Period.
std::vector<ColumnPlace> AidColumns::place(const ValueTable& table,
                                           const std::vector<AidQuantity>& quantities) const {
    std::vector<ColumnPlace> places;
    for (AidQuantity quantity : quantities) {
        ColumnPlace place;
        const int remembered = remembered_[size_t(quantity)];
        std::vector<int> named, namedFree, empty;
        for (int c = 0; c < ValueTable::kColumnCount; ++c) {
            if (taken(places, c))
                continue;
            // A column that names the quantity never enters `empty`, even when it is blank, so it
            // is chosen or offered only through `named`.
            if (titleNames(table.cellText(0, c), quantity)) {
                named.push_back(c);
                if (table.formula(c).isEmpty())
                    namedFree.push_back(c);
            } else if (suits(table, c, quantity) && columnEmpty(table, c)) {
                empty.push_back(c);
            }
        }
        // A remembered column needs to suit but not to be empty, so the pupil's answer keeps
        // receiving values after it holds data.
        if (remembered >= 0 && !taken(places, remembered) && suits(table, remembered, quantity))
            place.column = remembered;
        else if (namedFree.size() == 1)
            place.column = namedFree.front();
        else if (namedFree.size() > 1)
            place.choices = namedFree;
        else if (!named.empty())
            // Only computed columns name it: the measure goes elsewhere if the pupil says where.
            place.choices = empty;
        else if (!empty.empty())
            place.column = empty.front();
        places.push_back(place);
    }
    return places;
}

int lastFilledRow(const ValueTable& table) {
    // The scan runs from the bottom, so the first non-blank cell found gives the answer; row 0,
    // the titles, is never counted.
    for (int row = table.rowCount() - 1; row >= 1; --row)
        for (int c = 0; c < ValueTable::kColumnCount; ++c)
            if (!table.cellText(row, c).trimmed().isEmpty())
                return row;
    return 0;
}

double periodFigures(double seconds) {
    if (!std::isfinite(seconds))
        return seconds;
    // Correctly rounded from the value's exact binary digits, whatever the locale.
    char text[32];
    // Precision 3 in scientific form keeps four significant digits: 1.23456 is written « 1.235e+00
    // » and read back as 1.235. If writing fails, the value comes back unrounded.
    const auto written =
        std::to_chars(text, text + sizeof text, seconds, std::chars_format::scientific, 3);
    double rounded = seconds;
    if (written.ec == std::errc())
        std::from_chars(text, written.ptr, rounded);
    return rounded;
}

double decimalFigures(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    // A fixed form of a large double can have over three hundred integer digits, hence the buffer;
    // a conversion that does not fit leaves the value unrounded. For example, 1.23456 with 2
    // decimals is written « 1.23 ».
    char text[400];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    double rounded = value;
    if (written.ec == std::errc())
        std::from_chars(text, written.ptr, rounded);
    return rounded == 0 ? 0.0 : rounded;  // no « -0 » for a small negative value
}

void writeValue(ValueTable& table, int row, int column, double value) {
    // The double overload of formatCellNumber is used, with the column's own number format as its
    // pattern.
    table.setCellText(row, column, formatCellNumber(value, table.numberFormat(column)));
}

}  // namespace table
