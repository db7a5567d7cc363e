// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/TextFile.h"

#include <QFile>
#include <QLocale>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <climits>
#include <string_view>

#include "rtf/RtfReader.h"

namespace lesson {

namespace {

// As the rich-text reader: larger files are refused unread.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// Groups whose content never shows as text: pictures (one character each),
// the tables of the header, and the data office programs store in a file.
// clang-format off
constexpr std::array<std::string_view, 22> kNoTextGroups = {
    "pict",      "nonshppict", "fonttbl",   "colortbl",           "stylesheet",
    "listtable", "info",       "themedata", "colorschememapping", "latentstyles",
    "datastore", "objdata",    "rsidtbl",   "xmlnstbl",           "generator",
    "fontemb",   "fontfile",   "panose",    "revtbl",             "filetbl",
    "pgdsctbl",  "listoverridetable"};
// clang-format on

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

qint64 estimateTextCharacters(QByteArrayView rtf) {
    qint64 count = 0;
    qint64 depth = 0;
    qint64 skipFrom = -1;  // the depth of the group being skipped, -1 for none
    bool groupStart = false;
    const qsizetype size = rtf.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            groupStart = true;
            continue;
        }
        if (c == '}') {
            if (skipFrom == depth)
                skipFrom = -1;
            --depth;
            groupStart = false;
            continue;
        }
        const bool counting = skipFrom < 0;
        if (c == '\\' && i + 1 < size) {
            const char next = rtf[i + 1];
            if (!isLetter(next)) {
                ++i;
                if (next == '\'') {
                    i += 2;  // \'hh, one character
                    count += counting;
                } else if (next == '\\' || next == '{' || next == '}' || next == '~') {
                    count += counting;
                } else if (next != '*') {
                    groupStart = false;
                }
                continue;
            }
            qsizetype end = i + 1;
            while (end < size && isLetter(rtf[end]) && end - i <= 32)
                ++end;
            const std::string_view word(rtf.data() + i + 1, size_t(end - i - 1));
            qint64 parameter = 0;
            if (end < size && rtf[end] == '-')
                ++end;
            while (end < size && rtf[end] >= '0' && rtf[end] <= '9') {
                parameter = std::min<qint64>(parameter * 10 + (rtf[end] - '0'), size);
                ++end;
            }
            if (end < size && rtf[end] == ' ')
                ++end;
            i = end - 1;
            if (word == "bin") {
                i += parameter;  // raw bytes of a picture
            } else if (groupStart && counting &&
                       std::find(kNoTextGroups.begin(), kNoTextGroups.end(), word) !=
                           kNoTextGroups.end()) {
                skipFrom = depth;
            } else if (counting) {
                // Every other word may show as one character (\par, \tab, \u,
                // a list label's number): the estimate stays above the count.
                ++count;
            }
            groupStart = false;
            continue;
        }
        if (c == '\r' || c == '\n')
            continue;
        groupStart = false;
        count += counting;
    }
    return count;
}

TextRead readTextFile(const QString& path, QTextDocument& document, int maxCharacters) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return {};
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError || !looksLikeRtf(data))
        return {};
    // Far too long a text is refused on a quick look at the file, before a
    // parse that would take seconds.
    const qint64 estimate = estimateTextCharacters(data);
    if (estimate > 4 * qint64(maxCharacters))
        return {TextReadStatus::TooLong, int(std::min<qint64>(estimate, INT_MAX)), true};
    // Above a quarter of the bound, the text is read first into a document
    // that no window lays out: only a text of a size the area takes in a moment
    // reaches the area's own document.
    if (estimate > maxCharacters / 4) {
        QTextDocument scratch;
        readRtf(data, scratch);
        // The count includes the closing paragraph separator of the document.
        const int characters = scratch.characterCount() - 1;
        if (characters > maxCharacters)
            return {TextReadStatus::TooLong, characters};
    }
    readRtf(data, document);
    return {TextReadStatus::Ok, document.characterCount() - 1};
}

QString tooLongText(int characters, bool approximate, int maxCharacters) {
    const QLocale locale;
    return QStringLiteral(
               "Ce texte est trop long pour la fenêtre exercice\u00A0: il compte %1%2 "
               "caractères, et elle n'en affiche pas plus de %3 sans se bloquer. Rien "
               "n'a été modifié.")
        .arg(approximate ? QStringLiteral("environ ") : QString(), locale.toString(characters),
             locale.toString(maxCharacters));
}

}  // namespace lesson
