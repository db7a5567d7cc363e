// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "pendulum/Energy.h"

// Three bars side by side: kinetic, potential and mechanical energy in joules,
// on the scale of the energy the swing was released with.
class EnergyBars : public QWidget {
    Q_OBJECT
  public:
    explicit EnergyBars(QWidget* parent = nullptr);
    void show(const Energies& energies, double scaleJoules);
    // Without the joules (a place whose g the pupil must find: Ep = m·g·h
    // would give it away), the bars keep their heights and lose their values.
    void setJoulesShown(bool shown);
    bool joulesShown() const { return joulesShown_; }
    const Energies& energies() const { return energies_; }
    QSize sizeHint() const override { return {200, 170}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Energies energies_;
    double scale_ = 1;
    bool joulesShown_ = true;
};
