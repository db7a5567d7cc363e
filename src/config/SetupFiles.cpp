// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/SetupFiles.h"

#include <QDir>
#include <QWidget>

#include "table/ValueTable.h"
#include "ui/Platform.h"

namespace config {

void showError(ui::Platform& platform, QWidget* parent, const char16_t* title,
               const char16_t* text) {
    platform.message(parent, ui::Icon::Critical, QString::fromUtf16(title),
                     QString::fromUtf16(text), ui::Buttons::Ok);
}

namespace {

void showTitle(QWidget& owner, const QString& path) {
    owner.setWindowTitle(QStringLiteral("Tavorin - ") + path);
}

}  // namespace

bool saveConfiguration(const SetupFiles& files, const QString& path, QWidget* parent) {
    const SavedConfiguration configuration = savedConfiguration(files.setup, files.table);
    if (const auto problem = unstorableText(configuration)) {
        files.platform.message(parent, ui::Icon::Warning, QString::fromUtf16(kWriteErrorTitle),
                               *problem + QStringLiteral(" Rien n'a été enregistré: corrigez ce "
                                                         "texte, puis enregistrez de nouveau."),
                               ui::Buttons::Ok);
        return false;
    }
    if (!writeConfiguration(path, configuration)) {
        showError(files.platform, parent, kWriteErrorTitle, kWriteErrorText);
        return false;
    }
    files.table.markSaved();
    showTitle(files.owner, path);
    return true;
}

namespace {

// True when the table holds values not saved and the pupil, asked, keeps them.
// Only a file read whole asks: one that cannot be read replaces nothing.
bool keepsTable(const SetupFiles& files, QWidget* parent) {
    if (!files.table.hasUnsavedValues())
        return false;
    return files.platform.message(parent, ui::Icon::Question, QString::fromUtf16(kKeepTableTitle),
                                  QString::fromUtf16(kKeepTableText),
                                  ui::Buttons::YesNo) == ui::Answer::No;
}

}  // namespace

LoadOutcome applyConfiguration(const SetupFiles& files, QWidget* parent) {
    const QString path = files.path;
    const ReadConfiguration read = readConfigurationFile(path, files.table.rowCount());
    const auto error = [&](const char16_t* title, const QString& text) {
        files.platform.message(parent, ui::Icon::Critical, QString::fromUtf16(title), text,
                               ui::Buttons::Ok);
    };
    switch (read.outcome) {
        case LoadOutcome::Applied: {
            // Measurements nobody saved are replaced only when the pupil agrees;
            // kept, the file's table is put aside and dropped.
            ValueTable aside;
            const bool keep = keepsTable(files, parent);
            applyReadConfiguration(read.configuration, files.setup, keep ? aside : files.table);
            if (!keep)
                files.table.markSaved();
            showTitle(files.owner, path);
            break;
        }
        case LoadOutcome::NotThisApplication:
            showError(files.platform, parent, kForeignFileTitle, kForeignFileText);
            break;
        case LoadOutcome::Incomplete:
            error(kReadErrorTitle, incompleteFileText(read.recordsFound, read.recordsExpected));
            break;
        case LoadOutcome::ReadError:
            showError(files.platform, parent, kReadErrorTitle, kReadErrorText);
            break;
        case LoadOutcome::Missing:
            // Named as a missing statement is, so that the teacher knows which
            // file of an exercise to put back.
            error(kMissingFileTitle, QStringLiteral("Le fichier ") +
                                         QDir::toNativeSeparators(path) +
                                         QStringLiteral(" est introuvable"));
            break;
    }
    return read.outcome;
}

}  // namespace config
