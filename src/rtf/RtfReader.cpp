// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/RtfReader.h"

#include <QFile>
#include <QTextDocument>
#include <algorithm>

#include "rtf/RtfParser.h"

namespace rtf {

// Parses the document group, then flushes pending text. Deferred footers and footnotes are
// replayed only after the gathered body is settled, so they follow it. Finish then puts in
// whatever the replay left open.
void RtfParser::run() {
    stack_.reserve(64);
    stack_.push_back(GroupState{});
    // The first group is the document itself: reading ends when it closes.
    pos_ = data_.indexOf('{') + 1;
    parse();
    flushText();
    if (!deferred_.empty()) {
        builder_.settle(blockFormat(), charFormat(), state().paragraph.inTable);
        replayDeferred();
    }
    builder_.finish(blockFormat(), charFormat(), state().paragraph.inTable);
    // What the pupil types in a new paragraph takes the file's default font.
    if (const auto font = fonts_.constFind(defaultFont_);
        font != fonts_.constEnd() && !font->name.isEmpty()) {
        QFont defaultFont = document_.defaultFont();
        defaultFont.setFamilies({font->name});
        // The size is the default CharState's 24 half-points, which is 12 points, not a size taken
        // from the file.
        defaultFont.setPointSizeF(CharState{}.halfPoints / 2.0);
        document_.setDefaultFont(defaultFont);
    }
}

// Plain text in the Text destination is read as whole runs. Any other byte goes through textByte
// one at a time: bytes in other destinations, in groups skipped past the depth limit, or covered
// by Unicode fallback.
void RtfParser::parse() {
    while (pos_ < data_.size() && !finished_) {
        const char c = data_[pos_++];
        switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                controlSequence();
                break;
            case '\r':
            case '\n':
            case '\0':
                break;
            default:
                if (skippedDepth_ == 0 && unicodeSkipRemaining_ == 0 &&
                    state().destination == Destination::Text) {
                    // Steps back so textRun starts at this byte.
                    --pos_;
                    textRun();
                } else {
                    textByte(c);
                }
        }
    }
}

void RtfParser::textRun() {
    // Plain text runs up to the next special character; in a double-byte code
    // page the byte after a lead byte is part of the character, never syntax.
    const qsizetype start = pos_;
    const int codePage = currentCodePage();
    if (isDoubleByteCodePage(codePage)) {
        // The first byte always counts, so the loop advances at least once.
        while (pos_ < data_.size() && (pos_ == start || !isSpecial(data_[pos_]))) {
            // A lead byte takes its trail byte with it, so a '\\' or brace right after a lead byte
            // is read as part of the character. A lead byte at the very end is taken alone.
            pos_ += isLeadByte(codePage, data_[pos_]) && pos_ + 1 < data_.size() ? 2 : 1;
        }
    } else {
        while (pos_ < data_.size() && (pos_ == start || !isSpecial(data_[pos_]))) {
            ++pos_;
        }
    }
    appendTextBytes(data_.sliced(start, pos_ - start));
}

void RtfParser::openGroup() {
    // Any pending Unicode fallback ends at a group boundary.
    unicodeSkipRemaining_ = 0;
    // Once the stack holds kMaxGroupDepth states, each further '{' is only counted, and its
    // content is not parsed until the matching '}'.
    if (skippedDepth_ > 0 || stack_.size() >= kMaxGroupDepth) {
        ++skippedDepth_;
        return;
    }
    flushText();
    starPending_ = false;
    // The new group starts from a copy of the enclosing state. beginsPart and keep are not
    // inherited, because they apply only to the group that set them.
    stack_.push_back(stack_.back());
    GroupState& group = stack_.back();
    group.beginsPart = false;
    group.keep = Keep::No;
    // pos_ has already passed the '{', so start points at it.
    group.start = pos_ - 1;
}

