#pragma once

#include <map>
#include <sstream>
#include <string>

#include "calculator/Keypad.h"

// Presses a sequence of keys written as their button names separated by blanks
// ("B2 bsin", "B2 plus EXE"). A lone digit stands for its key; "EXE" evaluates
// as outside the column mode. Returns the beeps the keys asked for.
inline int pressKeys(calc::Keypad& keypad, const std::string& sequence) {
    using calc::Key;
    static const std::map<std::string, Key> kKeys = {
        {".", Key::Bpoint},
        {"BtoEXP", Key::BtoEXP},
        {"tera", Key::tera},
        {"giga", Key::giga},
        {"mega", Key::mega},
        {"kilo", Key::kilo},
        {"mil", Key::mil},
        {"micro", Key::micro},
        {"nano", Key::nano},
        {"pico", Key::pico},
        {"pi", Key::pi},
        {"Bpo", Key::Bpo},
        {"bpf", Key::bpf},
        {"bsin", Key::bsin},
        {"Bcos", Key::Bcos},
        {"Btan", Key::Btan},
        {"invsin", Key::invsin},
        {"invcos", Key::invcos},
        {"invtan", Key::Btoncommande3},
        {"Bln", Key::Bln},
        {"Blog", Key::Blog},
        {"Bexp", Key::Bexp},
        {"racine", Key::racine},
        {"B10x", Key::B10x},
        {"inverse", Key::Command5},
        {"C1", Key::Command6_0},
        {"C2", Key::Command6_1},
        {"C3", Key::Command6_2},
        {"plus", Key::plus},
        {"moins", Key::moins},
        {"multip", Key::multip},
        {"div", Key::div},
        {"puissance", Key::puissance},
        {"btcarre", Key::btcarre},
        {"ANS", Key::ANS},
        {"EFFACE", Key::EFFACE},
        {"RAZ", Key::RAZ},
        {"M+", Key::Command1},
        {"M-", Key::Command2},
        {"RM", Key::Command3},
        {"CM", Key::Command4},
    };
    ExpressionEngine engine;
    int beeps = 0;
    std::istringstream words(sequence);
    std::string word;
    while (words >> word) {
        if (word == "EXE")
            beeps += keypad.execute(engine);
        else if (word.size() == 1 && word[0] >= '0' && word[0] <= '9')
            beeps += keypad.press(Key(int(Key::B0) + word[0] - '0'));
        else
            beeps += keypad.press(kKeys.at(word));
    }
    return beeps;
}
