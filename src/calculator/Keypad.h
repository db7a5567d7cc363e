// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculator/CalculatorState.h"
#include "calculator/DisplayFormat.h"
#include "expression/ExpressionEngine.h"

namespace calculator {

// The text shown in the display while an evaluation runs.
inline constexpr std::string_view kWaitingText = "    Patience... Calculs en cours.     ";

// The outcome of evaluating one text with the calculator's options.
struct Evaluation {
    EvalStatus status = EvalStatus::Ok;
    std::string result;  // the display text of the result, when Ok
    int beeps = 0;       // one when the result text cannot be read back
};

// Evaluates `text` as the calculator does: the engine with the angle unit, then
// the result read back (a result text beyond the range of a double is
// ConversionError, with a beep) and written in the display format.
Evaluation evaluateText(ExpressionEngine& engine, std::string text, AngleUnit angleUnit,
                        DisplayMode mode);

// The keys of the calculator, named for what they do; the window's buttons keep
// their designer names (B0, bsin, Command6_0, ...) as object names only. EXE is
// not here: it depends on the window's mode.
// clang-format off
enum class Key {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Point, Exponent,
    Tera, Giga, Mega, Kilo, Milli, Micro, Nano, Pico,
    Pi, OpenParenthesis, CloseParenthesis,
    Sine, Cosine, Tangent, InverseSine, InverseCosine, InverseTangent,
    NaturalLog, DecimalLog, Exponential, SquareRoot, PowerOfTen, Reciprocal,
    Column1, Column2, Column3, Column4, Column5,
    Plus, Minus, Times, Divide, Power, Square, LastAnswer, Erase, ClearAll,
    MemoryAdd, MemorySubtract, MemoryRecall, MemoryClear,
};
// clang-format on

// The keypad of the calculator without its window: the expression being typed,
// the display text, the two option pairs, and the keys acting on them and on the
// state that outlives the window. One Keypad lives as long as one opening of the
// window; it starts with an empty expression, "Degrés" and "Standard".
class Keypad {
  public:
    explicit Keypad(CalculatorState& state);

    const std::string& expression() const { return expression_; }
    const std::string& display() const { return display_; }

    AngleUnit angleUnit = AngleUnit::Degrees;
    DisplayMode displayMode() const { return displayMode_; }
    // The option change: with an empty expression (a result on show) the display
    // is rewritten from the last answer in the new format.
    void setDisplayMode(DisplayMode mode);

    // A key pressed. Returns the number of beeps to give: one when M+ or M-
    // would take the memory beyond the range of a double (it is then unchanged).
    int press(Key key);

    // The key a character typed on the keyboard stands for: digits, "." and ","
    // (the decimal key, since a French keyboard writes a comma), e E d D (an
    // exponent), Backspace, ( ) * + - / ^. Nothing for every other character;
    // Enter is the window's, since EXE depends on its mode.
    static std::optional<Key> keyForCharacter(char c);

    // What a character typed on the keyboard did.
    enum class Typing {
        Key,      // it stands for `key`, which the caller presses if the window has it
        Waiting,  // a letter of a key's name, kept in the display until the name is whole
        Ignored,  // a blank: the keypad writes its own
        Refused,  // no key has it: the caller beeps, nothing changed
    };
    struct Typed {
        Typing typing = Typing::Refused;
        Key key = Key::Digit0;
    };
    // A character typed on the keyboard (a Unicode code point). Besides the
    // characters of keyForCharacter: the names of the keys, in any case, their
    // letters waiting in the display until the name is whole: "C" and a digit 1
    // to 5 (a column), sin cos tan, asin acos atan or invsin invcos invtan, ln
    // log exp sqr, pi and ans; and the signs π × ÷ √ ². E and D are the exponent
    // right after a number, and start a name elsewhere. Backspace takes back a
    // waiting letter first.
    Typed typeCharacter(char32_t c);

    // Puts a stored formula in the expression and the display.
    void setExpression(std::string text);

    // EXE outside the column mode: on success the display shows the result, which
    // becomes the last answer, and the expression is emptied; on failure the
    // display and the last answer take the message and the expression keeps the
    // text typed. Returns the number of beeps to give.
    int execute(ExpressionEngine& engine);

    // A failure found before any evaluation (a column formula badly written):
    // shown and remembered as a failed EXE is, the expression kept for
    // correction. Returns the number of beeps to give.
    int showFailure(EvalStatus status);

  private:
    // Appends text as it is.
    void append(std::string_view text);
    // Appends " * " first when the expression ends with an operand.
    void appendWithImplicitProduct(std::string_view text);
    void pi();
    void plus();
    void typeMinus();
    void appendOperator(std::string_view spaced);
    void appendPower(std::string_view text);
    void insertLastAnswer();
    void eraseLast();
    void memoryRecall();
    bool expressionBlank() const;
    bool displayBlank() const;
    void showExpression() { display_ = expression_ + letters_; }
    // Forgets the letters of a name being typed.
    void dropLetters();
    Typed typeLetter(char letter);
    [[nodiscard]] bool addToMemory(double sign);

    CalculatorState& state_;
    std::string expression_;
    std::string display_;
    // The letters of a key's name typed so far, as typed.
    std::string letters_;
    DisplayMode displayMode_ = DisplayMode::Standard;
};

}  // namespace calculator
