#include "rtf/RtfReader.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "rtf/RtfDocumentBuilder.h"
#include "rtf/RtfKeywords.h"
#include "rtf/RtfLists.h"
#include "rtf/RtfSymbols.h"

namespace {

// Limits that keep a damaged or hostile file from exhausting time or memory.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
constexpr size_t kMaxGroupDepth = 512;  // deeper groups are skipped whole
constexpr size_t kMaxControlWordLength = 32;
constexpr qint64 kMaxPicturePixels = 25'000'000;
constexpr qint64 kMaxDocumentPicturePixels = 60'000'000;
constexpr double kMaxPictureExtent = 20000;  // displayed size in pixels
constexpr double kTwipsPerPixel = 15.0;
constexpr int kDefaultCodePage = 1252;

constexpr size_t kMaxDeferredGroups = 10000;
constexpr qsizetype kMaxInstructionLength = 1024;
constexpr qsizetype kMaxLevelTextLength = 64;

enum class Destination : uint8_t {
    Text,
    FontTable,
    ColorTable,
    Picture,
    Skip,
    Shape,               // a shape's or drawing object's instructions: only its text and picture
    ShapePropertyName,   // \sn
    ShapePropertyValue,  // \sv
    FieldInstruction,
    ListTable,
    ListOverrideTable,
    LevelText,
};

// Whether a group the reader cannot show is written back as it was read.
enum class Keep : uint8_t { No, IfNothingShown, Always };

// Grey behind headers and footers, pale blue behind the text of text boxes.
const QColor kHeaderFooterBackground(0xEE, 0xEE, 0xEE);
const QColor kTextBoxBackground(0xE8, 0xF0, 0xFA);

using Kw = RtfKeyword;

QTextCharFormat::UnderlineStyle underlineStyle(Kw kw) {
    switch (kw) {
        case Kw::UnderlineDotted:
            return QTextCharFormat::DotLine;
        case Kw::UnderlineDash:
            return QTextCharFormat::DashUnderline;
        case Kw::UnderlineDashDot:
            return QTextCharFormat::DashDotLine;
        case Kw::UnderlineDashDotDot:
            return QTextCharFormat::DashDotDotLine;
        case Kw::UnderlineWave:
            return QTextCharFormat::WaveUnderline;
        default:
            return QTextCharFormat::SingleUnderline;
    }
}

// The code page of the text written with a font of the given character set.
int codePageForCharset(int charset, int ansiCodePage) {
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

struct CharState {
    int font = -1;  // -1: the default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool hidden = false;
    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
    QTextCharFormat::VerticalAlignment verticalAlignment = QTextCharFormat::AlignNormal;
    int foreColor = 0;  // index in the colour table, 0 being "automatic"
    int backColor = 0;
};

struct ParagraphState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;  // twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;
    bool lineMultiple = false;
    bool inTable = false;
    bool pageBreakBefore = false;
    bool boxed = false;  // \box: a border all around
    int listNumber = 0;  // \lsN, 0: not in a list
    int listLevel = 0;   // \ilvlN
};

struct GroupState {
    CharState chars;
    ParagraphState paragraph;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;  // \ucN: characters of fallback after each \uN
    RtfPart part = RtfPart::Body;
    bool beginsPart = false;        // its paragraphs end with the group
    bool fieldResultShown = false;  // the field's instruction gave its character
    Keep keep = Keep::No;
    bool insideKept = false;  // an enclosing group is kept whole
    qsizetype start = 0;      // offset of the group's '{'
    qint64 shownAtStart = 0;
};

// A group read after the main text: footers and footnotes go at its end.
struct DeferredGroup {
    qsizetype position;  // just after the word that starts it
    RtfPart part;
    int footnoteNumber;
};

// Words that start a destination of their own, ignored in the document's own group.
bool isPartOrShape(Kw kw) {
    switch (kw) {
        case Kw::KeptDestination:
        case Kw::Header:
        case Kw::Footer:
        case Kw::Footnote:
        case Kw::Shape:
        case Kw::ShapeInstructions:
        case Kw::ShapeResult:
        case Kw::ShapePropertyName:
        case Kw::ShapePropertyValue:
        case Kw::TextBox:
        case Kw::DrawingObject:
        case Kw::Object:
        case Kw::FieldInstruction:
        case Kw::FieldResult:
        case Kw::ListTable:
        case Kw::ListOverrideTable:
        case Kw::LevelText:
            return true;
        default:
            return false;
    }
}

bool isDoubleByteCodePage(int codePage) {
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

// A byte that starts a two-byte character; the next byte belongs to it
// whatever it is, '{', '}' and '\\' included.
bool isLeadByte(int codePage, char c) {
    const auto b = uchar(c);
    if (codePage == 932) {
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    }
    return isDoubleByteCodePage(codePage) && b >= 0x81 && b <= 0xFE;
}

struct FontEntry {
    QString name;
    int codePage = 0;  // 0: the document's code page
};

struct PictureState {
    enum class Kind { Unknown, Png, Jpeg, Other } kind = Kind::Unknown;
    QByteArray data;
    int pendingNibble = -1;
    int width = 0, height = 0, goalWidth = 0, goalHeight = 0;
    int scaleX = 100, scaleY = 100;
    size_t depth = 0;  // group depth of the picture's group
};

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSpecial(char c) {
    return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n' || c == '\0';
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

class RtfParser {
  public:
    RtfParser(QByteArrayView data, QTextDocument& document)
        : data_(data), document_(document), builder_(document) {}

    void run();

  private:
    GroupState& state() { return stack_.back(); }
    const CharState& chars() const { return stack_.back().chars; }
    CharState& charsForChange() {
        formatDirty_ = true;
        return stack_.back().chars;
    }

    void parse();
    void textRun();
    void openGroup();
    void closeGroup();
    void groupClosed(const GroupState& closed);
    void controlSequence();
    // A control word with its parameter, as the handlers below receive it.
    struct Word {
        Kw kw;
        bool hasParameter;
        int parameter;
        // Toggles such as \b are on without a parameter or with one other than 0.
        bool on() const { return !hasParameter || parameter != 0; }
    };

    void controlWord(std::string_view word, bool hasParameter, int parameter);
    // Starts the destination a word names in the current group; true when it did.
    bool enterDestination(Kw kw, std::string_view word, bool starred);
    // The words of the font table, the colour table and a picture.
    void fontTableWord(const Word& w);
    void colorTableWord(const Word& w);
    void pictureWord(const Word& w);
    // The words of the text; each returns true when the word was its kind.
    bool documentWord(const Word& w);
    bool characterWord(const Word& w);
    bool paragraphWord(const Word& w);
    bool specialCharacterWord(const Word& w);
    bool tableWord(const Word& w);
    bool partWord(const Word& w);
    void listTableWord(const Word& w);
    void listOverrideWord(const Word& w);

    bool enterPartOrShape(Kw kw);
    void beginPart(RtfPart part);
    void defer(RtfPart part);
    void replayDeferred();
    void keepGroup(Keep keep);
    void insertKept(QByteArrayView raw);
    void finishFieldInstruction();
    void appendLevelText(QChar c);
    void addToDocument(const QString& text, const QTextCharFormat& format);
    QString listLabel();
    void controlSymbol(char symbol);
    void textByte(char byte);
    void appendTextBytes(QByteArrayView bytes);
    void hexByte(char high, char low);
    void skipBinary(int count);
    void emitChar(char16_t c);

    void flushBytes();
    void flushText();
    void endParagraph();
    void endParagraphIfOpen();

    int currentCodePage() const;
    QStringDecoder& decoder(int codePage);
    const QTextCharFormat& charFormat();
    QTextBlockFormat blockFormat();
    void commitFont();
    void commitColor();
    void finishPicture();

    QByteArrayView data_;
    qsizetype pos_ = 0;
    QTextDocument& document_;
    RtfDocumentBuilder builder_;

    std::vector<GroupState> stack_;
    size_t skippedDepth_ = 0;  // groups opened past kMaxGroupDepth, skipped whole
    bool starPending_ = false;
    bool finished_ = false;
    int unicodeSkipRemaining_ = 0;
    bool pageBreakPending_ = false;

    int ansiCodePage_ = kDefaultCodePage;
    int defaultFont_ = 0;
    QHash<int, FontEntry> fonts_;
    int fontIndex_ = -1;    // entry of the font table being read
    size_t fontDepth_ = 0;  // depth of the group that holds that entry
    int fontCharset_ = -1;
    int fontCodePage_ = 0;
    QByteArray fontName_;
    std::vector<QColor> colors_;
    int red_ = -1, green_ = -1, blue_ = -1;

    std::map<int, std::unique_ptr<QStringDecoder>> decoders_;
    QByteArray pendingBytes_;
    int pendingCodePage_ = 0;
    QString pendingText_;

    QTextCharFormat format_;
    bool formatDirty_ = true;

    PictureState picture_;
    qint64 shownCount_ = 0;  // texts and pictures put into the document so far
    int pictureCount_ = 0;

    std::vector<DeferredGroup> deferred_;
    bool replaying_ = false;
    int footnoteCount_ = 0;
    int replayedFootnote_ = 0;

    bool shapeInstructionsSeen_ = false;
    QByteArray propertyName_;
    QByteArray fieldInstruction_;

    RtfLists lists_;
    bool bodyStarted_ = false;  // text or a picture of the main text was shown
    bool paragraphHasContent_ = false;
    bool listTextSeen_ = false;
    qint64 picturePixels_ = 0;

    // Shared with the rows gathered so far; copied when a row definition changes it.
    std::shared_ptr<RtfDocumentBuilder::RowDefinition> row_ =
        std::make_shared<RtfDocumentBuilder::RowDefinition>();
    RtfDocumentBuilder::RowDefinition& rowForChange() {
        if (row_.use_count() > 1) {
            row_ = std::make_shared<RtfDocumentBuilder::RowDefinition>(*row_);
        }
        return *row_;
    }
};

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
        defaultFont.setPointSizeF(CharState{}.halfPoints / 2.0);
        document_.setDefaultFont(defaultFont);
    }
}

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
        while (pos_ < data_.size() && (pos_ == start || !isSpecial(data_[pos_]))) {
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
    unicodeSkipRemaining_ = 0;
    if (skippedDepth_ > 0 || stack_.size() >= kMaxGroupDepth) {
        ++skippedDepth_;
        return;
    }
    flushText();
    starPending_ = false;
    stack_.push_back(stack_.back());
    GroupState& group = stack_.back();
    group.beginsPart = false;
    group.keep = Keep::No;
    group.start = pos_ - 1;
}

void RtfParser::closeGroup() {
    unicodeSkipRemaining_ = 0;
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
    if (destination == Destination::FontTable && stack_.size() <= fontDepth_) {
        commitFont();  // the group of the entry ends, even without its ';'
    } else if (destination == Destination::Picture && stack_.size() == picture_.depth) {
        finishPicture();
    }
    if (state().beginsPart) {
        endParagraphIfOpen();
    }
    const GroupState closed = std::move(stack_.back());
    stack_.pop_back();
    formatDirty_ = true;
    groupClosed(closed);
    if (replaying_ && stack_.size() == 1) {
        finished_ = true;  // the replayed group is read
    }
}

// What a group leaves behind once its state is gone.
void RtfParser::groupClosed(const GroupState& closed) {
    if (closed.destination == Destination::FieldInstruction &&
        state().destination != Destination::FieldInstruction) {
        finishFieldInstruction();
    }
    const bool kept = closed.keep == Keep::Always ||
                      (closed.keep == Keep::IfNothingShown && shownCount_ == closed.shownAtStart);
    const QByteArrayView raw = data_.sliced(closed.start, pos_ - closed.start);
    if (kept && state().destination == Destination::Text &&
        (closed.keep == Keep::IfNothingShown || holdsContent(raw))) {
        insertKept(raw);
    }
}

void RtfParser::controlSequence() {
    if (pos_ >= data_.size()) {
        return;
    }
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
    if (pos_ + 1 < data_.size() && data_[pos_] == '-' && isDigit(data_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    bool hasParameter = false;
    qint64 value = 0;
    while (pos_ < data_.size() && isDigit(data_[pos_])) {
        hasParameter = true;
        value = std::min<qint64>(value * 10 + (data_[pos_] - '0'), qint64(1) << 40);
        ++pos_;
    }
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
    const Kw kw = rtfKeyword(word);
    if (kw == Kw::Bin) {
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
    const bool starred = std::exchange(starPending_, false);
    if (state().destination == Destination::Skip || enterDestination(kw, word, starred)) {
        return;
    }
    flushBytes();
    const Word w{kw, hasParameter, parameter};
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
            if (kw == Kw::U || kw == Kw::Uc) {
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

bool RtfParser::enterDestination(Kw kw, std::string_view word, bool starred) {
    GroupState& group = state();
    // Destinations belong to groups: in the document's own group (a damaged
    // file) they would swallow the rest of the text.
    const bool inDocumentGroup = stack_.size() == 1;
    if (inDocumentGroup && (starred || kw == Kw::FontTable || kw == Kw::ColorTable ||
                            kw == Kw::SkipDestination || kw == Kw::Pict || isPartOrShape(kw))) {
        return true;
    }
    if (enterPartOrShape(kw)) {
        return true;
    }
    if (starred && word != "shppict" && kw != Kw::Pict) {
        // An optional destination the reader does not know: skip the whole
        // group, and write it back as it was if it stands in the text.
        flushText();
        const bool inText = group.destination == Destination::Text;
        group.destination = Destination::Skip;
        if (inText && kw != Kw::SkipDestination) {
            keepGroup(Keep::Always);
        }
        return true;
    }
    switch (kw) {
        case Kw::FontTable:
            flushBytes();
            group.destination = Destination::FontTable;
            return true;
        case Kw::ColorTable:
            flushBytes();
            group.destination = Destination::ColorTable;
            return true;
        case Kw::SkipDestination:
            flushText();
            group.destination = Destination::Skip;
            return true;
        case Kw::Pict:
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
            picture_.depth = stack_.size();
            return true;
        default:
            return false;
    }
}

void RtfParser::fontTableWord(const Word& w) {
    switch (w.kw) {
        case Kw::Font:
            commitFont();
            fontIndex_ = w.parameter;
            fontDepth_ = stack_.size();
            break;
        case Kw::FCharset:
            fontCharset_ = w.parameter;
            break;
        case Kw::Cpg:
            fontCodePage_ = w.parameter;
            break;
        default:
            break;
    }
}

void RtfParser::colorTableWord(const Word& w) {
    const int component = std::clamp(w.parameter, 0, 255);
    switch (w.kw) {
        case Kw::Red:
            red_ = component;
            break;
        case Kw::Green:
            green_ = component;
            break;
        case Kw::Blue:
            blue_ = component;
            break;
        default:
            break;
    }
}

void RtfParser::pictureWord(const Word& w) {
    const int p = w.parameter;
    switch (w.kw) {
        case Kw::PngBlip:
            picture_.kind = PictureState::Kind::Png;
            break;
        case Kw::JpegBlip:
            picture_.kind = PictureState::Kind::Jpeg;
            break;
        case Kw::OtherBlip:
            picture_.kind = PictureState::Kind::Other;
            break;
        case Kw::PicW:
            picture_.width = p;
            break;
        case Kw::PicH:
            picture_.height = p;
            break;
        case Kw::PicWGoal:
            picture_.goalWidth = p;
            break;
        case Kw::PicHGoal:
            picture_.goalHeight = p;
            break;
        case Kw::PicScaleX:
            picture_.scaleX = p;
            break;
        case Kw::PicScaleY:
            picture_.scaleY = p;
            break;
        default:
            break;
    }
}

bool RtfParser::documentWord(const Word& w) {
    const int p = w.parameter;
    switch (w.kw) {
        case Kw::Ansi:
            ansiCodePage_ = kDefaultCodePage;
            return true;
        case Kw::Mac:
            ansiCodePage_ = 10000;
            return true;
        case Kw::Pc:
            ansiCodePage_ = 437;
            return true;
        case Kw::Pca:
            ansiCodePage_ = 850;
            return true;
        case Kw::AnsiCpg:
            ansiCodePage_ = p > 0 ? p : kDefaultCodePage;
            return true;
        case Kw::Deff:
            defaultFont_ = p;
            formatDirty_ = true;
            return true;
        case Kw::Uc:
            state().unicodeSkip = std::clamp(p, 0, 16);
            return true;
        case Kw::U:
            if (w.hasParameter) {
                emitChar(p < -32768 || p > 65535 ? char16_t(QChar::ReplacementCharacter)
                                                 : char16_t(p < 0 ? p + 65536 : p));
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
        flushText();
        return charsForChange();
    };
    switch (w.kw) {
        case Kw::Plain:
            change() = CharState{};
            return true;
        case Kw::Bold:
            change().bold = on;
            return true;
        case Kw::Italic:
            change().italic = on;
            return true;
        case Kw::Strike:
            change().strike = on;
            return true;
        case Kw::Hidden:
            change().hidden = on;
            return true;
        case Kw::Underline:
            change().underline =
                on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline;
            return true;
        case Kw::UnderlineNone:
            change().underline = QTextCharFormat::NoUnderline;
            return true;
        case Kw::UnderlineDotted:
        case Kw::UnderlineDash:
        case Kw::UnderlineDashDot:
        case Kw::UnderlineDashDotDot:
        case Kw::UnderlineWave:
            change().underline = on ? underlineStyle(w.kw) : QTextCharFormat::NoUnderline;
            return true;
        case Kw::Super:
            change().verticalAlignment =
                on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal;
            return true;
        case Kw::Sub:
            change().verticalAlignment =
                on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal;
            return true;
        case Kw::NoSuperSub:
            change().verticalAlignment = QTextCharFormat::AlignNormal;
            return true;
        case Kw::Font:
            change().font = p;
            return true;
        case Kw::FontSize:
            change().halfPoints = w.hasParameter ? std::clamp(p, 2, 3276) : 24;
            return true;
        case Kw::ForeColor:
            change().foreColor = p;
            return true;
        case Kw::BackColor:
            change().backColor = p;
            return true;
        default:
            return false;
    }
}

bool RtfParser::paragraphWord(const Word& w) {
    ParagraphState& para = state().paragraph;
    const int p = w.parameter;
    switch (w.kw) {
        case Kw::Pard:
            para = ParagraphState{};
            return true;
        case Kw::AlignLeft:
            para.alignment = Qt::AlignLeft;
            return true;
        case Kw::AlignRight:
            para.alignment = Qt::AlignRight;
            return true;
        case Kw::AlignCenter:
            para.alignment = Qt::AlignHCenter;
            return true;
        case Kw::AlignJustify:
            para.alignment = Qt::AlignJustify;
            return true;
        case Kw::LeftIndent:
            para.leftIndent = p;
            return true;
        case Kw::RightIndent:
            para.rightIndent = p;
            return true;
        case Kw::FirstIndent:
            para.firstIndent = p;
            return true;
        case Kw::SpaceBefore:
            para.spaceBefore = p;
            return true;
        case Kw::SpaceAfter:
            para.spaceAfter = p;
            return true;
        case Kw::LineSpacing:
            para.lineSpacing = w.hasParameter ? p : 0;
            return true;
        case Kw::LineMultiple:
            para.lineMultiple = w.on();
            return true;
        case Kw::InTable:
            para.inTable = true;
            return true;
        case Kw::TableLevel:
            para.inTable = p > 0;
            return true;
        case Kw::PageBreakBefore:
            para.pageBreakBefore = w.on();
            return true;
        case Kw::ParagraphBox:
            para.boxed = true;
            return true;
        case Kw::ListNumber:
            para.listNumber = p;
            return true;
        case Kw::ListLevelNumber:
            para.listLevel = p;
            return true;
        default:
            return false;
    }
}

bool RtfParser::specialCharacterWord(const Word& w) {
    char16_t c = 0;
    switch (w.kw) {
        case Kw::Par:
            endParagraph();
            return true;
        case Kw::Page:
            endParagraph();
            pageBreakPending_ = true;
            return true;
        case Kw::Line:
            c = QChar::LineSeparator;
            break;
        case Kw::Tab:
        case Kw::NestCell:
            c = u'\t';
            break;
        case Kw::Emdash:
            c = u'\u2014';
            break;
        case Kw::Endash:
            c = u'\u2013';
            break;
        case Kw::Bullet:
            c = u'\u2022';
            break;
        case Kw::LQuote:
            c = u'\u2018';
            break;
        case Kw::RQuote:
            c = u'\u2019';
            break;
        case Kw::LDblQuote:
            c = u'\u201C';
            break;
        case Kw::RDblQuote:
            c = u'\u201D';
            break;
        case Kw::EmSpace:
            c = u'\u2003';
            break;
        case Kw::EnSpace:
            c = u'\u2002';
            break;
        case Kw::QmSpace:
            c = u'\u2005';
            break;
        case Kw::Zwj:
            c = u'\u200D';
            break;
        case Kw::Zwnj:
            c = u'\u200C';
            break;
        default:
            return false;
    }
    emitChar(c);
    return true;
}

bool RtfParser::tableWord(const Word& w) {
    switch (w.kw) {
        case Kw::Cell:
            flushText();
            builder_.endCell(blockFormat(), charFormat());
            paragraphHasContent_ = listTextSeen_ = false;
            return true;
        case Kw::Row:
            flushText();
            builder_.endRow(row_);
            return true;
        case Kw::TRowD:
            row_ = std::make_shared<RtfDocumentBuilder::RowDefinition>();
            return true;
        case Kw::CellX:
            if (row_->rightEdges.size() <= size_t(RtfDocumentBuilder::kMaxColumns)) {
                rowForChange().rightEdges.push_back(w.parameter);
            }
            return true;
        case Kw::TrGaph:
            rowForChange().gapTwips = w.parameter;
            return true;
        case Kw::TrLeft:
            rowForChange().leftTwips = w.parameter;
            return true;
        case Kw::TrAlignLeft:
            rowForChange().alignment = Qt::AlignLeft;
            return true;
        case Kw::TrAlignCenter:
            rowForChange().alignment = Qt::AlignHCenter;
            return true;
        case Kw::TrAlignRight:
            rowForChange().alignment = Qt::AlignRight;
            return true;
        case Kw::Border:
            rowForChange().borders = true;
            return true;
        default:
            return false;
    }
}

// Headers, footers, footnotes, shapes, text boxes, drawing objects, embedded
// objects, fields and the list tables: true when kw started one of them.
bool RtfParser::enterPartOrShape(Kw kw) {
    GroupState& group = state();
    const bool inText = group.destination == Destination::Text;
    switch (kw) {
        case Kw::KeptDestination:
            flushText();
            group.destination = Destination::Skip;
            if (inText) {
                keepGroup(Keep::Always);
            }
            return true;
        case Kw::Header:
            if (!inText || replaying_) {
                group.destination = Destination::Skip;
            } else {
                beginPart(RtfPart::Header);
            }
            return true;
        case Kw::Footer:
        case Kw::Footnote:
            // Read once the main text is in: footers and footnotes go after it.
            if (inText && !replaying_) {
                defer(kw == Kw::Footer ? RtfPart::Footer : RtfPart::Footnote);
            }
            flushText();
            group.destination = Destination::Skip;
            return true;
        case Kw::Shape:
            shapeInstructionsSeen_ = false;
            if (inText) {
                keepGroup(Keep::IfNothingShown);
            }
            return true;
        case Kw::DrawingObject:
            if (inText) {
                keepGroup(Keep::IfNothingShown);
            }
            [[fallthrough]];
        case Kw::ShapeInstructions:
            shapeInstructionsSeen_ = true;
            flushText();
            group.destination = inText ? Destination::Shape : Destination::Skip;
            return true;
        case Kw::ShapeResult:
            // What a word processor shows in place of a shape it cannot draw:
            // the shape itself is shown, or kept, already.
            if (shapeInstructionsSeen_) {
                flushText();
                group.destination = Destination::Skip;
            }
            return true;
        case Kw::ShapePropertyName:
            if (group.destination == Destination::Shape) {
                group.destination = Destination::ShapePropertyName;
                propertyName_.clear();
            }
            return true;
        case Kw::ShapePropertyValue:
            if (group.destination == Destination::Shape) {
                group.destination = Destination::ShapePropertyValue;
            }
            return true;
        case Kw::TextBox:
            if (group.destination == Destination::Shape) {
                group.destination = Destination::Text;
                beginPart(group.part == RtfPart::Body ? RtfPart::TextBox : group.part);
            }
            return true;
        case Kw::Object:
            if (inText) {
                keepGroup(Keep::IfNothingShown);
            }
            return true;
        case Kw::FieldInstruction:
            flushText();
            group.destination = inText ? Destination::FieldInstruction : Destination::Skip;
            fieldInstruction_.clear();
            return true;
        case Kw::FieldResult:
            if (group.fieldResultShown) {
                group.destination = Destination::Skip;
            }
            return true;
        case Kw::ListTable:
            group.destination = Destination::ListTable;
            return true;
        case Kw::ListOverrideTable:
            group.destination = Destination::ListOverrideTable;
            return true;
        case Kw::LevelText:
            if (group.destination == Destination::ListTable) {
                group.destination = Destination::LevelText;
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

void RtfParser::addToDocument(const QString& text, const QTextCharFormat& format) {
    if (text.isEmpty()) {
        return;
    }
    if (!paragraphHasContent_) {
        paragraphHasContent_ = true;
        const QString label = listLabel();
        if (!label.isEmpty()) {
            builder_.addText(label + u'\t', charFormat());
        }
    }
    ++shownCount_;
    if (state().part == RtfPart::Body) {
        bodyStarted_ = true;
    }
    builder_.addText(text, format);
}

// The label of a list paragraph whose file gives none of its own.
QString RtfParser::listLabel() {
    const ParagraphState& para = state().paragraph;
    if (para.listNumber <= 0 || listTextSeen_) {
        return {};
    }
    return lists_.nextLabel(para.listNumber, para.listLevel);
}

bool RtfParser::partWord(const Word& w) {
    switch (w.kw) {
        case Kw::FootnoteMark: {
            // Footnotes are numbered in the order of their marks.
            const int number = replaying_ ? replayedFootnote_ : ++footnoteCount_;
            if (number > 0) {
                flushText();
                addToDocument(QString::number(number), charFormat());
            }
            return true;
        }
        case Kw::ListText:
            listTextSeen_ = true;
            return true;
        default:
            return false;
    }
}

void RtfParser::listTableWord(const Word& w) {
    switch (w.kw) {
        case Kw::List:
            lists_.beginList();
            break;
        case Kw::ListLevel:
            lists_.beginLevel();
            break;
        case Kw::ListId:
            lists_.setListId(w.parameter);
            break;
        case Kw::LevelFormat:
            if (RtfLists::Level* level = lists_.currentLevel()) {
                level->format = w.parameter;
            }
            break;
        case Kw::LevelStartAt:
            if (RtfLists::Level* level = lists_.currentLevel()) {
                level->startAt = std::clamp(w.parameter, 0, 1'000'000);
            }
            break;
        default:
            break;
    }
}

void RtfParser::listOverrideWord(const Word& w) {
    switch (w.kw) {
        case Kw::ListOverride:
            lists_.beginOverride();
            break;
        case Kw::ListId:
            lists_.setOverrideListId(w.parameter);
            break;
        case Kw::ListNumber:
            lists_.setOverrideNumber(w.parameter);
            break;
        default:
            break;
    }
}

void RtfParser::controlSymbol(char symbol) {
    if (symbol == '\'') {
        if (pos_ + 1 < data_.size()) {
            const char high = data_[pos_], low = data_[pos_ + 1];
            pos_ += 2;
            hexByte(high, low);
        } else {
            pos_ = data_.size();
        }
        return;
    }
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
            starPending_ = true;
            break;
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
        case Destination::Picture: {
            const int nibble = hexValue(byte);
            if (nibble < 0) {
                break;
            }
            if (picture_.pendingNibble < 0) {
                picture_.pendingNibble = nibble;
            } else {
                picture_.data.append(char(picture_.pendingNibble * 16 + nibble));
                picture_.pendingNibble = -1;
            }
            break;
        }
        case Destination::FieldInstruction:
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
            appendLevelText(QChar(uchar(byte)));
            break;
        default:
            break;
    }
}

void RtfParser::appendLevelText(QChar c) {
    RtfLists::Level* level = lists_.currentLevel();
    if (c == u';') {
        state().destination = Destination::Skip;  // the rest is the level's numbers
    } else if (level && level->text.size() < kMaxLevelTextLength) {
        level->text += c;
    }
}

void RtfParser::appendTextBytes(QByteArrayView bytes) {
    if (chars().hidden) {
        return;
    }
    const int codePage = currentCodePage();
    if (!pendingBytes_.isEmpty() && codePage != pendingCodePage_) {
        flushBytes();
    }
    pendingCodePage_ = codePage;
    pendingBytes_.append(bytes);
}

void RtfParser::skipBinary(int count) {
    // The data may claim more bytes than the file holds: take what is there.
    const qsizetype available = std::min<qsizetype>(count, data_.size() - pos_);
    if (skippedDepth_ == 0 && state().destination == Destination::Picture) {
        picture_.data.append(data_.sliced(pos_, available));
    }
    pos_ += available;
}

void RtfParser::emitChar(char16_t c) {
    if (state().destination == Destination::LevelText) {
        appendLevelText(QChar(c));
        return;
    }
    if (state().destination != Destination::Text || chars().hidden) {
        return;
    }
    flushBytes();
    pendingText_.append(QChar(c));
}

int RtfParser::currentCodePage() const {
    const int font = chars().font < 0 ? defaultFont_ : chars().font;
    const auto found = fonts_.constFind(font);
    if (found != fonts_.constEnd() && found->codePage != 0) {
        return found->codePage;
    }
    return ansiCodePage_;
}

QStringDecoder& RtfParser::decoder(int codePage) {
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

void RtfParser::flushBytes() {
    if (pendingBytes_.isEmpty()) {
        return;
    }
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
        if (c.isHighSurrogate() && i + 1 < n && pendingText_[i + 1].isLowSurrogate()) {
            text += c;
            text += pendingText_[++i];
        } else if (c.isSurrogate()) {
            text += QChar::ReplacementCharacter;
        } else if (c == u'\t' || c == QChar::LineSeparator) {
            text += c;
        } else if (c == QChar::ParagraphSeparator) {
            text += QChar::LineSeparator;
        } else if (c.unicode() >= 0x20 && c != QChar::ObjectReplacementCharacter &&
                   c.unicode() != 0xFDD0 && c.unicode() != 0xFDD1 &&
                   !(c.unicode() >= 0x7F && c.unicode() < 0xA0)) {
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
    if (!hadContent && (part == RtfPart::Header || part == RtfPart::Footer) &&
        !builder_.hasOpenParagraph()) {
        return;
    }
    QTextBlockFormat block = blockFormat();
    if (std::exchange(pageBreakPending_, false)) {
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    }
    builder_.endParagraph(block, charFormat(), state().paragraph.inTable);
}

void RtfParser::endParagraphIfOpen() {
    flushText();
    if (paragraphHasContent_ || builder_.hasOpenParagraph()) {
        endParagraph();
    }
}

const QTextCharFormat& RtfParser::charFormat() {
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
        if (p.lineMultiple && p.lineSpacing > 0) {
            f.setLineHeight(std::min(p.lineSpacing, 2400) * 100.0 / 240,
                            QTextBlockFormat::ProportionalHeight);
        } else if (p.lineSpacing > 0) {
            f.setLineHeight(pixels(p.lineSpacing), QTextBlockFormat::MinimumHeight);
        } else {
            f.setLineHeight(pixels(-p.lineSpacing), QTextBlockFormat::FixedHeight);
        }
    }
    if (p.pageBreakBefore) {
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    }
    RtfPart part = state().part;
    if (part == RtfPart::Body && p.boxed) {
        part = RtfPart::TextBox;
    }
    if (part != RtfPart::Body) {
        f.setProperty(kRtfPartProperty, int(part));
    }
    if (part == RtfPart::Header || part == RtfPart::Footer) {
        f.setBackground(kHeaderFooterBackground);
    } else if (part == RtfPart::TextBox) {
        f.setBackground(kTextBoxBackground);
    }
    return f;
}

void RtfParser::commitFont() {
    if (fontIndex_ >= 0) {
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
    fontIndex_ = -1;
    fontCharset_ = -1;
    fontCodePage_ = 0;
    fontName_.clear();
}

void RtfParser::commitColor() {
    if (red_ < 0 && green_ < 0 && blue_ < 0) {
        colors_.push_back(QColor());  // "automatic"
    } else {
        colors_.push_back(QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
    }
    red_ = green_ = blue_ = -1;
    formatDirty_ = true;
}

void RtfParser::finishPicture() {
    PictureState picture = std::move(picture_);
    picture_ = PictureState{};
    if (picture.kind == PictureState::Kind::Other || picture.data.isEmpty()) {
        return;
    }
    QBuffer buffer(&picture.data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg") {
        return;
    }
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    if (size.isEmpty() || pixels > kMaxPicturePixels ||
        picturePixels_ + pixels > kMaxDocumentPicturePixels) {
        return;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return;
    }
    picturePixels_ += pixels;

    // Shown at the size the file asks for, in twips, else at the picture's own.
    const double scaleX = std::clamp(picture.scaleX, 1, 1000) / 100.0;
    const double scaleY = std::clamp(picture.scaleY, 1, 1000) / 100.0;
    const bool hasGoal = picture.goalWidth > 0 && picture.goalHeight > 0;
    const double width = hasGoal ? picture.goalWidth / kTwipsPerPixel : image.width();
    const double height = hasGoal ? picture.goalHeight / kTwipsPerPixel : image.height();

    const QString name = QStringLiteral("rtf-picture-%1").arg(++pictureCount_);
    document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat imageFormat;
    imageFormat.setName(name);
    imageFormat.setWidth(std::clamp(width * scaleX, 1.0, kMaxPictureExtent));
    imageFormat.setHeight(std::clamp(height * scaleY, 1.0, kMaxPictureExtent));
    imageFormat.setProperty(kRtfPictureDataProperty, picture.data);
    addToDocument(QString(QChar::ObjectReplacementCharacter), imageFormat);
}

}  // namespace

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
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    RtfParser(data, document).run();
    document.setUndoRedoEnabled(undo);
    return true;
}

RtfReadStatus readRtfFile(const QString& path, QTextDocument& document) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) {
        return RtfReadStatus::CannotOpen;
    }
    const QByteArray data = file.read(kMaxFileSize);
    file.close();
    if (file.error() != QFileDevice::NoError) {
        return RtfReadStatus::CannotOpen;
    }
    return readRtf(data, document) ? RtfReadStatus::Ok : RtfReadStatus::NotRichText;
}
