// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecordNumber.h"

#include <string>

#include "expression/NumberText.h"

namespace files {

namespace {

// Only the ASCII digits count, so other Unicode digits end a number.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

qsizetype skipDigits(QStringView text, qsizetype i) {
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

}  // namespace

QString numberText(double value) {
    const std::string text = formatNumber(value);
    if (text.empty())
        return {};
    const QString digits = QString::fromStdString(text);
    return digits.startsWith(u'-') ? digits : u' ' + digits;
}

std::optional<double> readNumber(QStringView text) {
    // Find the number's extent here, then let the engine's reader convert it:
    // both agree on the digits, only the exponent letters differ.
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    i = skipDigits(text, i);
    if (i < text.size() && text[i] == u'.')
        i = skipDigits(text, i + 1);
    // The exponent is read separately so that "e" and "E" both become "E" for the engine's reader;
    // for "  -1.5e3x" the mantissa is "-1.5" and the whole text is "-1.5E3".
    std::string number = text.mid(start, i - start).toString().toStdString();
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype end = skipDigits(text, j);
        // An exponent letter with no digits after it, as in "2e+", is dropped, so the text reads
        // as "2".
        if (end > j)
            number += 'E' + text.mid(i + 1, end - i - 1).toString().toStdString();
    }
    // The leading "::" calls the global readNumber from NumberText.h rather than this function
    // again.
    return ::readNumber(number);
}

}  // namespace files
