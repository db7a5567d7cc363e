// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableArithmetic.h"

#include <algorithm>
#include <cmath>

#include "table/CellNumber.h"
#include "table/ValueTable.h"

int dataRowCount(const ValueTable& table) {
    return table.rowCount() - 1;
}

void setDataRowCount(ValueTable& table, int dataRows) {
    table.setRowCount(std::clamp(dataRows, 1, ValueTable::kMaxRowCount - 1) + 1);
}

namespace {

// How far q = (b - a) / d may lie from the exact quotient of the decimal values
// the pupil typed: each of a, b, d and the two operations carries a relative
// error of at most 2^-24. Capped so that only near-whole quotients are snapped.
double quotientTolerance(float a, float b, float d, float q) {
    const double unit = std::ldexp(1.0, -24);
    const double tolerance = 4 * unit *
                             ((std::fabs(double(a)) + std::fabs(double(b))) / std::fabs(double(d)) +
                              std::fabs(double(q)));
    return std::min(tolerance, 1e-3);
}

}  // namespace

ArithmeticFill planArithmeticFill(float first, float last, float step) {
    const float a = first;
    const float b = last;
    const float d = step;
    if (b == a || (a > b && d > 0) || (a < b && d < 0) || d == 0)
        return {ArithmeticFill::Check::InvalidValues, 0};
    float q = (b - a) / d;
    if (std::isfinite(q)) {
        const float whole = std::nearbyint(q);
        if (std::fabs(double(q) - double(whole)) <= quotientTolerance(a, b, d, q))
            q = whole;
    }
    if (!(q <= 99))  // also refuses an infinite quotient (a range beyond single precision)
        return {ArithmeticFill::Check::TooManyTerms, 0};
    return {ArithmeticFill::Check::Ok, int(std::floor(q)) + 1};
}

void applyArithmeticFill(ValueTable& table, float first, float step, int termCount) {
    termCount = std::clamp(termCount, 0, ValueTable::kMaxRowCount - 1);
    ValueTable::UpdateBatch batch(table);
    if (termCount >= table.rowCount())
        table.setRowCount(termCount + 1);
    const int column = table.activeColumn();
    for (int i = 1; i <= termCount; ++i) {
        const float value = first + step * float(i - 1);
        table.setCellText(i, column, formatCellNumber(value, table.numberFormat(column)));
    }
}

float fillFieldValue(const QString& text) {
    return parseCellNumber(text).value_or(0.0f);
}

QString normaliseFillField(const QString& text) {
    const auto value = parseCellNumber(text);
    return value ? formatCellNumber(*value, table::kFreeFormat) : QString();
}

std::optional<QChar> fillFieldCharacter(QChar key) {
    if (key == u'.')
        return QChar(u',');
    if ((key >= u'0' && key <= u'9') || key == u',' || key == u'-')
        return key;
    return std::nullopt;
}
