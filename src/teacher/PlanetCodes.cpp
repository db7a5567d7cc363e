// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacher/PlanetCodes.h"

#include <QLocale>
#include <QRandomGenerator>
#include <algorithm>
#include <iterator>

namespace teacher {

namespace {

// A linear search through the ten published codes, called once per code by codesWithin.
bool published(int code) {
    return std::find(std::begin(kPublishedCodes), std::end(kPublishedCodes), code) !=
           std::end(kPublishedCodes);
}

// Scans every code from 0 to kMaxPlanetCode and leaves out the published ones and those whose g
// lies outside the range, so the result is in ascending code order.
std::vector<int> codesWithin(GravityRange range) {
    std::vector<int> codes;
    for (int code = 0; code <= kMaxPlanetCode; ++code) {
        if (!published(code) && range.contains(planetXGravityMilli(code)))
            codes.push_back(code);
    }
    return codes;
}

// Converts thousandths to N/kg with a French decimal comma and at most six significant digits,
// dropping trailing zeros: 5000 gives "5" and 12345 gives "12,345".
QString newtonsText(int milli) {
    return QLocale(QLocale::French, QLocale::France).toString(milli / 1000.0, 'g', 6);
}

}  // namespace

QString rangeText(GravityRange range) {
    return QStringLiteral("g de %1 à %2\u00A0N/kg")
        .arg(newtonsText(range.minMilli), newtonsText(range.maxMilli));
}

PlanetRow planetRow(int code) {
    return {code, planetXGravityMilli(code)};
}

// Example: 9081 splits into 9 and 81, and 81 is padded to three digits, giving "9,081".
QString gravityText(int gravityMilli) {
    // Integer arithmetic: the printed thousandths are exactly the code's.
    return QStringLiteral("%1,%2")
        .arg(gravityMilli / 1000)
        .arg(gravityMilli % 1000, 3, 10, QLatin1Char('0'));
}

// Runs the whole scan of codesWithin each time it is called.
int drawableCodes(GravityRange range) {
    return int(codesWithin(range).size());
}

Drawing drawCodes(int benches, GravityRange range, QRandomGenerator& random) {
    Drawing drawing;
    if (benches < 1) {
        drawing.error = QStringLiteral("Il faut au moins un poste.");
        return drawing;
    }
    std::vector<int> codes = codesWithin(range);
    // When there are too few codes for the benches, there are no rows at all, only the error
    // naming how many codes the range holds.
    if (int(codes.size()) < benches) {
        drawing.error = QStringLiteral(
                            "Seulement %1 codes donnent un %2\u00A0: choisissez moins "
                            "de postes ou un intervalle plus large.")
                            .arg(codes.size())
                            .arg(rangeText(range));
        return drawing;
    }
    // The first `benches` places of a Fisher-Yates shuffle.
    for (int i = 0; i < benches; ++i) {
        // bounded(n - i) returns 0 to n - i - 1, so j runs from i to the last code. With 5 codes
        // and 2 benches, j is drawn in 0..4 and then in 1..4, and no code is taken twice.
        const int j = i + int(random.bounded(quint32(codes.size() - size_t(i))));
        std::swap(codes[size_t(i)], codes[size_t(j)]);
        drawing.rows.push_back(planetRow(codes[size_t(i)]));
    }
    return drawing;
}

CommandOutput planetXCommand(const QStringList& codes) {
    CommandOutput result;
    // With no code given, the result is the usage text and exit code 2.
    if (codes.isEmpty()) {
        result.exitCode = 2;
        result.error = QStringLiteral(
            "utilisation\u00A0: tavorin --planete-x CODE…\n"
            "(un ou plusieurs codes de quatre chiffres, par exemple "
            "tavorin --planete-x 0427 1302)\n");
        return result;
    }
    for (const QString& text : codes) {
        const std::optional<int> code = readPlanetCode(text);
        if (!code) {
            // One unreadable code discards the lines already built for earlier codes; only the
            // error and exit code 1 remain.
            result = {};
            result.exitCode = 1;
            result.error =
                QStringLiteral(
                    "tavorin\u00A0: code de planète à quatre chiffres attendu\u00A0: %1\n")
                    .arg(text);
            return result;
        }
        // One line per code: the code's text, a tab, and its g as gravityText writes it.
        result.output +=
            planetCodeText(*code) + u'\t' + gravityText(planetXGravityMilli(*code)) + u'\n';
    }
    return result;
}

}  // namespace teacher
