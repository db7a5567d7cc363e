// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StopwatchControls.h"

#include <QPushButton>

#include "app/SmoothMotion.h"
#include "lesson/Lesson.h"
#include "pendulum/Stopwatch.h"
#include "ui/ReadoutLabel.h"

// The reading and both buttons are parented to window, and so is this object.
StopwatchControls::StopwatchControls(Lesson& lesson, SmoothMotion& smooth,
                                     const ReadingLocale& locale, QWidget& window)
    : QObject(&window), lesson_(lesson), smooth_(smooth), locale_(locale) {
    // The reading's text is the time, what it is its description.
    reading_ = new ReadoutLabel(pendulum::resetText(), &window);
    // The reading starts with the reset text until the first tick.
    reading_->setObjectName(QStringLiteral("labelchro"));
    reading_->setAccessibleDescription(QStringLiteral("Chronomètre"));
    auto* reset = new QPushButton(QStringLiteral("Remise à zéro"), &window);
    reset->setObjectName(QStringLiteral("RAZ"));
    reset->setStyleSheet(QStringLiteral("background-color: white; border: 1px solid gray;"));
    reset->setStatusTip(QStringLiteral("Initialiser le chronomètre"));
    startStop_ = new QPushButton(&window);
    startStop_->setObjectName(QStringLiteral("marret"));
    startStop_->setStatusTip(QStringLiteral("Pour activer ou arrêter le chronomètre"));
    // Reset goes straight to the lesson; its stopwatchChanged signal then updates the reading
    // through showState.
    connect(reset, &QPushButton::clicked, &lesson_, &Lesson::resetStopwatch);
    // The press is timed against the sphere's passages as the pupil saw them.
    connect(startStop_, &QPushButton::clicked, this,
            [this] { lesson_.pressStopwatch(smooth_.shownAfterTickMs()); });

    // Each tick's reading passes through smooth_, so while frames are running it appears together
    // with the next frame.
    connect(&lesson_, &Lesson::stopwatchTicked, this, [this] {
        smooth_.showReading(reading_, pendulum::displayText(lesson_.stopwatch(), locale_));
    });
    // Any start, stop or reset repaints the button and, when the time is back to zero, the
    // reading.
    connect(&lesson_, &Lesson::stopwatchChanged, this, &StopwatchControls::showState);
    // Called once here, so the button has its label and colour before the first change.
    showState();
}

void StopwatchControls::showState() {
    const bool running = lesson_.stopwatch().running;
    // The label names the action a press performs: "Arrêt" while running, "Marche" while stopped.
    startStop_->setText(running ? QStringLiteral("Arrêt") : QStringLiteral("Marche"));
    // Yellow while the stopwatch runs, green while it is stopped.
    startStop_->setStyleSheet(
        running ? QStringLiteral("background-color: rgb(255,233,100); border: 1px solid gray;")
                : QStringLiteral("background-color: rgb(128,255,128); border: 1px solid gray;"));
    // Back to zero: the reading shows it at once, not at the next tick.
    if (lesson_.stopwatch().elapsedMs == 0)
        smooth_.showReading(reading_, pendulum::resetText());
}
