// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/Keypad.h"

#include <cmath>

#include "expression/NumberText.h"

namespace calculator {
namespace {

// Only a space and a tab count as blank; a string of them, or an empty one, is blank.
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
    // Blanks are cut from both ends: " 5 " gives "5", and an all-blank text gives an empty one.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool endsWith(const std::string& text, char c) {
    return !text.empty() && text.back() == c;
}

}  // namespace

Evaluation evaluateText(ExpressionEngine& engine, std::string text, AngleUnit angleUnit,
                        DisplayMode mode) {
    Evaluation evaluation;
    // The text is read as a number after the engine has evaluated it; only an Ok status gets that
    // far.
    evaluation.status = engine.evaluateExpression(text, angleUnit);
    if (evaluation.status != EvalStatus::Ok)
        return evaluation;
    const auto value = readNumber(text);
    // A text that cannot be read as a number turns an Ok evaluation into a conversion error with
    // one beep.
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
    // Only with no expression under way is the display redrawn, showing the last answer in the new
    // mode: " 12345" becomes "1.2345E+04". A last answer that is a failure message reads as
    // nothing, so the display shows 0.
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
        // No product is inserted after "(", a sign or the blank that ends an operator or a
        // function word: "2" then sin gives "2 * sin ", but "2 + " then sin gives "2 + sin ".
        if (last != '(' && last != '-' && last != ' ')
            expression_ += " * ";
    }
    append(text);
}

void Keypad::pi() {
    // 4 × atan(1) is π, written as the engine's number text.
    appendWithImplicitProduct(formatNumber(4 * std::atan(1.0)));
}

void Keypad::plus() {
    // Nothing happens while the display is blank; with a blank expression the last answer is put
    // in first, so "+" continues from the previous result.
    if (displayBlank())
        return;
    if (expressionBlank())
        insertLastAnswer();
    // Right after "E" the plus is the exponent's sign: "2E" becomes "2E+".
    append(endsWith(expression_, 'E') ? "+" : " + ");
}

void Keypad::typeMinus() {
    // A minus is a sign when it starts a number: at the start, after "(", a blank or "E". "2 - "
    // then minus gives "2 - -"; after a lone "-", " -" is added.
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
        insertLastAnswer();
    append(spaced);
}

void Keypad::appendPower(std::string_view text) {
    // Unlike the other operators, a power is added even when the display is blank; a blank
    // expression still starts with the last answer.
    if (expressionBlank())
        insertLastAnswer();
    append(text);
}

void Keypad::insertLastAnswer() {
    // Only the answer of a successful evaluation is inserted; after a failure lastAnswer holds the
    // message, and nothing is added.
    if (state_.lastStatus == EvalStatus::Ok)
        expression_ += trimmed(state_.lastAnswer);
    showExpression();
}

