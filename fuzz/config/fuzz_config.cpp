// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a set-up file into a set-up and a table.
// A file that fails changes nothing; one that applies must also save and read
// back to the same table.
#include <QBuffer>
#include <cstdlib>

#include "config/ConfigurationLoader.h"
#include "config/ConfigurationWriter.h"
#include "pendulum/PendulumSetup.h"
#include "table/ValueTable.h"

namespace {

struct Target {
    PendulumSetup setup{1};
    ValueTable table;
};

config::LoadOutcome load(QByteArray bytes, Target& target) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return config::applyConfiguration(buffer, target.setup, target.table);
}

SavedConfiguration snapshot(const Target& target) {
    return savedConfiguration(target.setup, target.table);
}

bool same(const SavedConfiguration& a, const SavedConfiguration& b) {
    return a.cells == b.cells && a.formulas == b.formulas && a.numberFormat == b.numberFormat &&
           a.tallMast == b.tallMast && a.placeIndex == b.placeIndex &&
           a.massPosition == b.massPosition && a.lengthCm == b.lengthCm;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Target target;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (load(bytes, target) != config::LoadOutcome::Applied) {
        // A file that fails anywhere changes nothing.
        const Target untouched;
        if (!same(snapshot(target), snapshot(untouched)))
            abort();
        return 0;
    }

    const SavedConfiguration first = snapshot(target);
    const std::optional<QByteArray> saved = configurationBytes(first);
    if (!saved)
        abort();  // every text read from a record fits one again
    Target again;
    if (load(*saved, again) != config::LoadOutcome::Applied)
        abort();
    const SavedConfiguration second = snapshot(again);
    if (!same(second, first))
        abort();
    return 0;
}
