// SPDX-License-Identifier: GPL-3.0-or-later
// The rich-text reader: the words of the text (characters, paragraphs, special
// characters, tables) and the text's way into the document.
#include "rtf/RtfParser.h"

#include <QColor>
#include <QTextDocument>
#include <algorithm>

namespace rtf {

namespace {

// Grey behind headers and footers, pale blue behind the text of text boxes.
const QColor kHeaderFooterBackground(0xEE, 0xEE, 0xEE);
const QColor kTextBoxBackground(0xE8, 0xF0, 0xFA);

// Only the dotted, dashed, dash-dot, dash-dot-dot and wave keywords reach this from characterWord,
// so the default case is not hit from there.
QTextCharFormat::UnderlineStyle underlineStyle(RtfKeyword keyword) {
    switch (keyword) {
        case RtfKeyword::UnderlineDotted:
            return QTextCharFormat::DotLine;
        case RtfKeyword::UnderlineDash:
            return QTextCharFormat::DashUnderline;
        case RtfKeyword::UnderlineDashDot:
            return QTextCharFormat::DashDotLine;
        case RtfKeyword::UnderlineDashDotDot:
            return QTextCharFormat::DashDotDotLine;
        case RtfKeyword::UnderlineWave:
            return QTextCharFormat::WaveUnderline;
        default:
            return QTextCharFormat::SingleUnderline;
    }
}

}  // namespace

bool RtfParser::documentWord(const Word& w) {
    const int p = w.parameter;
    switch (w.keyword) {
        // Header words set the code page used for bytes whose font has no code page of its own;
        // \ansi resets it to kDefaultCodePage.
        case RtfKeyword::Ansi:
            ansiCodePage_ = kDefaultCodePage;
            return true;
        case RtfKeyword::Mac:
            ansiCodePage_ = 10000;
            return true;
        case RtfKeyword::Pc:
            ansiCodePage_ = 437;
            return true;
        case RtfKeyword::Pca:
            ansiCodePage_ = 850;
            return true;
        case RtfKeyword::AnsiCpg:
            // \ansicpg with no parameter, 0 or a negative value falls back to kDefaultCodePage.
            ansiCodePage_ = p > 0 ? p : kDefaultCodePage;
            return true;
        case RtfKeyword::Deff:
            defaultFont_ = p;
            formatDirty_ = true;
            return true;
        case RtfKeyword::Uc:
            // The skip count is kept in the group's state and clamped to 0 to 16.
            state().unicodeSkip = std::clamp(p, 0, 16);
            return true;
        case RtfKeyword::U:
            if (w.hasParameter) {
                emitChar(p < -32768 || p > 65535 ? char16_t(QChar::ReplacementCharacter)
                                                 : char16_t(p < 0 ? p + 65536 : p));
                // The next unicodeSkip characters are the fallback text for readers without
                // Unicode and are passed over.
                unicodeSkipRemaining_ = state().unicodeSkip;
            }
            return true;
        default:
            return false;
    }
}

bool RtfParser::characterWord(const Word& w) {
    const int p = w.parameter;
    const bool on = w.on();
    // Every change of format ends the run of text written in the previous one.
    auto change = [this]() -> CharState& {
        // Text gathered so far is written in the old format first; the reference returned is the
        // character state each case edits.
        flushText();
        return charsForChange();
    };
    switch (w.keyword) {
        case RtfKeyword::Plain:
            // \plain puts every character property back to CharState's defaults, the font
            // included.
            change() = CharState{};
            return true;
        case RtfKeyword::Bold:
            change().bold = on;
            return true;
        case RtfKeyword::Italic:
            change().italic = on;
            return true;
        case RtfKeyword::Strike:
            change().strike = on;
            return true;
        case RtfKeyword::Hidden:
            change().hidden = on;
            return true;
        case RtfKeyword::Underline:
            change().underline =
                on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline;
            return true;
        case RtfKeyword::UnderlineNone:
            change().underline = QTextCharFormat::NoUnderline;
            return true;
        case RtfKeyword::UnderlineDotted:
        case RtfKeyword::UnderlineDash:
        case RtfKeyword::UnderlineDashDot:
        case RtfKeyword::UnderlineDashDotDot:
        case RtfKeyword::UnderlineWave:
            change().underline = on ? underlineStyle(w.keyword) : QTextCharFormat::NoUnderline;
            return true;
        case RtfKeyword::Super:
            change().verticalAlignment =
                on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal;
            return true;
        case RtfKeyword::Sub:
            change().verticalAlignment =
                on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal;
            return true;
        case RtfKeyword::NoSuperSub:
            change().verticalAlignment = QTextCharFormat::AlignNormal;
            return true;
        case RtfKeyword::Font:
            change().font = p;
            return true;
        case RtfKeyword::FontSize:
            // \fs with no number gives 24 half-points, 12 points; other values are clamped to 2 to
            // 3276 half-points, 1 to 1638 points.
            change().halfPoints = w.hasParameter ? std::clamp(p, 2, 3276) : 24;
            return true;
        case RtfKeyword::ForeColor:
            change().foreColor = p;
            return true;
        case RtfKeyword::BackColor:
            change().backColor = p;
            return true;
        default:
            return false;
    }
}

// Paragraph words need no flush: the block format is read from this state only when the paragraph
// ends, so the last values before \par hold for the whole paragraph.
bool RtfParser::paragraphWord(const Word& w) {
    ParagraphState& para = state().paragraph;
    const int p = w.parameter;
    switch (w.keyword) {
        case RtfKeyword::Pard:
            // \pard puts every paragraph property back to ParagraphState's defaults.
            para = ParagraphState{};
            return true;
        case RtfKeyword::AlignLeft:
            para.alignment = Qt::AlignLeft;
            return true;
        case RtfKeyword::AlignRight:
            para.alignment = Qt::AlignRight;
            return true;
        case RtfKeyword::AlignCenter:
            para.alignment = Qt::AlignHCenter;
            return true;
        case RtfKeyword::AlignJustify:
            para.alignment = Qt::AlignJustify;
            return true;
        case RtfKeyword::LeftIndent:
            para.leftIndent = p;
            return true;
        case RtfKeyword::RightIndent:
            para.rightIndent = p;
            return true;
        case RtfKeyword::FirstIndent:
            para.firstIndent = p;
            return true;
        case RtfKeyword::SpaceBefore:
            para.spaceBefore = p;
            return true;
        case RtfKeyword::SpaceAfter:
            para.spaceAfter = p;
            return true;
        case RtfKeyword::LineSpacing:
            // \sl with no number, or \sl0, leaves the line spacing unset.
            para.lineSpacing = w.hasParameter ? p : 0;
            return true;
        case RtfKeyword::LineMultiple:
            para.lineMultiple = w.on();
            return true;
        case RtfKeyword::InTable:
            para.inTable = true;
            return true;
        case RtfKeyword::TableLevel:
            // \itap0 leaves the table; any nesting level above 0 counts as inside one.
            para.inTable = p > 0;
            return true;
        case RtfKeyword::PageBreakBefore:
            para.pageBreakBefore = w.on();
            return true;
        case RtfKeyword::ParagraphBox:
            para.boxed = true;
            return true;
        case RtfKeyword::ListNumber:
            para.listNumber = p;
            return true;
        case RtfKeyword::ListLevelNumber:
            para.listLevel = p;
            return true;
        default:
            return false;
    }
}

bool RtfParser::specialCharacterWord(const Word& w) {
    char16_t c = 0;
    switch (w.keyword) {
        case RtfKeyword::Par:
            endParagraph();
            return true;
        case RtfKeyword::Page:
            endParagraph();
            // Set after the paragraph ends, so the break goes before the next paragraph that ends,
            // not this one.
            pageBreakPending_ = true;
            return true;
        case RtfKeyword::Line:
            c = QChar::LineSeparator;
            break;
        case RtfKeyword::Tab:
        case RtfKeyword::NestCell:
            // A nested cell end becomes a tab, so the cells of a nested table turn into
            // tab-separated text.
            c = u'\t';
            break;
        case RtfKeyword::Emdash:
            c = u'\u2014';
            break;
        case RtfKeyword::Endash:
            c = u'\u2013';
            break;
        case RtfKeyword::Bullet:
            c = u'\u2022';
            break;
        case RtfKeyword::LQuote:
            c = u'\u2018';
            break;
        case RtfKeyword::RQuote:
            c = u'\u2019';
            break;
        case RtfKeyword::LDblQuote:
            c = u'\u201C';
            break;
        case RtfKeyword::RDblQuote:
            c = u'\u201D';
            break;
        case RtfKeyword::EmSpace:
            c = u'\u2003';
            break;
        case RtfKeyword::EnSpace:
            c = u'\u2002';
            break;
        case RtfKeyword::QmSpace:
            c = u'\u2005';
            break;
        case RtfKeyword::Zwj:
            c = u'\u200D';
            break;
        case RtfKeyword::Zwnj:
            c = u'\u200C';
            break;
        default:
            return false;
    }
    // emitChar drops the character outside text or in hidden text.
    emitChar(c);
    return true;
}

bool RtfParser::tableWord(const Word& w) {
    switch (w.keyword) {
        case RtfKeyword::Cell:
            // The cell's paragraph takes the current block and character formats; clearing the
            // flags lets the next cell begin with its own list label.
            flushText();
            builder_.endCell(blockFormat(), charFormat());
            paragraphHasContent_ = listTextSeen_ = false;
            return true;
        case RtfKeyword::Row:
            flushText();
            builder_.endRow(row_);
            return true;
        case RtfKeyword::TRowD:
            // A fresh definition for each \trowd; the row words after it fill this one.
            row_ = std::make_shared<RtfDocumentBuilder::RowDefinition>();
            return true;
        case RtfKeyword::CellX:
            // Cell edges past the column limit are dropped.
            if (row_->rightEdges.size() <= size_t(RtfDocumentBuilder::kMaxColumns)) {
                rowForChange().rightEdges.push_back(w.parameter);
            }
            return true;
        case RtfKeyword::TrGaph:
            rowForChange().gapTwips = w.parameter;
            return true;
        case RtfKeyword::TrLeft:
            rowForChange().leftTwips = w.parameter;
            return true;
        case RtfKeyword::TrAlignLeft:
            rowForChange().alignment = Qt::AlignLeft;
            return true;
        case RtfKeyword::TrAlignCenter:
            rowForChange().alignment = Qt::AlignHCenter;
            return true;
        case RtfKeyword::TrAlignRight:
            rowForChange().alignment = Qt::AlignRight;
            return true;
        case RtfKeyword::Border:
            rowForChange().borders = true;
            return true;
        default:
            return false;
    }
}

void RtfParser::addToDocument(const QString& text, const QTextCharFormat& format) {
    if (text.isEmpty()) {
        return;
    }
    // The first text of a paragraph brings its list label, followed by a tab, in the current
    // character format.
    if (!paragraphHasContent_) {
        paragraphHasContent_ = true;
        const QString label = listLabel();
        if (!label.isEmpty()) {
            builder_.addText(label + u'\t', charFormat());
        }
    }
    // shownCount_ lets keepGroup tell whether a kept group showed anything; the first main-text
    // content sets bodyStarted_, after which groups in the main text are kept.
    ++shownCount_;
    if (state().part == RtfPart::Body) {
        bodyStarted_ = true;
    }
    builder_.addText(text, format);
}

void RtfParser::appendTextBytes(QByteArrayView bytes) {
    if (chars().hidden) {
        return;
    }
    const int codePage = currentCodePage();
    // Bytes pile up for one decoding call; when the code page changes within a run, the bytes so
    // far are decoded with their own code page first, as when a 1251 font is followed by a 1252
    // font.
    if (!pendingBytes_.isEmpty() && codePage != pendingCodePage_) {
        flushBytes();
    }
    pendingCodePage_ = codePage;
    pendingBytes_.append(bytes);
}

void RtfParser::emitChar(char16_t c) {
    if (state().destination == Destination::LevelText) {
        appendLevelText(QChar(c));
        return;
    }
    if (state().destination != Destination::Text || chars().hidden) {
        return;
    }
    // Bytes gathered earlier are decoded first, so they keep their place before this character.
    flushBytes();
    pendingText_.append(QChar(c));
}

void RtfParser::flushBytes() {
    if (pendingBytes_.isEmpty()) {
        return;
    }
    // Decoded with the code page the bytes were read under, not the current one.
    pendingText_ += decoder(pendingCodePage_).decode(pendingBytes_);
    pendingBytes_.clear();
}

void RtfParser::flushText() {
    flushBytes();
    if (pendingText_.isEmpty()) {
        return;
    }
    // Keep only what a paragraph may hold: characters that QTextDocument treats
    // as structure, control characters and unpaired surrogates are dropped.
    QString text;
    text.reserve(pendingText_.size());
    const qsizetype n = pendingText_.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pendingText_[i];
        // A surrogate pair is kept whole; a lone half becomes U+FFFD, so the output holds no
        // unpaired surrogate.
        if (c.isHighSurrogate() && i + 1 < n && pendingText_[i + 1].isLowSurrogate()) {
            text += c;
            text += pendingText_[++i];
        } else if (c.isSurrogate()) {
            text += QChar::ReplacementCharacter;
        } else if (c == u'\t' || c == QChar::LineSeparator) {
            text += c;
        } else if (c == QChar::ParagraphSeparator) {
            // U+2029 would split the block, so it becomes a line break within the paragraph.
            text += QChar::LineSeparator;
        } else if (c.unicode() >= 0x20 && c != QChar::ObjectReplacementCharacter &&
                   c.unicode() != 0xFDD0 && c.unicode() != 0xFDD1 &&
                   !(c.unicode() >= 0x7F && c.unicode() < 0xA0)) {
            // Dropped here: C0 controls other than tab (U+000B among them), U+007F to U+009F,
            // U+FFFC, which the document uses for pictures and kept groups, and U+FDD0 and U+FDD1.
            text += c;
        }
    }
    pendingText_.clear();
    addToDocument(text, charFormat());
}

