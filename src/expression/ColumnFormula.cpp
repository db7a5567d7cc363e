// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression/ColumnFormula.h"

#include <string_view>

#include "expression/ExpressionFunctions.h"
#include "expression/NumberText.h"

struct ColumnFormula::Value {
    std::optional<double> value;
    bool negativeText = false;
};

namespace {

using Node = ColumnFormula::Node;

// Bounds of the formulas given a tree, far beyond what a pupil types: they
// keep the engine within its hundred rewriting cycles (each applies a
// function or reduces a group at least) and the evaluation's stack small.
constexpr size_t kMaxLength = 1000;
constexpr int kMaxNesting = 40;   // functions and parentheses together
constexpr int kMaxOperands = 64;  // in one sequence of operations

// A reference stands in the squeezed text as the byte 1 to 5.
constexpr char kFirstReference = 1;

bool isReference(char c) {
    return c >= kFirstReference && c < kFirstReference + ColumnFormula::kColumnCount;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

bool isOperator(char c) {
    return c == '^' || c == '*' || c == '/' || c == '+' || c == '-';
}

// The function names as typed (without spaces, in capitals) and as the engine
// writes them; "INVSIN" first, since the engine shortens it before it reads
// any name inside.
struct FunctionName {
    std::string_view typed;
    std::string_view canonical;
};
constexpr FunctionName kFunctionNames[] = {
    {"INVSIN", "ISI"}, {"INVCOS", "ICO"}, {"INVTAN", "ITA"}, {"SQR", "SQR"}, {"EXP", "EXP"},
    {"LOG", "LOG"},    {"LON", "LON"},    {"LN", "LON"},     {"SIN", "SIN"}, {"COS", "COS"},
    {"TAN", "TAN"},    {"ISI", "ISI"},    {"ICO", "ICO"},    {"ITA", "ITA"},
};

// The formula as the engine reads it once the references are replaced: no
// blanks, capitals, each reference as one byte. Nothing when it holds a
// character the tree does not take.
std::optional<std::string> squeezed(const std::string& text,
                                    const std::vector<ColumnFormula::Reference>& references) {
    std::string result;
    result.reserve(text.size());
    auto reference = references.begin();
    for (size_t j = 0; j < text.size(); ++j) {
        if (reference != references.end() && reference->position == j) {
            result += char(kFirstReference + reference->column);
            ++reference;
            ++j;
            continue;
        }
        char c = text[j];
        if (c == ' ')
            continue;
        if (c < 0x20 || c > 0x7e)
            return std::nullopt;
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        result += c;
    }
    return result;
}

// Reads a squeezed formula into nodes, or fails when its shape is not one
// whose text the engine evaluates as the tree does.
class Parser {
  public:
    Parser(std::string_view text, std::vector<Node>& nodes, std::vector<char>& operators,
           std::vector<int>& operands)
        : text_(text), nodes_(nodes), operators_(operators), operands_(operands) {}

    bool parse() {
        int root = -1;
        return sequence(root) && pos_ == text_.size();
    }

  private:
    char peek(size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }

    int add(Node node) {
        nodes_.push_back(node);
        return int(nodes_.size()) - 1;
    }

    // Operands joined by infix operators.
    bool sequence(int& node) {
        std::vector<int> terms;
        std::vector<char> operators;
        int first = -1;
        if (!term(first, false))
            return false;
        terms.push_back(first);
        while (isOperator(peek())) {
            const char op = peek();
            ++pos_;
            // "2 - -3" and "2 + -3" fold into one sign before anything is computed.
            if (isSign(op) && isSign(peek()))
                return false;
            int next = -1;
            if (!term(next, false))
                return false;
            operators.push_back(op);
            terms.push_back(next);
            if (int(terms.size()) > kMaxOperands)
                return false;
        }
        if (terms.size() == 1) {
            node = first;
            return true;
        }
        Node operations;
        operations.kind = Node::Kind::Operations;
        operations.first = int(operands_.size());
        operations.count = int(terms.size());
        for (size_t i = 0; i < terms.size(); ++i) {
            operands_.push_back(terms[i]);
            operators_.push_back(i < operators.size() ? operators[i] : '\0');
        }
        node = add(operations);
        return true;
    }

    // An operand, with the minus sign before it. After a function name the
    // engine takes a minus sign for the start of a number: only a number or a
    // reference may follow it there.
    bool term(int& node, bool afterFunction) {
        if (peek() == '+')
            return false;
        if (peek() != '-')
            return primary(node);
        ++pos_;
        if (isSign(peek()))
            return false;
        if (afterFunction && !(isDigit(peek()) || peek() == '.' || isReference(peek())))
            return false;
        int child = -1;
        if (!primary(child))
            return false;
        Node negation;
        negation.kind = Node::Kind::Negation;
        negation.child = child;
        node = add(negation);
        return true;
    }

    bool primary(int& node) {
        const char c = peek();
        if (isDigit(c) || c == '.')
            return number(node);
        if (isReference(c)) {
            ++pos_;
            Node reference;
            reference.kind = Node::Kind::Reference;
            reference.column = c - kFirstReference;
            node = add(reference);
            return true;
        }
        if (c == '(') {
            if (++nesting_ > kMaxNesting)
                return false;
            ++pos_;
            if (!sequence(node) || peek() != ')')
                return false;
            ++pos_;
            return true;
        }
        return function(node);
    }

    bool function(int& node) {
        for (const FunctionName& name : kFunctionNames) {
            if (text_.substr(pos_, name.typed.size()) != name.typed)
                continue;
            if (++nesting_ > kMaxNesting)
                return false;
            pos_ += name.typed.size();
            int child = -1;
            if (!term(child, true))
                return false;
            Node function;
            function.kind = Node::Kind::Function;
            function.child = child;
            name.canonical.copy(function.function, 3);
            node = add(function);
            return true;
        }
        return false;
    }

    // Digits with a point, and an exponent: "E" or "D", a sign, digits.
    bool number(int& node) {
        const size_t start = pos_;
        bool digits = false;
        while (isDigit(peek())) {
            ++pos_;
            digits = true;
        }
        if (peek() == '.') {
            ++pos_;
            while (isDigit(peek())) {
                ++pos_;
                digits = true;
            }
        }
        if (!digits)
            return false;
        if (peek() == 'E' || peek() == 'D') {
            size_t ahead = 1;
            if (isSign(peek(ahead)))
                ++ahead;
            if (isDigit(peek(ahead))) {
                pos_ += ahead;
                while (isDigit(peek()))
                    ++pos_;
            }
        }
        Node number;
        number.kind = Node::Kind::Number;
        number.number = readNumber(text_.substr(start, pos_ - start));
        node = add(number);
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
    int nesting_ = 0;
    std::vector<Node>& nodes_;
    std::vector<char>& operators_;
    std::vector<int>& operands_;
};

constexpr char kOperatorRank[] = {'^', '/', '*', '-', '+'};

}  // namespace

ColumnFormula::ColumnFormula(std::string text) : text_(std::move(text)) {
    for (size_t j = 0; j + 1 < text_.size(); ++j) {
        if (text_[j] == 'C' && text_[j + 1] >= '1' && text_[j + 1] <= '5') {
            const int column = text_[j + 1] - '1';
            references_.push_back({column, j});
            readColumns_ |= 1u << column;
        }
    }
    if (text_.size() > kMaxLength)
        return;
    const std::optional<std::string> engineText = squeezed(text_, references_);
    if (!engineText)
        return;
    Parser parser(*engineText, nodes_, operators_, operands_);
    if (!parser.parse()) {
        nodes_.clear();
        operators_.clear();
        operands_.clear();
    }
}

std::optional<double> ColumnFormula::evaluate(
    const std::array<FormulaOperand, kColumnCount>& operands, AngleUnit angleUnit) const {
    if (nodes_.empty())
        return std::nullopt;
    const std::optional<Value> result = evaluateNode(int(nodes_.size()) - 1, operands, angleUnit);
    if (!result)
        return std::nullopt;
    return result->value;
}

std::optional<ColumnFormula::Value> ColumnFormula::evaluateNode(
    int index, const std::array<FormulaOperand, kColumnCount>& operands,
    AngleUnit angleUnit) const {
    const Node& node = nodes_[size_t(index)];
    switch (node.kind) {
        case Node::Kind::Number:
            return Value{node.number, false};
        case Node::Kind::Reference: {
            const FormulaOperand& operand = operands[size_t(node.column)];
            return Value{operand.value, operand.negativeText};
        }
        case Node::Kind::Negation: {
            const std::optional<Value> child = evaluateNode(node.child, operands, angleUnit);
            // "--3" folds into "+3", which the engine then reads otherwise.
            if (!child || child->negativeText)
                return std::nullopt;
            return Value{child->value ? std::optional(-*child->value) : std::nullopt, true};
        }
        case Node::Kind::Function: {
            const std::optional<Value> child = evaluateNode(node.child, operands, angleUnit);
            if (!child || !child->value)
                return std::nullopt;
            const std::optional<double> result =
                applyFunction(std::string_view(node.function, 3), *child->value, angleUnit);
            if (!result)
                return std::nullopt;
            return Value{roundedToDigits(*result, 15), *result < 0};
        }
        case Node::Kind::Operations:
            break;
    }
    std::array<Value, kMaxOperands> values;
    std::array<char, kMaxOperands> ops{};
    int count = node.count;
    for (int i = 0; i < count; ++i) {
        const size_t k = size_t(node.first + i);
        const std::optional<Value> value = evaluateNode(operands_[k], operands, angleUnit);
        if (!value)
            return std::nullopt;
        // A negative number after a + or - sign folds with it.
        if (i > 0 && isSign(ops[size_t(i - 1)]) && value->negativeText)
            return std::nullopt;
        values[size_t(i)] = *value;
        ops[size_t(i)] = operators_[k];
    }
    // The engine's order: every ^ from the left, then every /, *, - and +.
    for (const char rank : kOperatorRank) {
        for (int i = 0; i + 1 < count;) {
            if (ops[size_t(i)] != rank) {
                ++i;
                continue;
            }
            const Value& left = values[size_t(i)];
            const Value& right = values[size_t(i + 1)];
            if (!left.value || !right.value)
                return std::nullopt;
            const std::optional<double> result = applyOperator(rank, *left.value, *right.value);
            if (!result)
                return std::nullopt;
            values[size_t(i)] = Value{roundedToDigits(*result, 15), *result < 0};
            for (int j = i + 1; j + 1 < count; ++j)
                values[size_t(j)] = values[size_t(j + 1)];
            for (int j = i; j + 2 < count; ++j)
                ops[size_t(j)] = ops[size_t(j + 1)];
            --count;
        }
    }
    return values[0];
}
