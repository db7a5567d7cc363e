// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SetupMessages.h"

#include <QDir>

#include "ui/Platform.h"

namespace setup {

// Converts the UTF-16 literals to QString and shows a critical box with only OK; the answer is not
// used.
void showError(ui::Platform& platform, QWidget* parent, const char16_t* title,
               const char16_t* text) {
    platform.message(parent, ui::Icon::Critical, QString::fromUtf16(title),
                     QString::fromUtf16(text), ui::Buttons::Ok);
}

// Enter answers No because No is the default button. Any answer other than Yes counts as keeping
// the table, so only an explicit Yes replaces it.
bool keepsTable(ui::Platform& platform, QWidget* parent, const char16_t* text) {
    return platform.message(parent, ui::Icon::Question, QString::fromUtf16(kKeepTableTitle),
                            QString::fromUtf16(text), ui::Buttons::YesNo,
                            ui::Answer::No) != ui::Answer::Yes;
}

void reportRead(ui::Platform& platform, QWidget* parent, const ReadSetup& read,
                const QString& path) {
    // This is for texts built at run time, such as the incomplete-file sentence, which cannot go
    // through showError's char16_t literals.
    const auto error = [&](const char16_t* title, const QString& text) {
        platform.message(parent, ui::Icon::Critical, QString::fromUtf16(title), text,
                         ui::Buttons::Ok);
    };
    // An Applied outcome shows nothing; every other outcome shows exactly one error box.
    switch (read.outcome) {
        case LoadOutcome::Applied:
            break;
        case LoadOutcome::NotThisApplication:
            showError(platform, parent, kForeignFileTitle, kForeignFileText);
            break;
        case LoadOutcome::Incomplete:
            // For a file cut after 40 of the 57 records its row count calls for, this reads "il ne
            // contient que 40 des 57 enregistrements attendus".
            error(kReadErrorTitle, incompleteFileText(read.recordsFound, read.recordsExpected));
            break;
        case LoadOutcome::ReadError:
            showError(platform, parent, kReadErrorTitle, kReadErrorText);
            break;
        case LoadOutcome::Missing:
            // Here the path is needed, so this passes it on instead of using a fixed text.
            reportMissingFile(platform, parent, path);
            break;
    }
}

void reportMissingFile(ui::Platform& platform, QWidget* parent, const QString& path) {
    // The path appears with the platform's separators, so "C:/cours/a.P07" is shown with
    // backslashes on Windows.
    platform.message(parent, ui::Icon::Critical, QString::fromUtf16(kMissingFileTitle),
                     QStringLiteral("Le fichier ") + QDir::toNativeSeparators(path) +
                         QStringLiteral(" est introuvable"),
                     ui::Buttons::Ok);
}

void reportUnstorableText(ui::Platform& platform, QWidget* parent, const QString& problem) {
    // The problem sentence from unstorableText comes first, then the note that nothing was saved.
    // The box uses a warning icon, not a critical one.
    platform.message(parent, ui::Icon::Warning, QString::fromUtf16(kWriteErrorTitle),
                     problem + QStringLiteral(" Rien n'a été enregistré\u00a0: corrigez "
                                              "ce texte, puis enregistrez de nouveau."),
                     ui::Buttons::Ok);
}

}  // namespace setup
