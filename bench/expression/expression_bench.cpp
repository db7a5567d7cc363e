// SPDX-License-Identifier: GPL-3.0-or-later
// One column computation: a formula evaluated for the 100 rows of a full
// table, its column references already replaced by each row's numbers.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "expression/ExpressionEngine.h"

namespace {

constexpr int kRows = 100;

// A cell value as it enters a formula: rounded to 7 significant digits.
std::string cellText(double value) {
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, 7);
    return formatNumber(*readNumber(std::string_view(buffer.data(), written.ptr - buffer.data())));
}

// C1: pendulum lengths in metres; C2: their periods on Earth in seconds.
std::vector<std::string> columnTexts(const std::string& formula) {
    std::vector<std::string> rows;
    for (int r = 0; r < kRows; ++r) {
        const double length = 0.2 + 0.016 * r;
        const double period = 2 * 3.14159265358979 * std::sqrt(length / 9.8);
        std::string text = formula;
        for (size_t at; (at = text.find("C1")) != std::string::npos;) {
            text.replace(at, 2, cellText(length));
        }
        for (size_t at; (at = text.find("C2")) != std::string::npos;) {
            text.replace(at, 2, cellText(period));
        }
        rows.push_back(text);
    }
    return rows;
}

void computeColumn(benchmark::State& state, const std::string& formula) {
    const std::vector<std::string> rows = columnTexts(formula);
    ExpressionEngine engine;
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& row : rows) {
            std::string text = row;
            if (engine.evaluateExpression(text, AngleUnit::Degrees) == EvalStatus::Ok) {
                sum += readNumber(text).value_or(0);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ColumnGravityFromPeriod(benchmark::State& state) {
    computeColumn(state, "4 * 3.14159265358979 ^ 2 * C1 / C2 ^ 2");
}

void BM_ColumnPeriodFromLength(benchmark::State& state) {
    computeColumn(state, "SQR C1 * 2 * 3.14159265358979 / SQR 9.8");
}

// A long formula of `length` characters or a little more, built by repeating
// one piece joined by " + ": the engine's cost as formulas grow.
std::string longFormula(const std::string& piece, size_t length) {
    std::string formula = piece;
    while (formula.size() < length) {
        formula += " + " + piece;
    }
    return formula;
}

void evaluateLong(benchmark::State& state, const std::string& piece) {
    const std::string formula = longFormula(piece, static_cast<size_t>(state.range(0)));
    ExpressionEngine engine;
    for (auto _ : state) {
        std::string text = formula;
        if (engine.evaluateExpression(text, AngleUnit::Degrees) != EvalStatus::Ok) {
            state.SkipWithError("the formula does not evaluate");
            break;
        }
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(formula.size()));
}

// Operators only.
void BM_LongFlat(benchmark::State& state) {
    evaluateLong(state, "1.25 * 3 - 4 / 8 + 2.5 ^ 2");
}

// The same operators with groups, one of them nested.
void BM_LongGrouped(benchmark::State& state) {
    evaluateLong(state, "(1.25 * (3 - 4)) / (8 + 2.5) ^ 2");
}

}  // namespace

BENCHMARK(BM_LongFlat)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongGrouped)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnGravityFromPeriod)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColumnPeriodFromLength)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
