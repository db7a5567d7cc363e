// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/LessonFiles.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "lesson/Lesson.h"
#include "pendulum/Planet.h"
#include "setup/SaveName.h"
#include "setup/SetupWriter.h"

namespace lesson {

SavedSetup savedLesson(const Lesson& lesson) {
    SavedSetup saved = savedSetup(lesson.setup(), lesson.table());
    saved.pupilNames = lesson.pupils().names;
    saved.className = lesson.pupils().className;
    const ExerciseState& exercise = lesson.exercise();
    if (exercise.exerciseOpen()) {
        saved.exercisePath = exercise.path;
        saved.aidsOff = aidsOffWords(exercise.aids);
        saved.exerciseHasCorrection = exercise.exerciseHasCorrection;
    }
    return saved;
}

SetupSave saveSetup(Lesson& lesson, const QString& path) {
    const SavedSetup saved = savedLesson(lesson);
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

namespace {

// The same place, planet and mast.
bool samePlace(const SetupValues& a, const SetupValues& b) {
    return a.tallMast == b.tallMast && a.placeIndex == b.placeIndex &&
           (a.placeIndex != kPlanetXIndex || a.planetCode == b.planetCode);
}

// The same pendulum: what its measurements depend on, the release aside.
bool samePendulum(const SetupValues& a, const SetupValues& b) {
    return samePlace(a, b) && a.massPosition == b.massPosition && a.lengthCm == b.lengthCm;
}

}  // namespace

bool applySetup(Lesson& lesson, const setup::ReadSetup& read, const QString& path,
                TableChoice table, SetupSource source) {
    if (read.outcome != setup::LoadOutcome::Applied)
        return false;
    const bool keep = table == TableChoice::Keep;
    // The table kept was measured on the pupil's pendulum: another place, code
    // or mast would make every measurement after it one of another pendulum.
    if (keep && source == SetupSource::Correction)
        return false;
    const SetupValues before = lesson.setup().values();
    std::optional<SetupValues>& pupils = lesson.exercise().setupBeforeCorrection;
    // Any other set-up stands for the pupil's from now on: nothing to give back.
    if (source != SetupSource::Correction)
        pupils.reset();
    // A kept table takes the file's aside, where it is dropped.
    ValueTable aside;
    setup::putSavedSetup(read.saved, lesson.setup(), keep ? aside : lesson.table());
    if (!keep)
        lesson.table().markSaved();
    if (source == SetupSource::PupilFile) {
        lesson.setSetupFile(path);
        if (!read.saved.pupilNames.isEmpty() || !read.saved.className.isEmpty())
            lesson.setPupils({read.saved.pupilNames, read.saved.className});
        if (!keep)
            emit lesson.workSaved();
        return false;
    }
    // The exercise's table is nobody's file yet: a save must not offer the
    // name of the pupil's earlier work, which it would overwrite.
    if (!keep)
        lesson.setSetupFile({});
    // Readings of the previous work would be taken for the new one's.
    lesson.stopStopwatch();
    lesson.resetStopwatch();
    lesson.table().setActiveCell(1, 0);
    if (source != SetupSource::Correction || samePendulum(before, read.saved))
        return false;
    // Shown again, the correction keeps the pupil's set-up of the first time.
    if (!pupils)
        pupils = before;
    // A length or a mass is in sight on the panel, and is what a correction's
    // series sweeps; another place, planet or mast is worth a word.
    return !samePlace(before, read.saved);
}

QString exerciseFileOf(const SavedSetup& saved, const QString& programFolder) {
    const QString& path = saved.exercisePath;
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).isFile())
        return path;
    // The name after the last separator, whichever computer wrote it.
    const QString name = path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
    const QString inProgram = QDir(programFolder).filePath(name);
    return !name.isEmpty() && QFileInfo(inProgram).isFile() ? inProgram : QString();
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
