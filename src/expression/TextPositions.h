#pragma once

#include <string>
#include <string_view>

// Position arithmetic shared by the rewriting steps. The steps count positions
// from 1, as their descriptions do; a pattern that would run past the end of
// the text never matches, and a position outside the text holds no character.
namespace textpos {

inline char charAt(const std::string& text, size_t pos) {
    return pos >= 1 && pos <= text.size() ? text[pos - 1] : '\0';
}

inline bool matchesAt(const std::string& text, size_t pos, std::string_view pattern) {
    return pos >= 1 && pos - 1 + pattern.size() <= text.size() &&
           std::string_view(text).substr(pos - 1, pattern.size()) == pattern;
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The ten function names as they stand in a canonical text.
inline constexpr std::string_view kFunctionNames[] = {"SQR", "EXP", "LOG", "LON", "SIN",
                                                      "COS", "TAN", "ISI", "ICO", "ITA"};

inline bool functionNameAt(const std::string& text, size_t pos) {
    for (std::string_view name : kFunctionNames) {
        if (matchesAt(text, pos, name)) {
            return true;
        }
    }
    return false;
}

}  // namespace textpos
