// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HandTimingButton.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "lesson/Lesson.h"
#include "pendulum/HandTimingWindow.h"
#include "ui/Platform.h"

namespace {

// Three bars of a histogram, small enough for the stopwatch's face.
QPixmap histogramIcon() {
    QPixmap icon(12, 10);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    const QColor bars(0x1f, 0x3a, 0x93);
    p.fillRect(0, 6, 3, 4, bars);
    p.fillRect(4, 1, 3, 9, bars);
    p.fillRect(8, 4, 3, 6, bars);
    return icon;
}

}  // namespace

QToolButton* addHandTimingButton(const Lesson& lesson, ui::Platform& platform, QWidget& window) {
    auto* button = new QToolButton(&window);
    button->setObjectName(QStringLiteral("handTimingButton"));
    button->setIcon(histogramIcon());
    button->setIconSize(QSize(12, 10));
    button->setToolTip(QStringLiteral("Mon chronométrage"));
    button->setAccessibleName(button->toolTip());
    button->setStatusTip(QStringLiteral(
        "Vos retards sur «\u00a0Marche\u00a0» et «\u00a0Arrêt\u00a0» par rapport aux vrais "
        "passages du pendule à la verticale"));
    QObject::connect(button, &QToolButton::clicked, &window, [&lesson, &platform, &window] {
        HandTimingWindow timing(lesson.handTiming(), &window);
        platform.showModal(timing);
    });
    return button;
}
