// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// The labels under `root` that show a text but are named otherwise for a
// screen reader, which would then speak the name instead of what is shown
// ("Résultats" for the results themselves), each as "objectName: name".
inline QStringList labelsNamedOtherwise(const QWidget& root) {
    QStringList named;
    for (QLabel* label : root.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(&root))
            continue;
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(label);
        const QString name = readable ? readable->text(QAccessible::Name) : QString();
        if (name != label->text())
            named << label->objectName() + QStringLiteral(": ") + name;
    }
    return named;
}
