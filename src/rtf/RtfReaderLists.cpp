// SPDX-License-Identifier: GPL-3.0-or-later
// The rich-text reader: the list table, its overrides and the list labels.
#include "rtf/RtfParser.h"

#include <algorithm>

namespace rtf {

// The list table and its overrides give the labels of list paragraphs.
bool RtfParser::enterListDestination(RtfKeyword keyword) {
    // Every word here is taken, returning true; \leveltext switches the destination only inside
    // the list table, and elsewhere the group keeps the destination it has.
    GroupState& group = state();
    switch (keyword) {
        case RtfKeyword::ListTable:
            group.destination = Destination::ListTable;
            return true;
        case RtfKeyword::ListOverrideTable:
            group.destination = Destination::ListOverrideTable;
            return true;
        case RtfKeyword::LevelText:
            if (group.destination == Destination::ListTable) {
                group.destination = Destination::LevelText;
            }
            return true;
        default:
            return false;
    }
}

void RtfParser::listTableWord(const Word& w) {
    switch (w.keyword) {
        case RtfKeyword::List:
            // \list and \listlevel open new entries in lists_, and the words after them fill the
            // newest; a level format or start number with no level open is dropped.
            lists_.beginList();
            break;
        case RtfKeyword::ListLevel:
            lists_.beginLevel();
            break;
        case RtfKeyword::ListId:
            lists_.setListId(w.parameter);
            break;
        case RtfKeyword::LevelFormat:
            if (RtfLists::Level* level = lists_.currentLevel()) {
                level->format = w.parameter;
            }
            break;
        case RtfKeyword::LevelStartAt:
            if (RtfLists::Level* level = lists_.currentLevel()) {
                level->startAt = std::clamp(w.parameter, 0, 1'000'000);
            }
            break;
        default:
            break;
    }
}

void RtfParser::listOverrideWord(const Word& w) {
    switch (w.keyword) {
        case RtfKeyword::ListOverride:
            lists_.beginOverride();
            break;
        case RtfKeyword::ListId:
            lists_.setOverrideListId(w.parameter);
            break;
        case RtfKeyword::ListNumber:
            lists_.setOverrideNumber(w.parameter);
            break;
        default:
            break;
    }
}

void RtfParser::appendLevelText(QChar c) {
    RtfLists::Level* level = lists_.currentLevel();
    // The level text stops at its first ';': what follows in the group is skipped, and the text is
    // cut at kMaxLevelTextLength characters.
    if (c == u';') {
        state().destination = Destination::Skip;  // the rest is the level's numbers
    } else if (level && level->text.size() < kMaxLevelTextLength) {
        level->text += c;
    }
}

// The label of a list paragraph whose file gives none of its own.
QString RtfParser::listLabel() {
    const ParagraphState& para = state().paragraph;
    // No label is made for a paragraph with a list number of 0 or less, or one whose file gave
    // \listtext; otherwise lists_ gives the label for that override number and level.
    if (para.listNumber <= 0 || listTextSeen_) {
        return {};
    }
    return lists_.nextLabel(para.listNumber, para.listLevel);
}

}  // namespace rtf
