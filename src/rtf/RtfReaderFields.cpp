// SPDX-License-Identifier: GPL-3.0-or-later
// The rich-text reader: fields, of which SYMBOL fields give a character.
#include "rtf/RtfParser.h"

#include "rtf/RtfSymbols.h"

namespace rtf {

// A field's instruction is read for the SYMBOL fields; its result is shown
// unless the instruction gave the character already.
bool RtfParser::enterField(RtfKeyword keyword) {
    GroupState& group = state();
    const bool inText = group.destination == Destination::Text;
    switch (keyword) {
        case RtfKeyword::FieldInstruction:
            flushText();
            group.destination = inText ? Destination::FieldInstruction : Destination::Skip;
            fieldInstruction_.clear();
            return true;
        case RtfKeyword::FieldResult:
            if (group.fieldResultShown) {
                group.destination = Destination::Skip;
            }
            return true;
        default:
            return false;
    }
}

// A SYMBOL field gives its character here, and its result is not read.
void RtfParser::finishFieldInstruction() {
    const QString instruction = decoder(ansiCodePage_).decode(fieldInstruction_);
    fieldInstruction_.clear();
    const std::optional<SymbolField> field = parseSymbolField(instruction);
    if (!field || state().destination != Destination::Text || chars().hidden) {
        return;
    }
    state().fieldResultShown = true;
    QTextCharFormat format = charFormat();
    if (!field->font.isEmpty()) {
        format.setFontFamilies(QStringList{field->font});
    }
    addToDocument(QString(QChar(field->character)), format);
}

}  // namespace rtf
