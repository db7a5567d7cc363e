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

QToolButton* addHandTimingButton(Lesson& lesson, ui::Platform& platform, QWidget& window) {
    auto* button = new QToolButton(&window);
    button->setObjectName(QStringLiteral("handTimingButton"));
    button->setIcon(histogramIcon());
    button->setIconSize(QSize(12, 10));
    button->setToolTip(QStringLiteral("Mon chronométrage"));
    button->setAccessibleName(button->toolTip());
    button->setStatusTip(QStringLiteral(
        "Vos retards sur «\u00a0Marche\u00a0» et «\u00a0Arrêt\u00a0» par rapport aux vrais "
        "passages du pendule à la verticale"));
    // One window for the lesson, made at the first click and brought to the
    // front at each one; it stays open while the pupil times, and follows.
    QObject::connect(button, &QToolButton::clicked, &window, [&lesson, &platform, &window] {
        auto* timing = window.findChild<HandTimingWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (timing == nullptr) {
            timing = new HandTimingWindow(lesson.handTiming(), platform, &window);
            QObject::connect(&lesson, &Lesson::handTimingChanged, timing,
                             &HandTimingWindow::showTimings);
            QObject::connect(timing, &HandTimingWindow::clearRequested, &lesson,
                             &Lesson::clearHandTiming);
        }
        platform.showWindow(*timing);
    });
    return button;
}
