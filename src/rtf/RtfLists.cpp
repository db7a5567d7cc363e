// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/RtfLists.h"

#include <algorithm>

#include "rtf/RtfSymbols.h"

// Once kMaxLists lists exist, no further list entry is added.
void RtfLists::beginList() {
    if (lists_.size() < kMaxLists) {
        lists_.emplace_back();
    }
}

// A level is added to the last list begun. When no list exists, or that list already has kLevels
// levels, nothing is added.
void RtfLists::beginLevel() {
    if (!lists_.empty() && lists_.back().levels.size() < size_t(kLevels)) {
        lists_.back().levels.emplace_back();
    }
}

// Returns null when no list or no level has begun, so callers must check the result before filling
// in a level's words.
RtfLists::Level* RtfLists::currentLevel() {
    if (lists_.empty() || lists_.back().levels.empty()) {
        return nullptr;
    }
    return &lists_.back().levels.back();
}

void RtfLists::setListId(int id) {
    if (!lists_.empty()) {
        lists_.back().id = id;
    }
}

void RtfLists::beginOverride() {
    if (overrides_.size() < kMaxLists) {
        overrides_.emplace_back();
    }
}

void RtfLists::setOverrideListId(int id) {
    if (!overrides_.empty()) {
        overrides_.back().listId = id;
    }
}

void RtfLists::setOverrideNumber(int number) {
    if (!overrides_.empty()) {
        overrides_.back().number = number;
    }
}

// Format 1 gives upper-case Roman numerals and 2 lower-case ones. Format 3 gives upper-case
// letters and 4 lower-case ones. Any format not listed falls back to decimal.
QString RtfLists::formatNumber(int value, int format) {
    switch (format) {
        case 1:
        case 2: {
            // Roman numerals are written only for 1 to 3999; zero, negative and larger values stay
            // decimal.
            if (value <= 0 || value >= 4000) {
                return QString::number(value);
            }
            static const std::pair<int, const char*> numerals[] = {
                {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                {5, "v"},    {4, "iv"},   {1, "i"}};
            QString roman;
            // Each amount is taken as often as it fits, largest first. For example, 1994 gives m,
            // cm, xc and iv, which is "mcmxciv".
            for (const auto& [amount, letters] : numerals) {
                for (; value >= amount; value -= amount) {
                    roman += QLatin1String(letters);
                }
            }
            return format == 1 ? roman.toUpper() : roman;
        }
        case 3:
        case 4: {
            if (value <= 0) {
                return QString::number(value);
            }
            // a..z, then aa..zz, as word processors count.
            const QChar letter = QChar(u'a' + (value - 1) % 26);
            // The letter repeats once more for every 26. For example, value 28 gives letter (27 %
            // 26) = 1, which is 'b', and 27 / 26 + 1 = 2 copies, so the result is "bb". Copies
            // stop at 10.
            const QString letters(std::min((value - 1) / 26 + 1, 10), letter);
            return format == 3 ? letters.toUpper() : letters;
        }
        case 22:
            // Values below 10 get a leading zero, so 7 gives "07".
            return value < 10 ? QStringLiteral("0%1").arg(value) : QString::number(value);
        // These formats add no number to the label.
        case 23:
        case 255:
            return {};
        default:
            return QString::number(value);
    }
}

// Finds the override by its number, then the list by that override's list id; when numbers or ids
// repeat, the first match wins.
QString RtfLists::nextLabel(int number, int level) {
    const auto override = std::find_if(overrides_.begin(), overrides_.end(),
                                       [number](const Override& o) { return o.number == number; });
    if (override == overrides_.end() || level < 0 || level >= kLevels) {
        return {};
    }
    const auto list = std::find_if(lists_.begin(), lists_.end(),
                                   [&](const List& l) { return l.id == override->listId; });
    if (list == lists_.end() || size_t(level) >= list->levels.size()) {
        return {};
    }
    // This paragraph counts at its level and restarts the deeper ones.
    auto& counts = list->counts;
    // A level's first paragraph takes its startAt and each later paragraph adds one. For example,
    // startAt 3 gives 3, 4, 5.
    counts[level] = counts[level] == 0 ? list->levels[level].startAt : counts[level] + 1;
    std::fill(counts.begin() + level + 1, counts.end(), 0);

    const QString& text = list->levels[level].text;
    if (text.isEmpty()) {
        return {};
    }
    // The first character holds the text's length. The length is capped by the characters actually
    // present, so a short text cannot be read past its end.
    const int length = std::min<int>(text[0].unicode(), int(text.size()) - 1);
    QString label;
    for (int i = 1; i <= length; ++i) {
        const char16_t c = text[i].unicode();
        // Characters below kLevels stand for a level's number. A level not counted yet shows its
        // startAt, and a level the list lacks adds nothing.
        if (c < kLevels) {
            if (size_t(c) < list->levels.size()) {
                const int value = counts[c] == 0 ? list->levels[c].startAt : counts[c];
                label += formatNumber(value, list->levels[c].format);
            }
        } else {
            // Any other character is added as literal text, mapped by symbolFontCharacter.
            label += symbolFontCharacter(c);
        }
    }
    return label;
}
