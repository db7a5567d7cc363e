// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>

// A control a test reaches by its object name, the way a user or a screen
// reader meets it: `control<QPushButton>(window, "Command3")`. A path of
// names, "Picparam/Combo1", goes down through named containers, for names
// that several windows use. Each name must lead to exactly one object of the
// type asked under the one before; a missing or doubled control fails the
// test at once with the path, where a null pointer would crash the suite.
template <typename T>
T* control(const QObject& parent, const QString& path) {
    const QObject* under = &parent;
    const QStringList names = path.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        QList<QObject*> found;
        if (last) {
            for (T* candidate : under->template findChildren<T*>(names[i]))
                found << candidate;
        } else {
            found = under->findChildren<QObject*>(names[i]);
        }
        if (found.size() != 1) {
            const std::string what = found.empty() ? "no" : std::to_string(found.size());
            throw std::runtime_error(
                what + " " + (last ? T::staticMetaObject.className() : "object") + " named \"" +
                names[i].toStdString() + "\" under \"" + parent.objectName().toStdString() +
                "\" (path \"" + path.toStdString() + "\")");
        }
        under = found.front();
    }
    return static_cast<T*>(const_cast<QObject*>(under));
}

template <typename T>
T* control(const QObject* parent, const QString& path) {
    if (parent == nullptr)
        throw std::runtime_error("no parent to look for \"" + path.toStdString() + "\" under");
    return control<T>(*parent, path);
}
