// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a set-up file into a set-up and a table.
// A file that fails changes nothing; one that applies must also save and read
// back to the same table.
#include <QBuffer>
#include <cstdlib>

#include "pendulum/PendulumSetup.h"
#include "setup/SetupReader.h"
#include "setup/SetupWriter.h"
#include "table/ValueTable.h"

namespace {

struct Target {
    PendulumSetup setup{1};
    ValueTable table;
};

setup::LoadOutcome load(QByteArray bytes, Target& target) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return setup::loadSetupFrom(buffer, target.setup, target.table);
}

SavedSetup snapshot(const Target& target) {
    return savedSetup(target.setup, target.table);
}

setup::ReadSetup read(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return setup::readSetupFrom(buffer, ValueTable().rowCount());
}

bool sameLesson(const SavedSetup& a, const SavedSetup& b) {
    return a.pupilNames == b.pupilNames && a.className == b.className &&
           a.exercisePath == b.exercisePath && a.aidsOff == b.aidsOff &&
           a.exerciseHasCorrection == b.exerciseHasCorrection;
}

bool same(const SavedSetup& a, const SavedSetup& b) {
    return a.cells == b.cells && a.formulas == b.formulas && a.numberFormat == b.numberFormat &&
           a.tallMast == b.tallMast && a.placeIndex == b.placeIndex &&
           a.massPosition == b.massPosition && a.lengthCm == b.lengthCm;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Target target;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (load(bytes, target) != setup::LoadOutcome::Applied) {
        // A file that fails anywhere changes nothing.
        const Target untouched;
        if (!same(snapshot(target), snapshot(untouched)))
            abort();
        return 0;
    }

    // The lesson's records, whatever they held, are written back to the same.
    SavedSetup first = snapshot(target);
    const SavedSetup lesson = read(bytes).saved;
    first.pupilNames = lesson.pupilNames;
    first.className = lesson.className;
    first.exercisePath = lesson.exercisePath;
    first.aidsOff = lesson.aidsOff;
    first.exerciseHasCorrection = lesson.exerciseHasCorrection;
    const std::optional<QByteArray> saved = setupBytes(first);
    if (!saved)
        abort();  // every text read from a record fits one again
    Target again;
    if (load(*saved, again) != setup::LoadOutcome::Applied)
        abort();
    const SavedSetup second = snapshot(again);
    if (!same(second, first) || !sameLesson(read(*saved).saved, lesson))
        abort();
    return 0;
}
