// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>

#include "Controls.h"
#include "app/MainWindowFixture.h"
#include "grapher/GraphWindow.h"
#include "table/TablePanel.h"

// Row 1 is filled so the graph has one point to draw. The hook inspects the GraphWindow in place
// of its modal loop: its geometry matches the main window, Combo2 shows C2, and the pixel at (485,
// 15) has the point colour.
TEST_F(MainWindowTest, RepresentationGraphiqueOpensTheGraphOverTheMainWindow) {
    app->lesson().table().setCellText(1, 0, QStringLiteral("0,5"));
    app->lesson().table().setCellText(1, 1, QStringLiteral("1,42"));
    bool shown = false;
    platform.onModal = [&](QDialog& dialog) {
        auto* graph = qobject_cast<GraphWindow*>(&dialog);
        ASSERT_NE(graph, nullptr);
        shown = true;
        EXPECT_EQ(graph->geometry(), window->geometry());
        EXPECT_EQ(control<QComboBox>(*graph, "Combo2")->currentText(), QStringLiteral("C2"));
        EXPECT_EQ(graph->picture().pixelColor(485, 15), grapher::kPointColour);
    };
    window->tablePanel().findChild<QAction*>("repgraphe")->trigger();
    // shown stays false if no dialog came up or it was not a GraphWindow.
    EXPECT_TRUE(shown);
}
