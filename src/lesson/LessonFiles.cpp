// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/LessonFiles.h"

#include <QDir>
#include <QFileInfo>

#include "lesson/Lesson.h"
#include "setup/SaveName.h"
#include "setup/SetupWriter.h"

namespace lesson {

SetupSave saveSetup(Lesson& lesson, const QString& path) {
    const SavedSetup saved = savedSetup(lesson.setup(), lesson.table());
    if (const std::optional<QString> problem = setup::unstorableText(saved))
        return {SetupSave::Status::UnstorableText, *problem};
    if (!writeSetupFile(path, saved))
        return {SetupSave::Status::WriteError, {}};
    lesson.table().markSaved();
    lesson.setSetupFile(path);
    emit lesson.workSaved();
    return {SetupSave::Status::Saved, {}};
}

setup::ReadSetup readSetup(const Lesson& lesson, const QString& path) {
    return setup::readSetupFile(path, lesson.table().rowCount());
}

bool tableHoldsUnsavedValues(const Lesson& lesson) {
    return lesson.table().hasUnsavedValues();
}

void applySetup(Lesson& lesson, const setup::ReadSetup& read, const QString& path,
                TableChoice table, SetupSource source) {
    if (read.outcome != setup::LoadOutcome::Applied)
        return;
    // A kept table takes the file's aside, where it is dropped.
    ValueTable aside;
    const bool keep = table == TableChoice::Keep;
    setup::putSavedSetup(read.saved, lesson.setup(), keep ? aside : lesson.table());
    if (!keep)
        lesson.table().markSaved();
    if (source == SetupSource::PupilFile) {
        lesson.setSetupFile(path);
        if (!keep)
            emit lesson.workSaved();
        return;
    }
    // The exercise's table is nobody's file yet: a save must not offer the
    // name of the pupil's earlier work, which it would overwrite.
    if (!keep)
        lesson.setSetupFile({});
    // Readings of the previous work would be taken for the new one's.
    lesson.stopStopwatch();
    lesson.resetStopwatch();
    lesson.table().setActiveCell(1, 0);
}

QString textBeside(const QString& setupPath) {
    const QFileInfo setup(setupPath);
    const QDir folder = setup.dir();
    const QString name = setup.completeBaseName();
    for (const QString& upper : {name + QStringLiteral(".RTF"), name + QStringLiteral(".Rtf")}) {
        if (folder.exists(upper) && !folder.exists(name + QStringLiteral(".rtf")))
            return folder.filePath(upper);
    }
    return folder.filePath(name + QStringLiteral(".rtf"));
}

bool offersTextWithSetup(const Lesson& lesson) {
    return lesson.textModified();
}

QString textToReopenWith(const Lesson& lesson, const QString& setupPath) {
    if (lesson.textModified())
        return {};
    const QString text = textBeside(setupPath);
    return QFileInfo(text).isFile() ? text : QString();
}

StartFile startFileKind(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile())
        return StartFile::Missing;
    const QString suffix = u'.' + file.suffix();
    if (suffix.compare(QString::fromUtf16(setup::kExtension), Qt::CaseInsensitive) == 0)
        return StartFile::Setup;
    if (suffix.compare(QString::fromUtf16(kExerciseExtension), Qt::CaseInsensitive) == 0)
        return StartFile::Exercise;
    return StartFile::Unknown;
}

}  // namespace lesson
