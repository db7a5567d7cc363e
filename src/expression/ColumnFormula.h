// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "expression/ExpressionEngine.h"

// A number standing in a formula in place of a column reference: the value its
// text reads as (nothing when it lies beyond the range of a double) and
// whether that text begins with "-".
struct FormulaOperand {
    std::optional<double> value;
    bool negativeText = false;
};

// A column's formula, read once when it is set: "C1" to "C5" (a capital C and
// the column's digit, wherever they stand) are its references to the cells of
// the row being computed, and the rest is the engine's language.
//
// The engine evaluates a text with the numbers written in place of the
// references. For the formulas the keypad writes (numbers, references,
// operators, parentheses, functions and a minus sign before an operand), the
// parse keeps a tree that gives the same doubles as that text would, with the
// engine's order of operations (^ / * - +, each from the left) and its rounding
// of every intermediate result to 15 significant digits, straight from the
// operands' values. The rare rows whose text the engine would rewrite first
// (a negative number after a + or - sign folds with it, "2 - -3 ^ 2" reading
// "2 + 3 ^ 2"), and formulas in other shapes, are left to the engine: evaluate()
// gives nothing for them and the caller evaluates the text.
class ColumnFormula {
  public:
    static constexpr int kColumnCount = 5;

    // Where a reference stands in the text: its column (0 for C1) and the
    // index of its "C".
    struct Reference {
        int column = 0;
        size_t position = 0;
    };

    ColumnFormula() = default;
    explicit ColumnFormula(std::string text);

    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }

    // The references in the order they stand in the text.
    const std::vector<Reference>& references() const { return references_; }
    // The columns the formula reads, bit c for column c.
    unsigned readColumns() const { return readColumns_; }
    bool reads(int column) const {
        return column >= 0 && column < kColumnCount && (readColumns_ >> column & 1u);
    }

    // The text with each reference replaced by the text `replacement` gives for
    // its column.
    template <typename Replacement>
    std::string replaced(Replacement replacement) const {
        std::string result;
        size_t from = 0;
        for (const Reference& reference : references_) {
            result.append(text_, from, reference.position - from);
            result += replacement(reference.column);
            from = reference.position + 2;
        }
        result.append(text_, from, std::string::npos);
        return result;
    }

    // The value the engine gives for the text with the operands in place of
    // the references, when it succeeds, from the tree; nothing when this
    // formula or these operands must go through the engine (no tree, a sign
    // that would fold, a failure, a result text beyond a double). Only the
    // operands of the columns read are looked at.
    std::optional<double> evaluate(const std::array<FormulaOperand, kColumnCount>& operands,
                                   AngleUnit angleUnit) const;
    // Whether the formula has a tree at all.
    bool hasTree() const { return !nodes_.empty(); }

    // A node of the tree.
    struct Node {
        enum class Kind : uint8_t { Number, Reference, Negation, Function, Operations };
        Kind kind = Kind::Number;
        std::optional<double> number;  // Number
        int column = 0;                // Reference
        int child = -1;                // Negation, Function
        char function[3] = {};         // Function: its name as the engine writes it ("LON")
        int first = 0;                 // Operations: operands_[first, first + count)
        int count = 0;
    };
    struct Value;

  private:
    std::optional<Value> evaluateNode(int index,
                                      const std::array<FormulaOperand, kColumnCount>& operands,
                                      AngleUnit angleUnit) const;

    std::string text_;
    std::vector<Reference> references_;
    unsigned readColumns_ = 0;
    std::vector<Node> nodes_;  // the root is the last node
    // The operators of every sequence of operations, one after each operand but
    // the last, in the order of their operands.
    std::vector<char> operators_;
    std::vector<int> operands_;  // node indices of the sequences' operands
};