void Keypad::eraseLast() {
    if (!expression_.empty()) {
        const size_t n = expression_.size();
        // A plain character is removed alone; an operator written as " + " goes whole when its
        // symbol is second to last, so "2 + " becomes "2".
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
    // A display that cannot be read is treated like an infinite sum, so memory is left unchanged
    // and false returned, as on overflow.
    const double sum = value ? state_.memory + sign * *value : HUGE_VAL;
    if (!std::isfinite(sum))
        return false;
    state_.memory = sum;
    return true;
}

void Keypad::memoryRecall() {
    // Memory is written in the display's format, so in "Scientifique" 12345 is recalled as
    // "1.2345E+04".
    append(displayMode_ == DisplayMode::Scientific ? scientificText(state_.memory)
                                                   : formatNumber(state_.memory));
}

// clang-format off
int Keypad::press(Key key) {
    // Any key drops the letters typed toward a name that was not finished.
    dropLetters();
    switch (key) {
        case Key::Digit0: case Key::Digit1: case Key::Digit2: case Key::Digit3: case Key::Digit4:
        case Key::Digit5: case Key::Digit6: case Key::Digit7: case Key::Digit8: case Key::Digit9:
            // The digit is the key's offset from Digit0, so the ten digit keys are consecutive in
            // Key.
            append(std::string(1, char('0' + (int(key) - int(Key::Digit0)))));
            break;
        case Key::Point: append("."); break;
        case Key::Exponent: append("E"); break;
        case Key::Tera: append("E+12"); break;
        case Key::Giga: append("E+9"); break;
        case Key::Mega: append("E+6"); break;
        case Key::Kilo: append("E+3"); break;
        case Key::Milli: append("E-3"); break;
        case Key::Micro: append("E-6"); break;
        case Key::Nano: append("E-9"); break;
        case Key::Pico: append("E-12"); break;
        case Key::Pi: appendWithImplicitProduct(formatNumber(4 * std::atan(1.0))); break;
        case Key::OpenParenthesis: appendWithImplicitProduct("("); break;
        case Key::CloseParenthesis: append(")"); break;
        case Key::Sine: appendWithImplicitProduct("sin "); break;
        case Key::Cosine: appendWithImplicitProduct("cos "); break;
        case Key::Tangent: appendWithImplicitProduct("tan "); break;
        case Key::InverseSine: appendWithImplicitProduct("invSIN "); break;
        case Key::InverseCosine: appendWithImplicitProduct("invCOS "); break;
        case Key::InverseTangent: appendWithImplicitProduct("invTAN "); break;
        case Key::NaturalLog: appendWithImplicitProduct("ln "); break;
        case Key::DecimalLog: appendWithImplicitProduct("log "); break;
        case Key::Exponential: appendWithImplicitProduct("exp "); break;
        case Key::SquareRoot: appendWithImplicitProduct("SQR "); break;
        case Key::PowerOfTen: appendWithImplicitProduct("10 ^ "); break;
        case Key::Reciprocal: appendWithImplicitProduct("1 / "); break;
        case Key::Column1: case Key::Column2: case Key::Column3:
        case Key::Column4: case Key::Column5:
            // Column1 to Column5 give "C1" to "C5" by the same offset.
            appendWithImplicitProduct("C" + std::to_string(int(key) - int(Key::Column1) + 1));
            break;
        case Key::Plus: plus(); break;
        case Key::Minus: typeMinus(); break;
        case Key::Times: appendOperator(" * "); break;
        case Key::Divide: appendOperator(" / "); break;
        case Key::Power: appendPower(" ^ "); break;
        case Key::Square: appendPower(" ^ 2"); break;
        case Key::LastAnswer: insertLastAnswer(); break;
        case Key::Erase: eraseLast(); break;
        case Key::ClearAll:
            expression_.clear();
            display_.clear();
            break;
        // A memory change that cannot be made returns one beep; every other key returns none.
        case Key::MemoryAdd: return addToMemory(1) ? 0 : 1;
        case Key::MemorySubtract: return addToMemory(-1) ? 0 : 1;
        case Key::MemoryRecall: memoryRecall(); break;
        case Key::MemoryClear: state_.memory = 0; break;
    }
    return 0;
}

std::optional<Key> Keypad::keyForCharacter(char c) {
    if (c >= '0' && c <= '9')
        return Key(int(Key::Digit0) + (c - '0'));
    switch (c) {
        case '.': case ',': return Key::Point;
        // Besides "e" and "E", "d" and "D" also stand for the exponent key.
        case 'e': case 'E': case 'd': case 'D': return Key::Exponent;
        case '\b': return Key::Erase;
        case '(': return Key::OpenParenthesis;
        case ')': return Key::CloseParenthesis;
        case '*': return Key::Times;
        case '+': return Key::Plus;
        case '-': return Key::Minus;
        case '/': return Key::Divide;
        case '^': return Key::Power;
        default: return std::nullopt;
    }
}
// clang-format on

namespace {

struct KeyName {
    std::string_view name;
    Key key;
};

// No name is the beginning of another, so a name is whole at its last letter.
constexpr KeyName kKeyNames[] = {
    {"sin", Key::Sine},
    {"cos", Key::Cosine},
    {"tan", Key::Tangent},
    {"asin", Key::InverseSine},
    {"acos", Key::InverseCosine},
    {"atan", Key::InverseTangent},
    {"invsin", Key::InverseSine},
    {"invcos", Key::InverseCosine},
    {"invtan", Key::InverseTangent},
    {"ln", Key::NaturalLog},
    {"log", Key::DecimalLog},
    {"exp", Key::Exponential},
    {"sqr", Key::SquareRoot},
    {"pi", Key::Pi},
    {"ans", Key::LastAnswer},
};

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::string lower(std::string text) {
    for (char& c : text)
        c = lower(c);
    return text;
}

bool isLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

void Keypad::dropLetters() {
    if (letters_.empty())
        return;
    letters_.clear();
    showExpression();
}

Keypad::Typed Keypad::typeLetter(char letter) {
    const std::string typed = letters_ + letter;
    const std::string name = lower(typed);
    // "C" alone is the start of a column reference and waits for its digit.
    bool begun = name == "c";  // a column: "C" and its digit
    for (const KeyName& known : kKeyNames) {
        if (known.name == name)
            return {Typing::Key, known.key};
        // Typed letters are kept while they begin a name: "s" begins "sin" and "sqr", and "sin" is
        // whole, giving Sine.
        begun = begun || known.name.substr(0, name.size()) == name;
    }
    // Letters that begin no name are dropped, and the earlier letters stay pending.
    if (!begun)
        return {};
    letters_ = typed;
    showExpression();
    return {Typing::Waiting};
}

Keypad::Typed Keypad::typeCharacter(char32_t c) {
    if (c == U'\b') {
        if (letters_.empty())
            return {Typing::Key, Key::Erase};
        letters_.pop_back();
        showExpression();
        return {Typing::Waiting};
    }
    if (!letters_.empty()) {
        // After "C", a digit from 1 to 5 chooses the column; any other character that is not a
        // letter is refused, and a letter goes on toward a name.
        if (lower(letters_) == "c" && c >= U'1' && c <= U'5')
            return {Typing::Key, Key(int(Key::Column1) + int(c - U'1'))};
        return isLetter(c) ? typeLetter(char(c)) : Typed{};
    }
    if (isLetter(c)) {
        // Right after a number, E (or D) is the exponent key, as in "2E3".
        const char l = lower(char(c));
        // After a digit or point, "e" or "d" is the exponent key ("2" then "e" gives "2E");
        // anywhere else "e" begins "exp".
        const bool afterNumber =
            !expression_.empty() &&
            ((expression_.back() >= '0' && expression_.back() <= '9') || expression_.back() == '.');
        if ((l == 'e' || l == 'd') && afterNumber)
            return {Typing::Key, Key::Exponent};
        return typeLetter(char(c));
    }
    switch (c) {
        case U' ':
            return {Typing::Ignored};
        case U'\u03C0':
            return {Typing::Key, Key::Pi};
        case U'\u00D7':
            return {Typing::Key, Key::Times};
        case U'\u00F7':
            return {Typing::Key, Key::Divide};
        case U'\u221A':
            return {Typing::Key, Key::SquareRoot};
        case U'\u00B2':
            return {Typing::Key, Key::Square};
        default:
            break;
    }
    // ASCII characters left over go through keyForCharacter; anything else is refused.
    if (c < 128) {
        if (const auto key = keyForCharacter(char(c)))
            return {Typing::Key, *key};
    }
    return {};
}

void Keypad::setExpression(std::string text) {
    letters_.clear();
    expression_ = std::move(text);
    showExpression();
}

int Keypad::execute(ExpressionEngine& engine) {
    letters_.clear();
    const std::string typed = expression_;
    // The waiting text is shown during the evaluation; it is replaced on success and by the
    // failure message otherwise.
    display_ = kWaitingText;
    const Evaluation evaluation = evaluateText(engine, typed, angleUnit, displayMode_);
    state_.lastStatus = evaluation.status;
    if (evaluation.status == EvalStatus::Ok) {
        display_ = evaluation.result;
        state_.lastAnswer = evaluation.result;
        expression_.clear();
        return evaluation.beeps;
    }
    // After a failure the typed expression is kept so it can be corrected.
    expression_ = typed;
    return evaluation.beeps + showFailure(evaluation.status);
}

int Keypad::showFailure(EvalStatus status) {
    letters_.clear();
    state_.lastStatus = status;
    // The message becomes the last answer, but lastStatus marks it a failure, so insertLastAnswer
    // does not insert it.
    display_ = evalStatusMessage(status);
    state_.lastAnswer = display_;
    return 1;
}

}  // namespace calculator