void RtfParser::closeGroup() {
    unicodeSkipRemaining_ = 0;
    // A '}' that closes a skipped group only lowers the count.
    if (skippedDepth_ > 0) {
        --skippedDepth_;
        return;
    }
    flushText();
    starPending_ = false;
    if (stack_.size() == 1) {
        finished_ = true;  // the document's own group ends the reading
        return;
    }
    const Destination destination = state().destination;
    // Closing the font entry's group, or any group outside it, commits the pending entry.
    if (destination == Destination::FontTable && stack_.size() <= fontDepth_) {
        commitFont();  // the group of the entry ends, even without its ';'
    } else if (destination == Destination::Picture && stack_.size() == picture_.depth) {
        finishPicture();
    }
    // A part's last paragraph ends while the part's state is still on the stack, so that paragraph
    // keeps the part's formatting.
    if (state().beginsPart) {
        endParagraphIfOpen();
    }
    const GroupState closed = std::move(stack_.back());
    stack_.pop_back();
    // Formatting reverts to the enclosing group's, so the cached character format must be rebuilt.
    formatDirty_ = true;
    groupClosed(closed);
    // While a deferred group is replayed, returning to the document group ends the replay.
    if (replaying_ && stack_.size() == 1) {
        finished_ = true;  // the replayed group is read
    }
}

// What a group leaves behind once its state is gone.
void RtfParser::groupClosed(const GroupState& closed) {
    // The instruction is finished only when its outermost instruction group closes; nested groups
    // keep adding to it.
    if (closed.destination == Destination::FieldInstruction &&
        state().destination != Destination::FieldInstruction) {
        finishFieldInstruction();
    }
    // Under IfNothingShown the group is kept only when shownCount_ did not change while it was
    // open.
    const bool kept = closed.keep == Keep::Always ||
                      (closed.keep == Keep::IfNothingShown && shownCount_ == closed.shownAtStart);
    // raw spans from the group's '{' through its '}'.
    const QByteArrayView raw = data_.sliced(closed.start, pos_ - closed.start);
    // Kept groups are inserted only into text. A group kept Always that holds only control words
    // is dropped as formatting rather than content.
    if (kept && state().destination == Destination::Text &&
        (closed.keep == Keep::IfNothingShown || holdsContent(raw))) {
        insertKept(raw);
    }
}

