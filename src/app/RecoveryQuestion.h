// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

class QWidget;

namespace lesson {
class RecoveryCopy;
}
namespace ui {
class Platform;
}

// When a copy was written, as the question names it: the day of the week and
// the time within the last week (« mardi 10 h 42 »), the date beyond.
QString recoveryMoment(const QDateTime& written, const QDateTime& now);

// At start: offers the newest work that a program which did not end normally
// left unsaved (« Récupérer » or « Ignorer »), and drops the older ones. A
// damaged copy is said and set aside. True when the work was put back.
bool offerRecovery(lesson::RecoveryCopy& recovery, ui::Platform& platform, QWidget* parent);
