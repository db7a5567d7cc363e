#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculator/CalculatorState.h"
#include "calculator/DisplayFormat.h"
#include "expression/ExpressionEngine.h"

namespace calc {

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

// The keys of the calculator, under the names of their buttons. Command6_0 to
// Command6_4 insert the column references C1 to C5; Command1 to Command4 are the
// memory keys M+, M-, RM and CM. EXE is not here: it depends on the window's mode.
// clang-format off
enum class Key {
    B0, B1, B2, B3, B4, B5, B6, B7, B8, B9, Bpoint, BtoEXP,
    tera, giga, mega, kilo, mil, micro, nano, pico,
    pi, Bpo, bpf, bsin, Bcos, Btan, invsin, invcos, Btoncommande3,
    Bln, Blog, Bexp, racine, B10x, Command5,
    Command6_0, Command6_1, Command6_2, Command6_3, Command6_4,
    plus, moins, multip, div, puissance, btcarre, ANS, EFFACE, RAZ,
    Command1, Command2, Command3, Command4,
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

    // The key a character typed on the keyboard stands for: digits, ".",
    // e E d D (an exponent), Backspace, ( ) * + - / ^. Nothing for every other
    // character; Enter is the window's, since EXE depends on its mode.
    static std::optional<Key> keyForCharacter(char c);

    // Puts a stored formula in the expression and the display.
    void setExpression(std::string text);

    // EXE outside the column mode: on success the display shows the result, which
    // becomes the last answer, and the expression is emptied; on failure the
    // display and the last answer take the message and the expression keeps the
    // text typed. Returns the number of beeps to give.
    int execute(ExpressionEngine& engine);

  private:
    // Appends text as it is.
    void append(std::string_view text);
    // Appends " * " first when the expression ends with an operand.
    void appendWithImplicitProduct(std::string_view text);
    void pi();
    void plus();
    void moins();
    void appendOperator(std::string_view spaced);
    void puissance(std::string_view text);
    void ANS();
    void EFFACE();
    void memoryRecall();
    bool expressionBlank() const;
    bool displayBlank() const;
    void showExpression() { display_ = expression_; }
    [[nodiscard]] bool addToMemory(double sign);

    CalculatorState& state_;
    std::string expression_;
    std::string display_;
    DisplayMode displayMode_ = DisplayMode::Standard;
};

}  // namespace calc
