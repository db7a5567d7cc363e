// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecoveryQuestion.h"

#include <QDir>
#include <QLocale>

#include "lesson/RecoveryCopy.h"
#include "ui/Platform.h"

QString recoveryMoment(const QDateTime& written, const QDateTime& now) {
    // The interface speaks French whatever the machine's language.
    const QLocale french(QLocale::French, QLocale::France);
    // The hour is unpadded and the minutes are padded to two digits, separated by no-break spaces:
    // 9:05 reads "9 h 05".
    const QString time = QStringLiteral("%1\u00a0h\u00a0%2")
                             .arg(written.time().hour())
                             .arg(written.time().minute(), 2, 10, QLatin1Char('0'));
    // Counts calendar days between the two dates, not 24-hour spans. A copy from just before
    // midnight is 1 day old a minute later.
    const qint64 days = written.date().daysTo(now.date());
    // From 0 to 6 days the weekday names the moment. A negative count, from a date later than now,
    // falls through to the full date.
    if (days >= 0 && days < 7)
        return french.dayName(written.date().dayOfWeek()) + u' ' + time;
    // The quoted 'er' is literal, so the first of a month reads "1er" before the month's name.
    const QString day = written.date().day() == 1 ? QStringLiteral("d'er' MMMM yyyy")
                                                  : QStringLiteral("d MMMM yyyy");
    return french.toString(written.date(), day) + QStringLiteral(", ") + time;
}

bool offerRecovery(lesson::RecoveryCopy& recovery, ui::Platform& platform, QWidget* parent) {
    // The front entry is the one offered; every other entry is discarded before the question is
    // asked.
    const std::vector<QString> copies = recovery.abandonedCopies();
    if (copies.empty())
        return false;
    // Only the newest is offered: the older ones are work the pupil already
    // chose to leave, or that the newest one took up.
    for (size_t i = 1; i < copies.size(); ++i)
        lesson::RecoveryCopy::discard(copies[i]);
    const QString& copy = copies.front();
    // A copy whose writing time cannot be read is not offered. It is handed to restore, which sets
    // it aside, and then reported as damaged.
    const std::optional<QDateTime> written = lesson::RecoveryCopy::writtenAt(copy);
    if (written) {
        const ui::Answer answer =
            platform.message(parent, ui::Icon::Question, QStringLiteral("Travail non enregistré"),
                             QStringLiteral("Récupérer le travail non enregistré (%1)\u00a0?")
                                 .arg(recoveryMoment(*written, QDateTime::currentDateTime())),
                             ui::Buttons::RecoverIgnore, ui::Answer::Yes);
        // Any answer but Yes, including closing the box, discards the copy.
        if (answer != ui::Answer::Yes) {
            lesson::RecoveryCopy::discard(copy);
            return false;
        }
        // A restore that does not report Restored falls through to the damage warning below.
        if (recovery.restore(copy) == lesson::RecoveryCopy::Restore::Restored)
            return true;
    } else {
        recovery.restore(copy);  // sets it aside
    }
    // Reached for an unreadable time or a failed restore; the message names where the copy now
    // lies.
    platform.message(parent, ui::Icon::Warning, QStringLiteral("Travail non récupéré"),
                     QStringLiteral("La copie du travail non enregistré laissée par une session "
                                    "précédente est endommagée\u00a0: rien n'en a été repris. Elle "
                                    "a été mise de côté sous le nom %1.")
                         .arg(QDir::toNativeSeparators(lesson::RecoveryCopy::setAsidePath(copy))),
                     ui::Buttons::Ok);
    return false;
}
