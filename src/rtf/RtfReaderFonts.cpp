// SPDX-License-Identifier: GPL-3.0-or-later
// The rich-text reader: the font and colour tables, and the code pages the
// text's bytes are decoded with.
#include "rtf/RtfParser.h"

#include <algorithm>

namespace rtf {

namespace {

// Turns a code page number into a codec name for QStringDecoder; numbers not listed become
// "windows-" plus the number, so 1251 gives "windows-1251" and 949 gives "windows-949".
QByteArray codePageName(int codePage) {
    switch (codePage) {
        case 437:
            return "IBM437";
        case 850:
            return "IBM850";
        case 932:
            return "cp932";
        case 936:
            return "GBK";
        case 950:
            return "Big5";
        case 10000:
            return "macintosh";
        case 65001:
            return "UTF-8";
        default:
            return "windows-" + QByteArray::number(codePage);
    }
}

}  // namespace

// The code page of the text written with a font of the given character set.
int codePageForCharset(int charset, int ansiCodePage) {
    // A charset not listed yields ansiCodePage; commitFont passes 0 there, so such a font keeps
    // code page 0 and its text is decoded with the document's code page. Charset 204, for example,
    // gives 1251.
    switch (charset) {
        case 77:
            return 10000;
        case 128:
            return 932;
        case 129:
            return 949;
        case 134:
            return 936;
        case 136:
            return 950;
        case 161:
            return 1253;
        case 162:
            return 1254;
        case 163:
            return 1258;
        case 177:
            return 1255;
        case 178:
            return 1256;
        case 186:
            return 1257;
        case 204:
            return 1251;
        case 222:
            return 874;
        case 238:
            return 1250;
        case 254:
            return 437;
        case 255:
            return 850;
        default:
            return ansiCodePage;
    }
}

bool isDoubleByteCodePage(int codePage) {
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

// A byte that starts a two-byte character; the next byte belongs to it
// whatever it is, '{', '}' and '\\' included.
bool isLeadByte(int codePage, char c) {
    // Code page 932 has two lead ranges, 0x81 to 0x9F and 0xE0 to 0xFC; the other double-byte
    // pages take 0x81 to 0xFE, and single-byte pages have none, so 0xA0 leads in 936 but not in
    // 932.
    const auto b = uchar(c);
    if (codePage == 932) {
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    }
    return isDoubleByteCodePage(codePage) && b >= 0x81 && b <= 0xFE;
}

void RtfParser::fontTableWord(const Word& w) {
    switch (w.keyword) {
        case RtfKeyword::Font:
            // Each \f starts a new entry, so the one gathered so far is stored first; fontDepth_
            // keeps the group depth at which this entry began.
            commitFont();
            fontIndex_ = w.parameter;
            fontDepth_ = stack_.size();
            break;
        case RtfKeyword::FCharset:
            fontCharset_ = w.parameter;
            break;
        case RtfKeyword::Cpg:
            fontCodePage_ = w.parameter;
            break;
        default:
            break;
    }
}

void RtfParser::colorTableWord(const Word& w) {
    // Components outside 0 to 255 are clamped, so \red300 gives 255 and \green-5 gives 0.
    const int component = std::clamp(w.parameter, 0, 255);
    switch (w.keyword) {
        case RtfKeyword::Red:
            red_ = component;
            break;
        case RtfKeyword::Green:
            green_ = component;
            break;
        case RtfKeyword::Blue:
            blue_ = component;
            break;
        default:
            break;
    }
}

void RtfParser::commitFont() {
    if (fontIndex_ >= 0) {
        // An explicit \cpg wins over the charset; 0 means the font has no code page of its own,
        // and its name is then decoded with the document's.
        const int codePage = fontCodePage_ > 0   ? fontCodePage_
                             : fontCharset_ >= 0 ? codePageForCharset(fontCharset_, 0)
                                                 : 0;
        FontEntry entry;
        entry.codePage = codePage;
        entry.name =
            QString(decoder(codePage ? codePage : ansiCodePage_).decode(fontName_)).trimmed();
        fonts_.insert(fontIndex_, entry);
        formatDirty_ = true;
    }
    // Reset whether or not an entry was stored, so the next entry starts from nothing and a call
    // with no pending \f only clears.
    fontIndex_ = -1;
    fontCharset_ = -1;
    fontCodePage_ = 0;
    fontName_.clear();
}

void RtfParser::commitColor() {
    // No component at all gives an invalid QColor, which charFormat never applies; a missing
    // component among given ones counts as 0, so \red255 alone gives (255, 0, 0).
    if (red_ < 0 && green_ < 0 && blue_ < 0) {
        colors_.push_back(QColor());  // "automatic"
    } else {
        colors_.push_back(QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
    }
    red_ = green_ = blue_ = -1;
    formatDirty_ = true;
}

int RtfParser::currentCodePage() const {
    // A font of -1 means none was set, so the \deff font is used; an unknown font or one with code
    // page 0 falls back to ansiCodePage_.
    const int font = chars().font < 0 ? defaultFont_ : chars().font;
    const auto found = fonts_.constFind(font);
    if (found != fonts_.constEnd() && found->codePage != 0) {
        return found->codePage;
    }
    return ansiCodePage_;
}

QStringDecoder& RtfParser::decoder(int codePage) {
    // One decoder per code page is made on first use and kept; an unknown name falls back to
    // windows-1252, then to Latin-1, so a valid decoder is returned.
    auto& slot = decoders_[codePage];
    if (!slot) {
        slot = std::make_unique<QStringDecoder>(codePageName(codePage).constData());
        if (!slot->isValid()) {
            slot = std::make_unique<QStringDecoder>("windows-1252");
        }
        if (!slot->isValid()) {
            slot = std::make_unique<QStringDecoder>(QStringDecoder::Latin1);
        }
    }
    return *slot;
}

}  // namespace rtf
