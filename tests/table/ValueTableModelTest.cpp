// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>
#include <functional>

#include "QtPrinters.h"
#include "table/ColumnName.h"
#include "table/ValueTable.h"
#include "table/ValueTableModel.h"

namespace {

// Everything the model answers, compared with the table it reads.
void expectShowsTable(const ValueTableModel& model, const ValueTable& table, const char* name) {
    // The model shows data rows only: table row 0 holds the titles and goes to the header, so
    // model row r shows table row r + 1.
    ASSERT_EQ(model.rowCount(), table.rowCount() - 1) << name;
    ASSERT_EQ(model.columnCount(), ValueTable::kColumnCount) << name;
    for (int c = 0; c < ValueTable::kColumnCount; ++c) {
        // Each header is the text columnName() builds for that column.
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), table::columnName(table, c))
            << name;
        for (int r = 0; r < model.rowCount(); ++r)
            EXPECT_EQ(model.index(r, c).data().toString(), table.cellText(r + 1, c))
                << name << " row " << r + 1 << " column " << c;
    }
}

// Formulas and the graph name columns by their address: a title never hides it.
TEST(ColumnName, KeepsTheAddressBesideTheTitle) {
    struct Case {
        const char* name;
        int column;
        const char* title;
        const char* shown;
    };
    // The address is C followed by the column number plus one. Blanks and line breaks around and
    // inside the title collapse, so " T² \n (s²) " shows as "T² (s²)". An empty title, or a title
    // equal to the column's own address, gives the address alone. Another column's address, such
    // as "C3" in column 0, is shown after "C1 — ".
    const Case cases[] = {
        {"untitled", 1, "C2", "C2"},
        {"emptied title", 1, "", "C2"},
        {"titled", 1, "10 T (s)", "C2 — 10 T (s)"},
        {"title of spaces and a line break", 3, " T² \n (s²) ", "C4 — T² (s²)"},
        {"another column's address as title", 0, "C3", "C1 — C3"},
    };
    for (const Case& c : cases) {
        ValueTable table;
        table.setCellText(0, c.column, QString::fromUtf8(c.title));
        EXPECT_EQ(table::columnName(table, c.column), QString::fromUtf8(c.shown)) << c.name;
    }
    const ValueTable table;
    // Column 7 lies past the five columns, yet it still gets the address "C8".
    EXPECT_EQ(table::columnName(table, 7), QStringLiteral("C8")) << "outside the table";
}

TEST(ValueTableModel, ShowsDataRowsTitlesAndTheRefusedTextWithoutEditors) {
    ValueTable table;
    ValueTableModel model(table);
    table.setCellText(0, 1, QStringLiteral("T (s)"));
    table.setCellText(1, 1, QStringLiteral("2,46"));
    expectShowsTable(model, table, "filled");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("C2 — T (s)"));
    // The flags carry no ItemIsEditable, so views open no editor: typing goes through the table's
    // key methods.
    EXPECT_EQ(model.index(0, 1).flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_FALSE(model.index(0, 1).data(Qt::BackgroundRole).isValid());

    // Table cell (2,3) is model row 1, column 3.
    table.setActiveCell(2, 3);
    for (char key : {'1', ',', '2', ','})
        table.keyTyped(QChar::fromLatin1(key));
    table.enterPressed();  // "1,2," is no number: it stays, marked
    ASSERT_TRUE(table.holdsRejectedText());
    EXPECT_EQ(model.index(1, 3).data().toString(), QStringLiteral("1,2,"));
    // Only the cell holding a refused text gets kRefusedColour: its neighbour (1,2) has none, and
    // cancelling the edit removes the colour.
    EXPECT_EQ(model.index(1, 3).data(Qt::BackgroundRole).value<QBrush>().color(),
              ValueTableModel::kRefusedColour);
    EXPECT_FALSE(model.index(1, 2).data(Qt::BackgroundRole).isValid());
    table.cancelEditing();
    EXPECT_FALSE(model.index(1, 3).data(Qt::BackgroundRole).isValid());
}

// Every kind of change reaches the views: rows come and go at the end, and the
// texts of every row are reported changed. Qt's model tester checks that each
// report is consistent with what the model answers before and after it.
TEST(ValueTableModel, ReportsEveryChangeOfTheTable) {
    ValueTable table;
    ValueTableModel model(table);
    // In Fatal mode, the first inconsistency the tester finds ends the test run.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy titles(&model, &QAbstractItemModel::headerDataChanged);

    // The inserted and removed counts are numbers of signals, not of rows: going from 11 to 101
    // rows is a single rowsInserted.
    const struct {
        const char* name;
        std::function<void()> change;
        int inserted;
        int removed;
    } cases[] = {
        {"a text", [&] { table.setCellText(3, 2, QStringLiteral("7")); }, 0, 0},
        {"a title", [&] { table.setCellText(0, 4, QStringLiteral("L (m)")); }, 0, 0},
        {"rows appended", [&] { table.setRowCount(101); }, 1, 0},
        {"rows dropped", [&] { table.setRowCount(3); }, 0, 1},
        {"a batch of rows and texts",
         [&] {
             // Inside a batch, the row change from 3 to 6 and the new text together give one
             // rowsInserted, one dataChanged and one headerDataChanged.
             ValueTable::UpdateBatch batch(table);
             table.setRowCount(6);
             table.setCellText(5, 0, QStringLiteral("1,5"));
         },
         1, 0},
        {"a reset", [&] { table.resetTable(); }, 1, 0},
    };
    for (const auto& c : cases) {
        inserted.clear();
        removed.clear();
        changed.clear();
        titles.clear();
        c.change();
        EXPECT_EQ(inserted.count(), c.inserted) << c.name;
        EXPECT_EQ(removed.count(), c.removed) << c.name;
        // Even a single text change reports dataChanged and headerDataChanged exactly once.
        EXPECT_EQ(changed.count(), 1) << c.name;
        EXPECT_EQ(titles.count(), 1) << c.name;
        expectShowsTable(model, table, c.name);
    }
}

}  // namespace
