// SPDX-License-Identifier: GPL-3.0-or-later
// tavorin-eval: evaluates one expression per line of standard input and writes,
// for each, the status code, a tab and the text the evaluation left (trimmed;
// after a failure, the text as it stood when the evaluation stopped).
// Angles are in degrees unless --radians is given.

#include <iostream>
#include <string>
#include <string_view>

#include "expression/ExpressionEngine.h"

namespace {

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

int main(int argc, char* argv[]) {
    AngleUnit angleUnit = AngleUnit::Degrees;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--radians") {
            angleUnit = AngleUnit::Radians;
        } else if (argument == "--degrees") {
            angleUnit = AngleUnit::Degrees;
        } else {
            std::cerr << "usage: tavorin-eval [--radians | --degrees] < expressions\n";
            return 2;
        }
    }

    std::ios::sync_with_stdio(false);
    ExpressionEngine engine;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const EvalStatus status = engine.evaluateExpression(line, angleUnit);
        std::cout << static_cast<int>(status) << '\t' << trimmed(line) << '\n';
    }
    return 0;
}
