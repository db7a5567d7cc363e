// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/TypedLength.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <string>

#include "pendulum/PendulumSetup.h"

namespace {

// The text's number in centimetres. For metres the decimal point is moved two
// places in the text itself, so that a typed half centimetre (0,405) is exactly
// a half and rounds to even like any other.
std::optional<double> centimetres(QString whole, QString fraction, bool inMetres) {
    if (inMetres) {
        // For "0,405" in metres: the fraction "405" gives its first two digits to the whole part,
        // leaving "040" and "5", which read as 40.5 cm. A bare "1" pads to "100".
        fraction = fraction.leftJustified(2, u'0');
        whole += fraction.left(2);
        fraction = fraction.mid(2);
    }
    // An empty whole part, as in ",5", is read as 0.
    std::string digits = (whole.isEmpty() ? QStringLiteral("0") : whole).toStdString();
    if (!fraction.isEmpty())
        digits += '.' + fraction.toStdString();
    double value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // The text holds digits only. A failure here, such as a value out of double's range, or any
    // unread character refuses the text.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

QString rangeText(const PendulumSetup& setup) {
    return QStringLiteral("de %1 à %2 avec le mât de %3")
        .arg(PendulumSetup::lengthText(PendulumSetup::kMinLengthCm),
             PendulumSetup::lengthText(setup.maxLengthCm()),
             setup.tallMast() ? QStringLiteral("4\u00a0m") : QStringLiteral("2\u00a0m"));
}

}  // namespace

TypedLength readTypedLength(const QString& text, const PendulumSetup& setup) {
    // Compiled once. It allows an optional digit run, a comma or full stop with an optional
    // fraction, an optional unit, and spaces around them.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d*)(?:[.,](\\d*))?\\s*(cm|m)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    const QString whole = match.captured(1);
    const QString fraction = match.captured(2);
    std::optional<double> cm;
    // Text such as "", "m" or "," matches the form but carries no digits, so it is refused like
    // text that does not match.
    if (match.hasMatch() && !(whole.isEmpty() && fraction.isEmpty()))
        cm = centimetres(whole, fraction,
                         match.captured(3).compare(u"cm", Qt::CaseInsensitive) != 0);
    const QString shown = text.trimmed();
    if (!cm) {
        return {std::nullopt,
                QStringLiteral("«\u00a0%1\u00a0» n'est pas une longueur\u00a0: tapez une longueur "
                               "en mètres, %2.")
                    .arg(shown, rangeText(setup))};
    }
    // As the bar's steps: whole centimetres, halves to even.
    const double rounded = std::nearbyint(*cm);
    // The mast chosen in setup decides the upper limit here, unlike SecondPendulum, which always
    // uses the tall mast.
    if (!PendulumSetup::isLength(rounded, setup.tallMast())) {
        return {std::nullopt,
                QStringLiteral("«\u00a0%1\u00a0» est en dehors des longueurs possibles\u00a0: "
                               "la longueur va %2.")
                    .arg(shown, rangeText(setup))};
    }
    // rounded is already whole, so the conversion loses nothing.
    return {int(rounded), QString()};
}
