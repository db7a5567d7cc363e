// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <malloc.h>

#include <QImage>
#include <QPushButton>
#include <string>

#include "ScriptedPlatform.h"
#include "calculator/CalculatorWindow.h"
#include "table/ValueTable.h"

namespace {

// Opens the calculator as the main window does, and paints it whole.
void openOnce(CalculatorState& state, ValueTable& table, ScriptedPlatform& platform) {
    CalculatorWindow machine(state, table, platform);
    machine.useAsCalculator();
    machine.grab();
}

// The heap in use, in bytes.
long long heapInUse() {
    return static_cast<long long>(mallinfo2().uordblks);
}

// A calculator opened for every computation of a lesson must give back what it
// takes: its key pictures once stayed in Qt's pixmap cache, 11 kB an opening.
TEST(CalculatorMemory, AThousandOpeningsDoNotGrowTheHeap) {
    ScriptedPlatform platform;
    ValueTable table;
    CalculatorState state;
    // Fonts, styles and glyph caches fill on the first openings.
    for (int i = 0; i < 50; ++i)
        openOnce(state, table, platform);
    const long long before = heapInUse();
    for (int i = 0; i < 1000; ++i)
        openOnce(state, table, platform);
    const long long grown = heapInUse() - before;
    RecordProperty("heap_growth_bytes", std::to_string(grown));
    EXPECT_LT(grown, 1024 * 1024) << "the heap grew by " << grown << " bytes";
}

// The picture keys draw their base and, higher and to the right, the exponent.
TEST(CalculatorMemory, PictureKeysDrawBaseAndExponent) {
    ScriptedPlatform platform;
    ValueTable table;
    CalculatorState state;
    CalculatorWindow machine(state, table, platform);
    const QImage picture =
        machine.button(calculator::Key::Power)->icon().pixmap(QSize(30, 18)).toImage();
    const auto inked = [&picture](int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (qAlpha(picture.pixel(x, y)) > 128)
                    return true;
            }
        }
        return false;
    };
    ASSERT_EQ(picture.size(), QSize(30, 18));
    EXPECT_TRUE(inked(0, 9, 15, 18)) << "the base, below";
    EXPECT_TRUE(inked(15, 0, 30, 9)) << "the exponent, above and to the right";
    EXPECT_FALSE(inked(0, 0, 8, 4)) << "the top left corner stays clear";
}

}  // namespace