void RtfParser::endParagraph() {
    flushText();
    const bool hadContent = std::exchange(paragraphHasContent_, false);
    listTextSeen_ = false;
    // Word processors end headers and footers with empty paragraphs that would
    // only add grey lines.
    const RtfPart part = state().part;
    // An empty header or footer paragraph is dropped only when the builder has nothing open
    // either, so one holding only a kept group still ends.
    if (!hadContent && (part == RtfPart::Header || part == RtfPart::Footer) &&
        !builder_.hasOpenParagraph()) {
        return;
    }
    QTextBlockFormat block = blockFormat();
    // A pending \page applies once, to this paragraph, and is then cleared.
    if (std::exchange(pageBreakPending_, false)) {
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    }
    builder_.endParagraph(block, charFormat(), state().paragraph.inTable);
}

// beginPart calls this, so the paragraph of the text before a part closes with its own look rather
// than the part's.
void RtfParser::endParagraphIfOpen() {
    flushText();
    if (paragraphHasContent_ || builder_.hasOpenParagraph()) {
        endParagraph();
    }
}

const QTextCharFormat& RtfParser::charFormat() {
    // The format is rebuilt only when formatDirty_ is set; whatever changes the character state,
    // the fonts, the colours or \deff must set it, or text keeps the old format. The reference
    // stays valid until the next rebuild.
    if (!formatDirty_) {
        return format_;
    }
    formatDirty_ = false;
    const CharState& c = chars();
    QTextCharFormat f;
    const auto font = fonts_.constFind(c.font < 0 ? defaultFont_ : c.font);
    if (font != fonts_.constEnd() && !font->name.isEmpty()) {
        f.setFontFamilies(QStringList{font->name});
    }
    // Half-points become points: \fs24 gives 12.
    f.setFontPointSize(c.halfPoints / 2.0);
    if (c.bold)
        f.setFontWeight(QFont::Bold);
    if (c.italic)
        f.setFontItalic(true);
    if (c.strike)
        f.setFontStrikeOut(true);
    if (c.underline != QTextCharFormat::NoUnderline)
        f.setUnderlineStyle(c.underline);
    if (c.verticalAlignment != QTextCharFormat::AlignNormal) {
        f.setVerticalAlignment(c.verticalAlignment);
    }
    // Colour 0 and automatic entries leave the colour unset, so the text takes the default; an
    // index past the table is ignored.
    if (c.foreColor > 0 && size_t(c.foreColor) < colors_.size() && colors_[c.foreColor].isValid()) {
        f.setForeground(colors_[c.foreColor]);
    }
    if (c.backColor > 0 && size_t(c.backColor) < colors_.size() && colors_[c.backColor].isValid()) {
        f.setBackground(colors_[c.backColor]);
    }
    format_ = f;
    return format_;
}

