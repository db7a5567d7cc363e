#include "calculator/Keypad.h"

#include <cmath>

#include "expression/NumberText.h"

namespace calc {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool blank(const std::string& text) {
    for (char c : text) {
        if (!isBlank(c))
            return false;
    }
    return true;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool endsWith(const std::string& text, char c) {
    return !text.empty() && text.back() == c;
}

}  // namespace

Evaluation evaluateText(ExpressionEngine& engine, std::string text, AngleUnit angleUnit,
                        DisplayMode mode) {
    Evaluation evaluation;
    evaluation.status = engine.evaluateExpression(text, angleUnit);
    if (evaluation.status != EvalStatus::Ok)
        return evaluation;
    const auto value = readNumber(text);
    if (!value) {
        evaluation.status = EvalStatus::ConversionError;
        evaluation.beeps = 1;
        return evaluation;
    }
    evaluation.result = resultText(*value, mode);
    return evaluation;
}

Keypad::Keypad(CalculatorState& state) : state_(state) {}

bool Keypad::expressionBlank() const {
    return blank(expression_);
}

bool Keypad::displayBlank() const {
    return blank(display_);
}

void Keypad::setDisplayMode(DisplayMode mode) {
    displayMode_ = mode;
    if (!expression_.empty())
        return;
    const double value = readNumber(state_.lastAnswer).value_or(0);
    display_ = resultText(value, mode);
}

void Keypad::append(std::string_view text) {
    expression_ += text;
    showExpression();
}

void Keypad::appendWithImplicitProduct(std::string_view text) {
    if (!expression_.empty()) {
        const char last = expression_.back();
        if (last != '(' && last != '-' && last != ' ')
            expression_ += " * ";
    }
    append(text);
}

void Keypad::pi() {
    appendWithImplicitProduct(formatNumber(4 * std::atan(1.0)));
}

void Keypad::plus() {
    if (displayBlank())
        return;
    if (expressionBlank())
        ANS();
    append(endsWith(expression_, 'E') ? "+" : " + ");
}

void Keypad::moins() {
    if (expression_.empty() || endsWith(expression_, '(') || endsWith(expression_, ' ') ||
        endsWith(expression_, 'E'))
        append("-");
    else if (endsWith(expression_, '-'))
        append(" -");
    else
        append(" - ");
}

void Keypad::appendOperator(std::string_view spaced) {
    if (displayBlank())
        return;
    if (expressionBlank())
        ANS();
    append(spaced);
}

void Keypad::puissance(std::string_view text) {
    if (expressionBlank())
        ANS();
    append(text);
}

void Keypad::ANS() {
    if (state_.lastStatus == EvalStatus::Ok)
        expression_ += trimmed(state_.lastAnswer);
    showExpression();
}

void Keypad::EFFACE() {
    if (!expression_.empty()) {
        const size_t n = expression_.size();
        if (expression_.back() != ' ') {
            expression_.pop_back();
        } else if (n >= 3 &&
                   std::string_view("*+/-^").find(expression_[n - 2]) != std::string_view::npos) {
            expression_.erase(n - 3);
        } else {
            // A function word such as "cos " or "invSIN ": back to the blank or
            // "(" before it.
            const size_t keep = n >= 2 ? expression_.find_last_of(" (", n - 2) : std::string::npos;
            expression_.erase(keep == std::string::npos ? 0 : keep + 1);
        }
    }
    showExpression();
}

bool Keypad::addToMemory(double sign) {
    const auto value = readNumber(display_);
    const double sum = value ? state_.memory + sign * *value : HUGE_VAL;
    if (!std::isfinite(sum))
        return false;
    state_.memory = sum;
    return true;
}

void Keypad::memoryRecall() {
    append(displayMode_ == DisplayMode::Scientific ? scientificText(state_.memory)
                                                   : formatNumber(state_.memory));
}

// clang-format off
int Keypad::press(Key key) {
    switch (key) {
        case Key::B0: case Key::B1: case Key::B2: case Key::B3: case Key::B4:
        case Key::B5: case Key::B6: case Key::B7: case Key::B8: case Key::B9:
            append(std::string(1, char('0' + (int(key) - int(Key::B0)))));
            break;
        case Key::Bpoint: append("."); break;
        case Key::BtoEXP: append("E"); break;
        case Key::tera: append("E+12"); break;
        case Key::giga: append("E+9"); break;
        case Key::mega: append("E+6"); break;
        case Key::kilo: append("E+3"); break;
        case Key::mil: append("E-3"); break;
        case Key::micro: append("E-6"); break;
        case Key::nano: append("E-9"); break;
        case Key::pico: append("E-12"); break;
        case Key::pi: appendWithImplicitProduct(formatNumber(4 * std::atan(1.0))); break;
        case Key::Bpo: appendWithImplicitProduct("("); break;
        case Key::bpf: append(")"); break;
        case Key::bsin: appendWithImplicitProduct("sin "); break;
        case Key::Bcos: appendWithImplicitProduct("cos "); break;
        case Key::Btan: appendWithImplicitProduct("tan "); break;
        case Key::invsin: appendWithImplicitProduct("invSIN "); break;
        case Key::invcos: appendWithImplicitProduct("invCOS "); break;
        case Key::Btoncommande3: appendWithImplicitProduct("invTAN "); break;
        case Key::Bln: appendWithImplicitProduct("ln "); break;
        case Key::Blog: appendWithImplicitProduct("log "); break;
        case Key::Bexp: appendWithImplicitProduct("exp "); break;
        case Key::racine: appendWithImplicitProduct("SQR "); break;
        case Key::B10x: appendWithImplicitProduct("10 ^ "); break;
        case Key::Command5: appendWithImplicitProduct("1 / "); break;
        case Key::Command6_0: case Key::Command6_1: case Key::Command6_2:
        case Key::Command6_3: case Key::Command6_4:
            appendWithImplicitProduct("C" + std::to_string(int(key) - int(Key::Command6_0) + 1));
            break;
        case Key::plus: plus(); break;
        case Key::moins: moins(); break;
        case Key::multip: appendOperator(" * "); break;
        case Key::div: appendOperator(" / "); break;
        case Key::puissance: puissance(" ^ "); break;
        case Key::btcarre: puissance(" ^ 2"); break;
        case Key::ANS: ANS(); break;
        case Key::EFFACE: EFFACE(); break;
        case Key::RAZ:
            expression_.clear();
            display_.clear();
            break;
        case Key::Command1: return addToMemory(1) ? 0 : 1;
        case Key::Command2: return addToMemory(-1) ? 0 : 1;
        case Key::Command3: memoryRecall(); break;
        case Key::Command4: state_.memory = 0; break;
    }
    return 0;
}

std::optional<Key> Keypad::keyForCharacter(char c) {
    if (c >= '0' && c <= '9')
        return Key(int(Key::B0) + (c - '0'));
    switch (c) {
        case '.': return Key::Bpoint;
        case 'e': case 'E': case 'd': case 'D': return Key::BtoEXP;
        case '\b': return Key::EFFACE;
        case '(': return Key::Bpo;
        case ')': return Key::bpf;
        case '*': return Key::multip;
        case '+': return Key::plus;
        case '-': return Key::moins;
        case '/': return Key::div;
        case '^': return Key::puissance;
        default: return std::nullopt;
    }
}
// clang-format on

void Keypad::setExpression(std::string text) {
    expression_ = std::move(text);
    showExpression();
}

int Keypad::execute(ExpressionEngine& engine) {
    const std::string typed = expression_;
    display_ = kWaitingText;
    const Evaluation evaluation = evaluateText(engine, typed, angleUnit, displayMode_);
    state_.lastStatus = evaluation.status;
    if (evaluation.status == EvalStatus::Ok) {
        display_ = evaluation.result;
        state_.lastAnswer = evaluation.result;
        expression_.clear();
        return evaluation.beeps;
    }
    display_ = evalStatusMessage(evaluation.status);
    state_.lastAnswer = display_;
    expression_ = typed;
    return evaluation.beeps + 1;
}

}  // namespace calc
