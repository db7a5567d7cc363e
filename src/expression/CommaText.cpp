// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression/CommaText.h"

#include <cmath>

namespace expression {

std::string chars(double value, std::chars_format format, int precision) {
    // Wide enough for any fixed text of a double below 1e308 with 20 decimals.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("?");
}

double parsed(const std::string& text) {
    // from_chars leaves the value untouched when it reads nothing or overflows, so "?" and "" both
    // give NaN.
    double value = std::nan("");
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

QString withComma(std::string text) {
    for (char& c : text) {
        if (c == '.')
            c = ',';
        else if (c == 'e')
            c = 'E';
    }
    // A "-" followed only by zeros and commas is dropped: "-0,00" becomes "0,00", while "-0,01"
    // keeps its sign.
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("0,", 1) == std::string::npos)
        text.erase(0, 1);
    return QString::fromStdString(text);
}

}  // namespace expression
