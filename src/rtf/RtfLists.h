// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <vector>

// The numbering of the lists that word processors describe in their list table
// (\listtable, \listoverridetable). A paragraph that names a list (\lsN, \ilvlN)
// normally carries its label as text (\listtext); when a file leaves it out,
// the label is rebuilt from the list's levels and a running count.
class RtfLists {
  public:
    static constexpr int kLevels = 9;
    static constexpr size_t kMaxLists = 1000;

    struct Level {
        int format = 0;  // \levelnfc: 0 decimal, 1-4 Roman and letters, 23 bullet, 255 none
        int startAt = 1;
        QString text;  // \leveltext: a length, then characters; 0 to 8 stand for level numbers
    };

    // Building the table as the reader meets its words.
    void beginList();
    void beginLevel();
    Level* currentLevel();
    void setListId(int id);
    void beginOverride();
    void setOverrideListId(int id);
    void setOverrideNumber(int number);

    // The label of the next paragraph of list override `number` at `level`,
    // counting it; empty when the list is unknown or has no label.
    QString nextLabel(int number, int level);

  private:
    struct List {
        int id = 0;
        std::vector<Level> levels;
        std::array<int, kLevels> counts{};  // 0: not started
    };
    struct Override {
        int listId = 0;
        int number = 0;
    };
    static QString formatNumber(int value, int format);

    std::vector<List> lists_;
    std::vector<Override> overrides_;
};
