// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Zoom.h"

#include <QSettings>
#include <algorithm>
#include <iterator>

namespace app {

namespace {
const QString kArray = QStringLiteral("agrandissement");
const QString kScreenKey = QStringLiteral("ecran");
const QString kPercentKey = QStringLiteral("pourcentage");
}  // namespace

// Only an exact match is kept: 175, 0 or a negative value gives 100.
int valid(int percent) {
    return std::find(std::begin(kSteps), std::end(kSteps), percent) != std::end(kSteps) ? percent
                                                                                        : kNormal;
}

// upper_bound gives the first step above; at 200 none is left, so 200 stays. For example, 125
// gives 150, and an unknown 130 counts as 100 and gives 125.
int larger(int percent) {
    const auto* next = std::upper_bound(std::begin(kSteps), std::end(kSteps), valid(percent));
    return next != std::end(kSteps) ? *next : kSteps[std::size(kSteps) - 1];
}

// valid() makes the value one of the steps, so lower_bound lands on it and the step before is the
// next smaller one: 150 gives 125, while 100 stays 100.
int smaller(int percent) {
    const auto* at = std::lower_bound(std::begin(kSteps), std::end(kSteps), valid(percent));
    return at != std::begin(kSteps) ? *(at - 1) : kSteps[0];
}

// Both sides carry a percentage factor, so no division is needed, and qint64 keeps the products
// from overflowing. For 1920 x 1080 at 100 %, 200 % needs 600 × 200 = 120000 rows against 108000
// and fails, while 150 % needs 90000 and fits, so the result is 150. A size such as QSize() is
// negative and gives 100.
int largestKeptOnScreen(QSize available, int current) {
    // In pixels of the screen itself: the area at the current zoom, scaled back.
    const qint64 width = qint64(available.width()) * valid(current);
    const qint64 height = qint64(available.height()) * valid(current);
    int largest = kNormal;
    for (int step : kSteps) {
        if (width >= qint64(kWindowFrame.width()) * step &&
            height >= qint64(kWindowFrame.height()) * step)
            largest = std::max(largest, step);
    }
    return largest;
}

Step zoomIn(int chosen, QSize available, int current) {
    const int largest = largestKeptOnScreen(available, current);
    const int next = larger(chosen);
    // Limited when the next step does not fit or chosen is already the top step. For example,
    // chosen 150 with largest 150 gives 150, limited; chosen 200 where only 150 fits gives 150,
    // limited; chosen 100 where 150 fits gives 125, not limited.
    if (next > largest || next == valid(chosen))
        return {std::min(largest, valid(chosen)), true};
    return {next, false};
}

// Entries at 100 % or with unknown values are dropped, and a screen named twice keeps its later
// entry.
Choices stored(QSettings& settings) {
    Choices choices;
    const int count = settings.beginReadArray(kArray);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const int percent = valid(settings.value(kPercentKey).toInt());
        if (percent != kNormal)
            choices.insert(settings.value(kScreenKey).toString(), percent);
    }
    settings.endArray();
    return choices;
}

void store(QSettings& settings, const Choices& choices) {
    // The old array is removed first, so no entry outlives a shorter list. The index counts only
    // the entries written, which keeps the array without gaps, and sync() writes the settings at
    // once.
    settings.remove(kArray);
    settings.beginWriteArray(kArray);
    int i = 0;
    for (auto it = choices.begin(); it != choices.end(); ++it) {
        if (valid(it.value()) == kNormal)
            continue;
        settings.setArrayIndex(i++);
        settings.setValue(kScreenKey, it.key());
        settings.setValue(kPercentKey, valid(it.value()));
    }
    settings.endArray();
    settings.sync();
}

// Keys come in QMap's order: {"HDMI-1": 150, "eDP-1": 125} gives "HDMI-1=1.5;eDP-1=1.25". Empty
// names and names holding ';' or '=' would break the list and are left out.
QByteArray startFactors(const Choices& choices) {
    QByteArray factors;
    for (auto it = choices.begin(); it != choices.end(); ++it) {
        const int percent = valid(it.value());
        const QByteArray name = it.key().toUtf8();
        if (percent == kNormal || name.isEmpty() || name.contains(';') || name.contains('='))
            continue;
        if (!factors.isEmpty())
            factors += ';';
        factors += name + '=' + QByteArray::number(percent / 100.0);
    }
    return factors;
}

// A non-breaking space goes before % and before the colon, as French typography wants. When
// percent equals current, the size is already on screen; otherwise the text says it waits for the
// next start.
QString choiceText(int percent, int current, bool limited) {
    const QString size = QStringLiteral("Agrandissement à %1\u00a0%\u00a0: ").arg(percent);
    const QString largest = QStringLiteral("c'est le plus grand possible sur cet écran");
    const QString nextStart = QStringLiteral("il s'appliquera au prochain démarrage de Tavorin.");
    if (percent == current)
        return size + (limited ? largest + u'.' : QStringLiteral("c'est l'affichage actuel."));
    return size + (limited ? largest + QStringLiteral("\u00a0; ") + nextStart : nextStart);
}

QString appliedText(int percent, bool limited) {
    return QStringLiteral("Agrandissement à %1\u00a0%\u00a0: ").arg(percent) +
           (limited ? QStringLiteral("c'est le plus grand possible sur cet écran.")
                    : QStringLiteral("Tavorin le gardera aux prochains démarrages."));
}

}  // namespace app
