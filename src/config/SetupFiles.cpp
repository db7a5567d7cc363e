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
    showTitle(files.owner, path);
    return true;
}

LoadOutcome applyConfiguration(const SetupFiles& files, QWidget* parent) {
    const QString path = files.path;
    const ReadConfiguration read = readConfigurationFile(path, files.table.rowCount());
    const auto error = [&](const char16_t* title, const QString& text) {
        files.platform.message(parent, ui::Icon::Critical, QString::fromUtf16(title), text,
                               ui::Buttons::Ok);
    };
    switch (read.outcome) {
        case LoadOutcome::Applied:
            applyReadConfiguration(read.configuration, files.setup, files.table);
            showTitle(files.owner, path);
            break;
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
