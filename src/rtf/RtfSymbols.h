// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// Characters of the symbol fonts, which word processors write in a font's own
// byte codes (SYMBOL fields, list bullets) or as those codes shifted into the
// private-use area U+F000-U+F0FF.

// The Unicode character of byte code `code` (32-255) in the Symbol font.
char16_t symbolCharacter(int code);

// c itself, unless it is a symbol font's private-use code: then the Unicode
// character it shows (the bullets of Symbol and Wingdings lists).
char16_t symbolFontCharacter(char16_t c);

// A SYMBOL field's instruction: SYMBOL 183 \f "Symbol" \s 10.
struct SymbolField {
    char16_t character = 0;  // already Unicode for the Symbol font and the \u switch
    QString font;            // empty: the text's own font
};
std::optional<SymbolField> parseSymbolField(QStringView instruction);