void RtfParser::controlSequence() {
    if (pos_ >= data_.size()) {
        return;
    }
    // A non-letter after '\\' is a control symbol of exactly one character.
    if (!isLetter(data_[pos_])) {
        controlSymbol(data_[pos_++]);
        return;
    }
    const qsizetype start = pos_;
    while (pos_ < data_.size() && isLetter(data_[pos_])) {
        ++pos_;
    }
    const size_t length = size_t(pos_ - start);
    bool negative = false;
    // A '-' counts as a sign only when a digit follows it; otherwise it is left for the next byte.
    if (pos_ + 1 < data_.size() && data_[pos_] == '-' && isDigit(data_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    bool hasParameter = false;
    qint64 value = 0;
    while (pos_ < data_.size() && isDigit(data_[pos_])) {
        hasParameter = true;
        // Capping at 2^40 stops endless digits from overflowing the sum; the clamp below then
        // brings the value into int range.
        value = std::min<qint64>(value * 10 + (data_[pos_] - '0'), qint64(1) << 40);
        ++pos_;
    }
    // One space after a word ends it and is consumed; any further spaces are text.
    if (pos_ < data_.size() && data_[pos_] == ' ') {
        ++pos_;
    }
    value = std::clamp<qint64>(negative ? -value : value, INT32_MIN, INT32_MAX);
    // A word longer than any real one is skipped like an unknown word.
    const std::string_view word = length <= kMaxControlWordLength
                                      ? std::string_view(data_.data() + start, length)
                                      : std::string_view();
    controlWord(word, hasParameter, int(value));
}

void RtfParser::controlWord(std::string_view word, bool hasParameter, int parameter) {
    const RtfKeyword keyword = rtfKeyword(word);
    // The data of \\bin is skipped even inside skipped groups, so braces within its bytes never
    // change the depth count. A missing or negative count skips nothing.
    if (keyword == RtfKeyword::Bin) {
        skipBinary(hasParameter ? std::max(parameter, 0) : 0);
        return;
    }
    if (skippedDepth_ > 0) {
        return;
    }
    if (unicodeSkipRemaining_ > 0) {
        --unicodeSkipRemaining_;  // a control word counts as one fallback character
        return;
    }
    // The star applies only to the first word after "\\*" and is cleared whatever that word is.
    const bool starred = std::exchange(starPending_, false);
    // Inside a Skip destination every word is ignored, including words that would start a
    // destination.
    if (state().destination == Destination::Skip || enterDestination(keyword, word, starred)) {
        return;
    }
    // Pending bytes are flushed first, so the word acts only on what follows it.
    flushBytes();
    const Word w{keyword, hasParameter, parameter};
    switch (state().destination) {
        case Destination::FontTable:
            fontTableWord(w);
            return;
        case Destination::ColorTable:
            colorTableWord(w);
            return;
        case Destination::Picture:
            pictureWord(w);
            return;
        case Destination::ListTable:
            listTableWord(w);
            return;
        case Destination::ListOverrideTable:
            listOverrideWord(w);
            return;
        case Destination::FieldInstruction:
        case Destination::LevelText:
            if (keyword == RtfKeyword::U || keyword == RtfKeyword::Uc) {
                documentWord(w);  // Unicode characters are part of these texts
            }
            return;
        case Destination::Shape:
        case Destination::ShapePropertyName:
        case Destination::ShapePropertyValue:
            return;
        default:
            break;
    }
    // Each kind of word is handled by one of these; the others let it pass.
    for (const auto handler :
         {&RtfParser::documentWord, &RtfParser::characterWord, &RtfParser::paragraphWord,
          &RtfParser::specialCharacterWord, &RtfParser::tableWord, &RtfParser::partWord}) {
        if ((this->*handler)(w)) {
            return;
        }
    }
}

bool RtfParser::enterDestination(RtfKeyword keyword, std::string_view word, bool starred) {
    GroupState& group = state();
    // Destinations belong to groups: in the document's own group (a damaged
    // file) they would swallow the rest of the text.
    const bool inDocumentGroup = stack_.size() == 1;
    if (inDocumentGroup &&
        (starred || keyword == RtfKeyword::FontTable || keyword == RtfKeyword::ColorTable ||
         keyword == RtfKeyword::SkipDestination || keyword == RtfKeyword::Pict ||
         isPartOrShape(keyword))) {
        return true;
    }
    if (enterPartOrShape(keyword)) {
        return true;
    }
    // A starred \\shppict or \\pict falls through, so its picture is still read.
    if (starred && word != "shppict" && keyword != RtfKeyword::Pict) {
        // An optional destination the reader does not know: skip the whole
        // group, and write it back as it was if it stands in the text.
        flushText();
        const bool inText = group.destination == Destination::Text;
        group.destination = Destination::Skip;
        // SkipDestination is skipped without being written back.
        if (inText && keyword != RtfKeyword::SkipDestination) {
            keepGroup(Keep::Always);
        }
        return true;
    }
    switch (keyword) {
        case RtfKeyword::FontTable:
            flushBytes();
            group.destination = Destination::FontTable;
            return true;
        case RtfKeyword::ColorTable:
            flushBytes();
            group.destination = Destination::ColorTable;
            return true;
        case RtfKeyword::SkipDestination:
            flushText();
            group.destination = Destination::Skip;
            return true;
        case RtfKeyword::Pict:
            flushText();
            // In a shape, only the shape's own picture (its "pib" property) is shown.
            if (group.destination == Destination::Picture ||
                group.destination == Destination::Shape ||
                (group.destination == Destination::ShapePropertyValue && propertyName_ != "pib")) {
                group.destination = Destination::Skip;
                return true;
            }
            group.destination = Destination::Picture;
            picture_ = PictureState{};
            // The recorded depth lets closeGroup finish the picture only when this group closes.
            picture_.depth = stack_.size();
            return true;
        default:
            return false;
    }
}

void RtfParser::controlSymbol(char symbol) {
    if (symbol == '\'') {
        // The two bytes after \\' are its hex digits. With fewer than two bytes left, reading
        // jumps to the end.
        if (pos_ + 1 < data_.size()) {
            const char high = data_[pos_], low = data_[pos_ + 1];
            pos_ += 2;
            hexByte(high, low);
        } else {
            pos_ = data_.size();
        }
        return;
    }
    // The hex escape is handled before this check, so its two digits are consumed even in skipped
    // groups.
    if (skippedDepth_ > 0 || state().destination == Destination::Skip) {
        return;
    }
    if (unicodeSkipRemaining_ > 0) {
        --unicodeSkipRemaining_;
        return;
    }
    switch (symbol) {
        case '\\':
        case '{':
        case '}':
            // An escaped brace or backslash is a literal character.
            textByte(symbol);
            break;
        case '~':
            emitChar(u'\u00A0');
            break;
        case '-':
            emitChar(u'\u00AD');
            break;
        case '_':
            emitChar(u'\u2011');
            break;
        case '*':
            // The star marks the next control word as optional.
            starPending_ = true;
            break;
        // A backslash before a line break ends the paragraph.
        case '\r':
        case '\n':
            flushBytes();
            endParagraph();
            break;
        default:
            break;
    }
}

void RtfParser::hexByte(char high, char low) {
    const int h = hexValue(high), l = hexValue(low);
    // An escape with a non-hex digit is dropped; its two bytes are still consumed.
    if (skippedDepth_ > 0 || h < 0 || l < 0) {
        return;
    }
    if (unicodeSkipRemaining_ > 0) {
        --unicodeSkipRemaining_;
        return;
    }
    const char byte = char(h * 16 + l);
    switch (state().destination) {
        case Destination::Text:
            appendTextBytes(QByteArrayView(&byte, 1));
            // A lead byte written in hex may be followed by its trail byte as it is.
            if (const int codePage = currentCodePage(); isLeadByte(codePage, byte) &&
                                                        pos_ < data_.size() &&
                                                        !data_.sliced(pos_).startsWith("\\'")) {
                appendTextBytes(data_.sliced(pos_++, 1));
            }
            break;
        case Destination::FontTable:
            fontName_.append(byte);
            break;
        case Destination::FieldInstruction:
        case Destination::ShapePropertyName:
        case Destination::LevelText:
            textByte(byte);
            break;
        default:
            break;
    }
}

void RtfParser::textByte(char byte) {
    if (skippedDepth_ > 0) {
        return;
    }
    if (unicodeSkipRemaining_ > 0) {
        --unicodeSkipRemaining_;
        return;
    }
    switch (state().destination) {
        case Destination::Text:
            appendTextBytes(QByteArrayView(&byte, 1));
            break;
        case Destination::FontTable:
            if (byte == ';') {
                commitFont();
            } else {
                fontName_.append(byte);
            }
            break;
        case Destination::ColorTable:
            if (byte == ';') {
                commitColor();
            }
            break;
        case Destination::Picture:
            pictureHexDigit(byte);
            break;
        case Destination::FieldInstruction:
            // Field instructions and property names stop growing at kMaxInstructionLength bytes;
            // the rest is dropped.
            if (fieldInstruction_.size() < kMaxInstructionLength) {
                fieldInstruction_.append(byte);
            }
            break;
        case Destination::ShapePropertyName:
            if (propertyName_.size() < kMaxInstructionLength) {
                propertyName_.append(byte);
            }
            break;
        case Destination::LevelText:
            // Each byte becomes the character of the same value, 0 to 255, without going through a
            // code page.
            appendLevelText(QChar(uchar(byte)));
            break;
        default:
            break;
    }
}

}  // namespace rtf

using rtf::kMaxFileSize;
using rtf::RtfParser;

// Skips the three-byte mark tested here and any spaces, tabs or line breaks, then requires
// "{\\rtf".
bool looksLikeRtf(QByteArrayView data) {
    qsizetype i = 0;
    if (data.startsWith("\xEF\xBB\xBF")) {
        i = 3;
    }
    while (i < data.size() &&
           (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n')) {
        ++i;
    }
    return data.sliced(i).startsWith("{\\rtf");
}

bool readRtf(QByteArrayView data, QTextDocument& document) {
    if (!looksLikeRtf(data)) {
        return false;
    }
    // Undo is off while reading, so the import is not recorded as undoable edits; the caller's
    // setting is restored afterwards.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    // The document is cleared only after the data passes the check, so input that is not RTF
    // leaves it untouched.
    document.clear();
    RtfParser(data, document).run();
    document.setUndoRedoEnabled(undo);
    return true;
}

RtfReadStatus readRtfFile(const QString& path, QTextDocument& document) {
    QFile file(path);
    // Files larger than kMaxFileSize are refused before any byte is read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) {
        return RtfReadStatus::CannotOpen;
    }
    // At most kMaxFileSize bytes are read, even if the file's size changed after the check.
    const QByteArray data = file.read(kMaxFileSize);
    file.close();
    // A read error is reported as CannotOpen, the same as a failed open.
    if (file.error() != QFileDevice::NoError) {
        return RtfReadStatus::CannotOpen;
    }
    // Data that was read but does not start like RTF gives NotRichText.
    return readRtf(data, document) ? RtfReadStatus::Ok : RtfReadStatus::NotRichText;
}