QTextBlockFormat RtfParser::blockFormat() {
    const ParagraphState& p = state().paragraph;
    // Twips are clamped to plus or minus 31680 before becoming pixels, keeping huge values from a
    // damaged file in range.
    auto pixels = [](int twips) { return std::clamp(twips, -31680, 31680) / kTwipsPerPixel; };
    QTextBlockFormat f;
    f.setAlignment(p.alignment);
    if (p.leftIndent != 0)
        f.setLeftMargin(pixels(p.leftIndent));
    if (p.rightIndent != 0)
        f.setRightMargin(pixels(p.rightIndent));
    if (p.firstIndent != 0)
        f.setTextIndent(pixels(p.firstIndent));
    if (p.spaceBefore > 0)
        f.setTopMargin(pixels(p.spaceBefore));
    if (p.spaceAfter > 0)
        f.setBottomMargin(pixels(p.spaceAfter));
    if (p.lineSpacing != 0) {
        // With \slmult1 the spacing is in 240ths of a line: 240 gives 100 percent, 360 gives 150,
        // and anything above 2400 stops at 1000 percent.
        if (p.lineMultiple && p.lineSpacing > 0) {
            f.setLineHeight(std::min(p.lineSpacing, 2400) * 100.0 / 240,
                            QTextBlockFormat::ProportionalHeight);
        } else if (p.lineSpacing > 0) {
            // Without \slmult a positive value is a minimum line height and a negative one an
            // exact height of its size, so \sl-360 fixes lines at 360 twips.
            f.setLineHeight(pixels(p.lineSpacing), QTextBlockFormat::MinimumHeight);
        } else {
            f.setLineHeight(pixels(-p.lineSpacing), QTextBlockFormat::FixedHeight);
        }
    }
    if (p.pageBreakBefore) {
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    }
    RtfPart part = state().part;
    // A boxed paragraph of the main text is marked and coloured like a text box.
    if (part == RtfPart::Body && p.boxed) {
        part = RtfPart::TextBox;
    }
    if (part != RtfPart::Body) {
        // Main-text paragraphs carry no part property, so its absence means Body.
        f.setProperty(kRtfPartProperty, int(part));
    }
    if (part == RtfPart::Header || part == RtfPart::Footer) {
        f.setBackground(kHeaderFooterBackground);
    } else if (part == RtfPart::TextBox) {
        f.setBackground(kTextBoxBackground);
    }
    return f;
}

}  // namespace rtf
