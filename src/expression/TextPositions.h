// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Position arithmetic shared by the rewriting steps. The steps count positions
// from 1, as their descriptions do; a pattern that would run past the end of
// the text never matches, and a position outside the text holds no character.
namespace expression {

inline char charAt(const std::string& text, size_t pos) {
    return pos >= 1 && pos <= text.size() ? text[pos - 1] : '\0';
}

inline bool matchesAt(const std::string& text, size_t pos, std::string_view pattern) {
    if (pos < 1 || pos - 1 + pattern.size() > text.size()) {
        return false;
    }
    // Patterns are two or three characters long: compare them in place.
    for (size_t k = 0; k < pattern.size(); ++k) {
        if (text[pos - 1 + k] != pattern[k]) {
            return false;
        }
    }
    return true;
}

inline bool isUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The ten function names as they stand in a canonical text.
inline constexpr std::string_view kFunctionNames[] = {"SQR", "EXP", "LOG", "LON", "SIN",
                                                      "COS", "TAN", "ISI", "ICO", "ITA"};

inline bool functionNameAt(const std::string& text, size_t pos) {
    if (!isUpperLetter(charAt(text, pos))) {
        return false;
    }
    for (std::string_view name : kFunctionNames) {
        if (matchesAt(text, pos, name)) {
            return true;
        }
    }
    return false;
}

}  // namespace expression
