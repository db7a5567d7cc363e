// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rich-text reader's parser, shared by the files that read each kind of
// destination: RtfReader.cpp (groups, control words and the text's bytes),
// RtfReaderText.cpp (characters and paragraphs), RtfReaderFonts.cpp (fonts,
// colours and code pages), RtfReaderPictures.cpp, RtfReaderLists.cpp,
// RtfReaderParts.cpp (headers, footers, footnotes and shapes) and
// RtfReaderFields.cpp. Only the reader includes it.

#include <QByteArrayView>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "rtf/RtfDocumentBuilder.h"
#include "rtf/RtfKeywords.h"
#include "rtf/RtfLists.h"
#include "rtf/RtfReader.h"

class QTextDocument;

namespace rtf {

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
bool isPartOrShape(RtfKeyword keyword);

// The code page of the text written with a font of the given character set.
int codePageForCharset(int charset, int ansiCodePage);
bool isDoubleByteCodePage(int codePage);
// A byte that starts a two-byte character; the next byte belongs to it
// whatever it is, '{', '}' and '\\' included.
bool isLeadByte(int codePage, char c);

struct FontEntry {
    QString name;
    int codePage = 0;  // 0: the document's code page
};

struct PictureState {
    QByteArray data;
    int pendingNibble = -1;
    int width = 0, height = 0, goalWidth = 0, goalHeight = 0;
    int scaleX = 100, scaleY = 100;
    size_t depth = 0;  // group depth of the picture's group
};

inline int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

inline bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool isSpecial(char c) {
    return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n' || c == '\0';
}

// True when a group holds more than control words: text or groups. Groups of
// control words alone are formatting the reader does not know, not content.
bool holdsContent(QByteArrayView group);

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
        RtfKeyword keyword;
        bool hasParameter;
        int parameter;
        // Toggles such as \b are on without a parameter or with one other than 0.
        bool on() const { return !hasParameter || parameter != 0; }
    };

    void controlWord(std::string_view word, bool hasParameter, int parameter);
    // Starts the destination a word names in the current group; true when it did.
    bool enterDestination(RtfKeyword keyword, std::string_view word, bool starred);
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

    // Headers, footers, footnotes, shapes, text boxes, drawing objects, embedded
    // objects, fields and the list tables: true when keyword started one of them.
    bool enterPartOrShape(RtfKeyword keyword);
    bool enterPart(RtfKeyword keyword);
    bool enterShape(RtfKeyword keyword);
    bool enterField(RtfKeyword keyword);
    bool enterListDestination(RtfKeyword keyword);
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
    void pictureHexDigit(char c);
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

}  // namespace rtf
