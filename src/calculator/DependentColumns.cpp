// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/DependentColumns.h"

#include <QScopedValueRollback>

#include "calculator/ColumnComputation.h"

namespace calculator {

namespace {

constexpr int kColumns = ValueTable::kColumnCount;

// The columns a formula reads, as bits (bit c for column c): "C" and a digit,
// as the computation replaces them.
unsigned readColumns(const QString& formula) {
    unsigned read = 0;
    for (qsizetype j = 0; j + 1 < formula.size(); ++j) {
        const QChar digit = formula[j + 1];
        if (formula[j] == u'C' && digit >= u'1' && digit <= u'5')
            read |= 1u << (digit.unicode() - u'1');
    }
    return read;
}

}  // namespace

DependentColumns::DependentColumns(ValueTable& table, QObject* parent)
    : QObject(parent), table_(table) {
    seen_ = currentTexts();
    connect(&table_, &ValueTable::changed, this, &DependentColumns::follow);
}

std::vector<int> DependentColumns::followingOrder(const ValueTable& table) {
    std::array<unsigned, kColumns> reads{};
    unsigned computed = 0;
    for (int c = 0; c < kColumns; ++c) {
        if (!table.formula(c).isEmpty()) {
            computed |= 1u << c;
            reads[c] = readColumns(table.formula(c));
        }
    }
    // Which columns each one reads, directly or through computed columns.
    std::array<unsigned, kColumns> reaches = reads;
    for (int pass = 0; pass < kColumns; ++pass) {
        for (int c = 0; c < kColumns; ++c) {
            for (int d = 0; d < kColumns; ++d) {
                if ((reaches[c] >> d & 1u) && (computed >> d & 1u))
                    reaches[c] |= reads[d];
            }
        }
    }
    unsigned following = 0;
    for (int c = 0; c < kColumns; ++c) {
        if ((computed >> c & 1u) && !(reaches[c] >> c & 1u))
            following |= 1u << c;
    }
    // Each column after the following columns it reads; what is left is acyclic.
    std::vector<int> order;
    unsigned placed = 0;
    while (placed != following) {
        for (int c = 0; c < kColumns; ++c) {
            const unsigned bit = 1u << c;
            if ((following & bit) && !(placed & bit) && (reads[c] & following & ~placed) == 0) {
                order.push_back(c);
                placed |= bit;
            }
        }
    }
    return order;
}

DependentColumns::Texts DependentColumns::currentTexts() const {
    Texts texts(size_t(table_.rowCount()));
    for (int r = 1; r < table_.rowCount(); ++r) {
        for (int c = 0; c < kColumns; ++c)
            texts[size_t(r)][size_t(c)] = table_.cellText(r, c);
    }
    // The cell being typed into changes when the pupil leaves it, not at each key.
    if (table_.editing()) {
        const auto r = size_t(table_.activeRow());
        const auto c = size_t(table_.activeColumn());
        texts[r][c] = r < seen_.size() ? seen_[r][c] : QString();
    }
    return texts;
}

void DependentColumns::computeRow(int row, int column) {
    const ValueTable::FormulaOptions options = table_.formulaOptions(column);
    table_.setCellText(
        row, column,
        computeCell(table_, row, column, table_.formula(column).toStdString(),
                    options.radians ? AngleUnit::Radians : AngleUnit::Degrees,
                    options.scientific ? DisplayMode::Scientific : DisplayMode::Standard));
}

void DependentColumns::follow() {
    if (following_)
        return;
    const Texts now = currentTexts();
    const int rows = table_.rowCount();
    // changed[c][r]: the cell changed since the last look, by its writer or
    // by this following; written[c][r]: by its writer.
    std::array<std::vector<bool>, kColumns> changed;
    bool any = false;
    for (int c = 0; c < kColumns; ++c) {
        changed[c].assign(size_t(rows), false);
        for (int r = 1; r < rows; ++r) {
            const QString before =
                size_t(r) < seen_.size() ? seen_[size_t(r)][size_t(c)] : QString();
            changed[c][size_t(r)] = now[size_t(r)][size_t(c)] != before;
            any = any || changed[c][size_t(r)];
        }
    }
    seen_ = now;
    if (!any)
        return;
    const auto written = changed;
    const QScopedValueRollback<bool> guard(following_, true);
    {
        const ValueTable::UpdateBatch batch(table_);
        for (const int column : followingOrder(table_)) {
            const unsigned reads = readColumns(table_.formula(column));
            for (int r = 1; r < rows; ++r) {
                if (written[column][size_t(r)] || (table_.editing() && r == table_.activeRow() &&
                                                   column == table_.activeColumn()))
                    continue;
                bool sourceChanged = false;
                for (int s = 0; s < kColumns; ++s)
                    sourceChanged = sourceChanged || ((reads >> s & 1u) && changed[s][size_t(r)]);
                if (!sourceChanged)
                    continue;
                const QString before = table_.cellText(r, column);
                computeRow(r, column);
                changed[column][size_t(r)] = table_.cellText(r, column) != before;
            }
        }
        seen_ = currentTexts();
    }
}

}  // namespace calculator
