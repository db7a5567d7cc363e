// SPDX-License-Identifier: GPL-3.0-or-later
#include "laboratory/EnergyBars.h"

#include <QPainter>
#include <algorithm>

#include "laboratory/CurveColours.h"
#include "laboratory/QuantityText.h"

EnergyBars::EnergyBars(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("energyBars"));
    setAccessibleName(QStringLiteral("Énergies"));
    setMinimumSize(180, 150);
}

void EnergyBars::show(const Energies& energies, double scaleJoules) {
    energies_ = energies;
    // A scale of zero or below is replaced by 1 J, so the division below never divides by zero or
    // by a negative number.
    scale_ = scaleJoules > 0 ? scaleJoules : 1;
    update();
}

void EnergyBars::setJoulesShown(bool shown) {
    if (shown == joulesShown_)
        return;
    joulesShown_ = shown;
    update();
}

void EnergyBars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const struct {
        const char* name;
        double value;
        QColor colour;
    } bars[] = {{"Ec", energies_.kinetic, laboratory::kKinetic},
                {"Epp", energies_.potential, laboratory::kPotential},
                {"Em", energies_.mechanical(), laboratory::kMechanical}};
    const int top = 20;
    // The 34 pixels under the bars hold the name line (from bottom + 2) and the joules line (from
    // bottom + 16).
    const int bottom = height() - 34;
    const int slot = width() / 3;
    for (int i = 0; i < 3; ++i) {
        // The fraction is clamped, so an energy above the scale fills the bar and a negative one
        // leaves it empty. E.g. 0.3 J on a 0.6 J scale with 116 pixels between top and bottom
        // gives a 58-pixel bar.
        const double fraction = std::clamp(bars[i].value / scale_, 0.0, 1.0);
        const int barHeight = int((bottom - top) * fraction);
        // Each bar is half its slot wide, starts a quarter of a slot in, and grows up from the
        // bottom.
        const QRect bar(i * slot + slot / 4, bottom - barHeight, slot / 2, barHeight);
        painter.fillRect(bar, bars[i].colour);
        painter.setPen(Qt::black);
        // The outline always spans the full height, so the empty part shows the room left to the
        // scale.
        painter.drawRect(QRect(i * slot + slot / 4, top, slot / 2, bottom - top));
        painter.drawText(QRect(i * slot, bottom + 2, slot, 16), Qt::AlignCenter,
                         QString::fromLatin1(bars[i].name));
        if (joulesShown_)
            painter.drawText(QRect(i * slot, bottom + 16, slot, 16), Qt::AlignCenter,
                             laboratory::withUnit(bars[i].value, QStringLiteral("J")));
    }
    painter.drawText(QRect(0, 0, width(), top), Qt::AlignCenter,
                     joulesShown_ ? QStringLiteral("Énergies (J)") : QStringLiteral("Énergies"));
}
