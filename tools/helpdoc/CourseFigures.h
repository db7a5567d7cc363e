// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

// The numbers of the course, computed by the program's own pendulum model, as
// HTML fragments and single values keyed by the name of their placeholder: with
// a decimal point and English headings for the English books.
QMap<QString, QString> courseFigures(bool english);

// A number with a decimal comma and `decimals` digits after it.
QString frenchNumber(double value, int decimals);
