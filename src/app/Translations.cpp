// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Looks in Qt's translations folder for the name, then "_", then the French locale's name, then
// ".qm". The translator is the application's child; when no file is found it is deleted at once.
bool installCatalogue(QCoreApplication& application, const QString& name) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::French), name, QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace

// Only the qtbase result is returned; a missing qt_help catalogue goes unnoticed.
bool installQtFrench(QCoreApplication& application) {
    // The help window's search and index widgets carry texts of their own.
    installCatalogue(application, QStringLiteral("qt_help"));
    return installCatalogue(application, QStringLiteral("qtbase"));
}
