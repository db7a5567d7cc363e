// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/RtfSymbols.h"

#include <QStringList>

namespace {

// The Symbol font from 0xA0 to 0xF5; 0 where the font draws a piece of a bracket.
constexpr char16_t kUpperHalf[] = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660,
    0x2194, 0x2190, 0x2191, 0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D,
    0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135,
    0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284,
    0x2282, 0x2286, 0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A,
    0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3, 0x25CA, 0x2329,
    0x00AE, 0x00A9, 0x2122, 0x2211, 0,      0,      0,      0,      0,      0,      0,
    0,      0,      0,      0,      0x232A, 0x222B, 0x2320, 0x23AE, 0x2321};

// Greek letters on A-Z and a-z.
constexpr char16_t kUpperGreek[] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
                                    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D,
                                    0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5,
                                    0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
constexpr char16_t kLowerGreek[] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
                                    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD,
                                    0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5,
                                    0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};

}  // namespace

// Checks run in a fixed order: letters through the Greek tables, then ten punctuation codes whose
// Symbol glyph differs from ASCII, then other printable ASCII unchanged (code 0x31 gives '1'),
// then the upper-half table, and last the private-use fallback.
char16_t symbolCharacter(int code) {
    if (code >= 'A' && code <= 'Z') {
        return kUpperGreek[code - 'A'];
    }
    if (code >= 'a' && code <= 'z') {
        return kLowerGreek[code - 'a'];
    }
    // These cases must come before the printable-ASCII pass-through below, which would otherwise
    // return them unchanged.
    switch (code) {
        case 0x22:
            return 0x2200;
        case 0x24:
            return 0x2203;
        case 0x27:
            return 0x220B;
        case 0x2A:
            return 0x2217;
        case 0x2D:
            return 0x2212;
        case 0x40:
            return 0x2245;
        case 0x5C:
            return 0x2234;
        case 0x5E:
            return 0x22A5;
        case 0x60:
            return 0x203E;
        case 0x7E:
            return 0x223C;
        default:
            break;
    }
    if (code >= 0x20 && code < 0x7F) {
        return char16_t(code);
    }
    // The table covers exactly 0xA0 to 0xF5 (86 entries). A zero entry falls through, so code 0xF0
    // (index 80, a zero) becomes 0xF0F0.
    if (code >= 0xA0 && code <= 0xF5 && kUpperHalf[code - 0xA0] != 0) {
        return kUpperHalf[code - 0xA0];
    }
    // Reached for codes below 0x20, 0x7F-0x9F, 0xF6 and up, and zero table entries. Masking with
    // 0xFF keeps the result inside U+F000-U+F0FF.
    return char16_t(0xF000 + (code & 0xFF));  // kept as the font's own code
}

// The low byte of U+F0B7 is 0xB7, not one of the four bullets, so symbolCharacter returns
// kUpperHalf[0x17], U+2022. A low byte with no Symbol mapping comes back as c itself.
char16_t symbolFontCharacter(char16_t c) {
    if (c < 0xF020 || c > 0xF0FF) {
        return c;
    }
    // The usual bullets of Wingdings lists first, then the Symbol font.
    switch (c & 0xFF) {
        case 0xA7:
            return 0x25AA;
        case 0xD8:
            return 0x27A2;
        case 0x76:
            return 0x2756;
        case 0xFC:
            return 0x2713;
        default:
            return symbolCharacter(c & 0xFF);
    }
}

std::optional<SymbolField> parseSymbolField(QStringView instruction) {
    const QStringList words = instruction.toString().simplified().split(u' ');
    if (words.size() < 2 || words[0].compare(u"SYMBOL", Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    bool ok = false;
    const QString& number = words[1];
    const int code = number.startsWith(u"0x", Qt::CaseInsensitive) ? number.mid(2).toInt(&ok, 16)
                                                                   : number.toInt(&ok);
    if (!ok || code <= 0 || code > 0xFFFF) {
        return std::nullopt;
    }
    SymbolField field;
    bool unicode = false;
    for (qsizetype i = 2; i < words.size(); ++i) {
        if (words[i].compare(u"\\u", Qt::CaseInsensitive) == 0) {
            unicode = true;
        } else if (words[i].compare(u"\\f", Qt::CaseInsensitive) == 0 && i + 1 < words.size()) {
            // The font name may be quoted and hold blanks: "Courier New".
            QString name = words[++i];
            if (name.startsWith(u'"')) {
                // simplified() has already collapsed blanks, so rejoining with one space restores
                // Courier New. An unclosed quote takes all remaining words.
                while (!name.endsWith(u'"') && i + 1 < words.size()) {
                    name += u' ' + words[++i];
                }
                name.remove(u'"');
            }
            field.font = name;
        }
    }
    // An unnamed font is treated like Symbol. Any other font keeps its name and gets the shifted
    // code: \f Wingdings with code 0x41 gives U+F041.
    if (unicode || code > 0xFF) {
        field.character = char16_t(code);
    } else if (field.font.isEmpty() || field.font.compare(u"Symbol", Qt::CaseInsensitive) == 0) {
        field.character = symbolCharacter(code);
        field.font.clear();
    } else {
        field.character = char16_t(0xF000 + code);  // shown in its own font
    }
    return field;
}
