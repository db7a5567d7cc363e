// SPDX-License-Identifier: GPL-3.0-or-later
// The rich-text reader: headers, footers and footnotes, shapes and text boxes,
// and the groups it cannot show, kept to be written back.
#include "rtf/RtfParser.h"

namespace rtf {

// Words that start a destination of their own, ignored in the document's own group.
bool isPartOrShape(RtfKeyword keyword) {
    switch (keyword) {
        case RtfKeyword::KeptDestination:
        case RtfKeyword::Header:
        case RtfKeyword::Footer:
        case RtfKeyword::Footnote:
        case RtfKeyword::Shape:
        case RtfKeyword::ShapeInstructions:
        case RtfKeyword::ShapeResult:
        case RtfKeyword::ShapePropertyName:
        case RtfKeyword::ShapePropertyValue:
        case RtfKeyword::TextBox:
        case RtfKeyword::DrawingObject:
        case RtfKeyword::Object:
        case RtfKeyword::FieldInstruction:
        case RtfKeyword::FieldResult:
        case RtfKeyword::ListTable:
        case RtfKeyword::ListOverrideTable:
        case RtfKeyword::LevelText:
            return true;
        default:
            return false;
    }
}

// True when a group holds more than control words: text or groups. Groups of
// control words alone are formatting the reader does not know, not content.
bool holdsContent(QByteArrayView group) {
    for (qsizetype i = 1; i + 1 < group.size(); ++i) {
        const char c = group[i];
        if (c == '\\' && i + 1 < group.size() && (isLetter(group[i + 1]) || group[i + 1] == '*')) {
            ++i;
            while (i + 1 < group.size() && (isLetter(group[i]) || isDigit(group[i]) ||
                                            group[i] == '-' || group[i] == '*')) {
                ++i;
            }
            if (group[i] != ' ') {
                --i;
            }
        } else if (c != '\r' && c != '\n') {
            return true;
        }
    }
    return false;
}

bool RtfParser::enterPartOrShape(RtfKeyword keyword) {
    return enterPart(keyword) || enterShape(keyword) || enterField(keyword) ||
           enterListDestination(keyword);
}

// Headers, footers and footnotes, and the groups written back as they were.
bool RtfParser::enterPart(RtfKeyword keyword) {
    GroupState& group = state();
    const bool inText = group.destination == Destination::Text;
    switch (keyword) {
        case RtfKeyword::KeptDestination:
            flushText();
            group.destination = Destination::Skip;
            if (inText) {
                keepGroup(Keep::Always);
            }
            return true;
        case RtfKeyword::Header:
            if (!inText || replaying_) {
                group.destination = Destination::Skip;
            } else {
                beginPart(RtfPart::Header);
            }
            return true;
        case RtfKeyword::Footer:
        case RtfKeyword::Footnote:
            // Read once the main text is in: footers and footnotes go after it.
            if (inText && !replaying_) {
                defer(keyword == RtfKeyword::Footer ? RtfPart::Footer : RtfPart::Footnote);
            }
            flushText();
            group.destination = Destination::Skip;
            return true;
        default:
            return false;
    }
}

// Shapes, text boxes, drawing objects and embedded objects: only their text and
// their picture are shown; the rest is kept.
bool RtfParser::enterShape(RtfKeyword keyword) {
    GroupState& group = state();
    const bool inText = group.destination == Destination::Text;
    switch (keyword) {
        case RtfKeyword::Shape:
            shapeInstructionsSeen_ = false;
            if (inText) {
                keepGroup(Keep::IfNothingShown);
            }
            return true;
        case RtfKeyword::DrawingObject:
            if (inText) {
                keepGroup(Keep::IfNothingShown);
            }
            [[fallthrough]];
        case RtfKeyword::ShapeInstructions:
            shapeInstructionsSeen_ = true;
            flushText();
            group.destination = inText ? Destination::Shape : Destination::Skip;
            return true;
        case RtfKeyword::ShapeResult:
            // What a word processor shows in place of a shape it cannot draw:
            // the shape itself is shown, or kept, already.
            if (shapeInstructionsSeen_) {
                flushText();
                group.destination = Destination::Skip;
            }
            return true;
        case RtfKeyword::ShapePropertyName:
            if (group.destination == Destination::Shape) {
                group.destination = Destination::ShapePropertyName;
                propertyName_.clear();
            }
            return true;
        case RtfKeyword::ShapePropertyValue:
            if (group.destination == Destination::Shape) {
                group.destination = Destination::ShapePropertyValue;
            }
            return true;
        case RtfKeyword::TextBox:
            if (group.destination == Destination::Shape) {
                group.destination = Destination::Text;
                beginPart(group.part == RtfPart::Body ? RtfPart::TextBox : group.part);
            }
            return true;
        case RtfKeyword::Object:
            if (inText) {
                keepGroup(Keep::IfNothingShown);
            }
            return true;
        default:
            return false;
    }
}

// The group holds a header or a text box: its paragraphs stand apart from the
// text around it and take its look.
void RtfParser::beginPart(RtfPart part) {
    endParagraphIfOpen();
    GroupState& group = state();
    group.part = part;
    group.beginsPart = true;
}

void RtfParser::defer(RtfPart part) {
    if (deferred_.size() < kMaxDeferredGroups) {
        deferred_.push_back({pos_, part, footnoteCount_});
    }
}

// Reads the footnotes, then the footers, each at the end of the text.
void RtfParser::replayDeferred() {
    replaying_ = true;
    for (const RtfPart part : {RtfPart::Footnote, RtfPart::Footer}) {
        for (const DeferredGroup& group : deferred_) {
            if (group.part != part) {
                continue;
            }
            stack_.resize(1);
            GroupState state;
            state.part = part;
            state.beginsPart = true;
            stack_.push_back(state);
            formatDirty_ = true;
            pos_ = group.position;
            finished_ = false;
            skippedDepth_ = 0;
            unicodeSkipRemaining_ = 0;
            starPending_ = false;
            replayedFootnote_ = group.footnoteNumber;
            parse();
            if (stack_.size() > 1) {  // the file ends inside the group
                flushText();
                endParagraphIfOpen();
            }
        }
    }
    stack_.resize(1);
    formatDirty_ = true;
}

void RtfParser::keepGroup(Keep keep) {
    GroupState& group = state();
    // Groups before the text are the document's settings, not its content;
    // and a group inside one that is kept whole goes back with it.
    if (group.insideKept || (!bodyStarted_ && group.part == RtfPart::Body)) {
        return;
    }
    group.keep = keep;
    group.insideKept = true;
    group.shownAtStart = shownCount_;
}

// A group the reader cannot show stays in the text as an invisible object
// that the writer turns back into the same bytes.
void RtfParser::insertKept(QByteArrayView raw) {
    flushText();
    QTextCharFormat format;
    format.setObjectType(kRtfKeptGroupObject);
    format.setProperty(kRtfKeptGroupProperty, raw.toByteArray());
    builder_.addText(QString(QChar::ObjectReplacementCharacter), format);
}

bool RtfParser::partWord(const Word& w) {
    switch (w.keyword) {
        case RtfKeyword::FootnoteMark: {
            // Footnotes are numbered in the order of their marks.
            const int number = replaying_ ? replayedFootnote_ : ++footnoteCount_;
            if (number > 0) {
                flushText();
                addToDocument(QString::number(number), charFormat());
            }
            return true;
        }
        case RtfKeyword::ListText:
            listTextSeen_ = true;
            return true;
        default:
            return false;
    }
}

}  // namespace rtf
