// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/RtfWriter.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <cmath>

#include "files/AtomicSave.h"
#include "rtf/RtfReader.h"

namespace {

// 1440 twips per inch over 96 pixels per inch.
constexpr double kTwipsPerPixel = 15.0;
// 9638 twips: the width that table columns share by default.
constexpr int kTextWidthTwips = 11906 - 2 * 1134;  // A4 with 2 cm margins

// Windows-1252 bytes of the characters above ASCII, built from the platform's codec.
const QHash<char16_t, uchar>& windows1252() {
    static const QHash<char16_t, uchar> table = [] {
        QHash<char16_t, uchar> t;
        QStringDecoder decoder("windows-1252");
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char c = char(byte);
            const QString s =
                decoder.isValid() ? decoder.decode(QByteArrayView(&c, 1)) : QString(QChar(byte));
            if (s.size() == 1 && s[0] != QChar::ReplacementCharacter) {
                t.insert(s[0].unicode(), uchar(byte));
            }
        }
        return t;
    }();
    return table;
}

// std::lround rounds halves away from zero: 1.5 px gives 22.5, then 23 twips.
int twips(double pixels) {
    return int(std::lround(pixels * kTwipsPerPixel));
}

// Writing the body and parts fills fonts_ and colors_. run() then prints the font and colour
// tables ahead of them, with indices in first-seen order.
class RtfWriter {
  public:
    explicit RtfWriter(const QTextDocument& document) : document_(document) {}
    QByteArray run();

  private:
    int fontIndex(const QString& family);
    int colorIndex(const QColor& color);
    QFont effectiveFont(const QTextCharFormat& format) const;
    QByteArray charProperties(const QTextCharFormat& format);

    void writeFrame(const QTextFrame* frame);
    QByteArray writePart(RtfPart part, const char* destination);
    void writeTable(const QTextTable* table);
    void writeCellContent(const QTextTableCell& cell);
    void writeBlock(const QTextBlock& block, bool inTable, const char* ending);
    void writeParagraphProperties(const QTextBlock& block, bool inTable);
    void writeListMarker(const QTextBlock& block);
    void writeFragment(const QTextFragment& fragment);
    void writeImage(const QTextImageFormat& format);
    void writeText(QStringView text);

    const QTextDocument& document_;
    QByteArray out_;
    QStringList fonts_;
    QList<QColor> colors_;
};

QByteArray RtfWriter::run() {
    // Registers the default family first so it gets index 0, the font that \deff0 names.
    fontIndex(effectiveFont(QTextCharFormat()).family());

    // The body first, since it discovers the fonts and colours the tables list.
    out_.reserve(document_.characterCount() * 2 + 4096);
    writeFrame(document_.rootFrame());
    // The moved-from buffer is reassigned so the header parts and tables start from an empty out_.
    QByteArray body = std::move(out_);
    out_ = QByteArray();
    // Written before the tables are printed, because header and footer text can also add fonts and
    // colours.
    const QByteArray parts =
        writePart(RtfPart::Header, "header") + writePart(RtfPart::Footer, "footer");
    out_.reserve(body.size() + 1024);

    out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < fonts_.size(); ++i) {
        out_ += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        writeText(QString(fonts_[i]).remove(u';'));  // ';' ends the entry
        out_ += ";}";
    }
    // The lone ';' is the automatic entry 0, which is why colorIndex adds one.
    out_ += "}\n{\\colortbl;";
    for (const QColor& c : colors_) {
        out_ += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
                "\\blue" + QByteArray::number(c.blue()) + ';';
    }
    out_ += "}\n{\\*\\generator Tavorin;}\n";
    // These page sizes and margins match the A4 figures behind kTextWidthTwips.
    out_ += "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n";
    out_ += parts;
    out_ += body;
    out_ += "}\n";
    return out_;
}

RtfPart partOf(const QTextBlock& block) {
    return RtfPart(block.blockFormat().intProperty(kRtfPartProperty));
}

// The paragraphs shown as headers or footers go back into one header or footer.
QByteArray RtfWriter::writePart(RtfPart part, const char* destination) {
    QByteArray saved = std::move(out_);
    out_ = QByteArray();
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        if (partOf(block) == part) {
            writeBlock(block, false, "\\par\n");
        }
    }
    QByteArray written = std::move(out_);
    out_ = std::move(saved);
    // No matching paragraph means no destination group at all, rather than an empty header.
    if (written.isEmpty()) {
        return {};
    }
    return "{\\" + QByteArray(destination) + '\n' + written + "}\n";
}

// Linear search. A family seen again gets its first index, so repeated runs share one table entry.
int RtfWriter::fontIndex(const QString& family) {
    qsizetype index = fonts_.indexOf(family);
    if (index < 0) {
        index = fonts_.size();
        fonts_.append(family);
    }
    return int(index);
}

int RtfWriter::colorIndex(const QColor& color) {
    // Converting to RGB lets the same colour given in another spec share one entry. The first
    // colour seen gets \cf1.
    const QColor rgb = color.toRgb();
    qsizetype index = colors_.indexOf(rgb);
    if (index < 0) {
        index = colors_.size();
        colors_.append(rgb);
    }
    return int(index) + 1;  // entry 0 is "automatic"
}

QFont RtfWriter::effectiveFont(const QTextCharFormat& format) const {
    // resolve() fills attributes the format leaves unset from the document's default font.
    QFont font = format.font().resolve(document_.defaultFont());
    // Pixel-sized fonts have no point size, so 0.75 pt per pixel converts them (16 px gives 12
    // pt). With neither size set, 12 pt is used.
    if (font.pointSizeF() <= 0) {
        font.setPointSizeF(font.pixelSize() > 0 ? font.pixelSize() * 0.75 : 12);
    }
    return font;
}

QByteArray RtfWriter::charProperties(const QTextCharFormat& format) {
    const QFont font = effectiveFont(format);
    QString family = font.families().value(0, font.family());
    // An explicit family list in the format overrides the resolved font's family.
    if (format.hasProperty(QTextFormat::FontFamilies)) {
        family = format.fontFamilies().toStringList().value(0, family);
    }
    // \fs counts half-points: 10.5 pt gives 21.
    QByteArray p = "\\f" + QByteArray::number(fontIndex(family)) + "\\fs" +
                   QByteArray::number(std::lround(font.pointSizeF() * 2));
    if (font.bold())
        p += "\\b";
    if (font.italic())
        p += "\\i";
    if (font.strikeOut())
        p += "\\strike";
    switch (format.underlineStyle()) {
        case QTextCharFormat::NoUnderline:
        case QTextCharFormat::SpellCheckUnderline:
            break;
        case QTextCharFormat::DashUnderline:
            p += "\\uldash";
            break;
        case QTextCharFormat::DotLine:
            p += "\\uld";
            break;
        case QTextCharFormat::DashDotLine:
            p += "\\uldashd";
            break;
        case QTextCharFormat::DashDotDotLine:
            p += "\\uldashdd";
            break;
        case QTextCharFormat::WaveUnderline:
            p += "\\ulwave";
            break;
        default:
            p += "\\ul";
            break;
    }
    // Covers formats whose font is underlined while the style reports none.
    if (format.underlineStyle() == QTextCharFormat::NoUnderline && font.underline()) {
        p += "\\ul";
    }
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        p += "\\super";
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        p += "\\sub";
    const QBrush foreground = format.foreground();
    // Colours are written only when set on the format itself and the brush is not NoBrush, so
    // unset text keeps the reader's defaults.
    if (format.hasProperty(QTextFormat::ForegroundBrush) && foreground.style() != Qt::NoBrush) {
        p += "\\cf" + QByteArray::number(colorIndex(foreground.color()));
    }
    const QBrush background = format.background();
    if (format.hasProperty(QTextFormat::BackgroundBrush) && background.style() != Qt::NoBrush) {
        p += "\\highlight" + QByteArray::number(colorIndex(background.color()));
    }
    return p;
}

// Tables are written as RTF rows. Other child frames are flattened into paragraphs by recursion.
// first and afterFrame record where the current block sits relative to child frames.
void RtfWriter::writeFrame(const QTextFrame* frame) {
    const bool root = frame == document_.rootFrame();
    bool first = true;
    bool afterFrame = false;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            if (const auto* table = qobject_cast<const QTextTable*>(child)) {
                writeTable(table);
            } else {
                writeFrame(child);
            }
            first = false;
            afterFrame = true;
            continue;
        }
        // QTextDocument keeps an empty block before a leading table and after a
        // trailing one; in the file they would only add blank lines.
        const QTextBlock block = it.currentBlock();
        if (partOf(block) == RtfPart::Header || partOf(block) == RtfPart::Footer) {
            continue;  // written as the document's header and footer
        }
        auto next = it;
        ++next;
        // Only in the root frame: an empty block (length 1 is just its separator) that is first
        // and followed by a frame, or that follows a frame and is last.
        const bool structural =
            root && block.length() == 1 &&
            ((first && !next.atEnd() && next.currentFrame()) || (afterFrame && next.atEnd()));
        if (!structural) {
            writeBlock(block, false, "\\par\n");
        }
        first = false;
        afterFrame = false;
    }
}

void RtfWriter::writeTable(const QTextTable* table) {
    const QTextTableFormat format = table->format();
    const int columns = table->columns();
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    QList<int> rightEdges;
    int edge = 0;
    for (int c = 0; c < columns; ++c) {
        // Each column defaults to an equal share: with 3 columns, 9638 / 3 = 3212 twips, giving
        // edges 3212, 6424, 9636.
        int width = kTextWidthTwips / std::max(columns, 1);
        if (c < constraints.size()) {
            const QTextLength& length = constraints[c];
            if (length.type() == QTextLength::FixedLength) {
                width = twips(length.rawValue());
            } else if (length.type() == QTextLength::PercentageLength) {
                // A 50% column gives 9638 * 50 / 100 = 4819 twips. Other length types keep the
                // equal share.
                width = int(kTextWidthTwips * length.rawValue() / 100);
            }
        }
        // At least one twip per column keeps the \cellx edges strictly increasing.
        edge += std::max(width, 1);
        rightEdges.append(edge);
    }
    const bool borders = format.border() > 0;
    const QByteArray border = "\\brdrs\\brdrw10";
    QByteArray rowAlignment = "\\trql";
    // Right is tested after centre, so a table with both flags is right-aligned.
    if (format.alignment() & Qt::AlignHCenter)
        rowAlignment = "\\trqc";
    if (format.alignment() & Qt::AlignRight)
        rowAlignment = "\\trqr";

    for (int r = 0; r < table->rows(); ++r) {
        QByteArray definition = "\\trowd\\trgaph" +
                                QByteArray::number(twips(std::max(format.cellPadding(), 0.0))) +
                                rowAlignment;
        QList<QTextTableCell> cells;
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // With 3 columns, a cell at column 0 spanning two is found again at c = 1 and skipped.
            // Its \cellx then uses rightEdges[1], 6424.
            if (cell.column() != c) {
                continue;  // covered by a cell spanning columns
            }
            // A cell that began in an earlier row is merged into the one above, and an invalid
            // placeholder is queued so this row still gets its empty \cell.
            if (cell.row() != r) {
                definition += "\\clvmrg";
            } else if (cell.rowSpan() > 1) {
                definition += "\\clvmgf";
            }
            if (borders) {
                definition += "\\clbrdrt" + border + "\\clbrdrl" + border + "\\clbrdrb" + border +
                              "\\clbrdrr" + border;
            }
            // std::min keeps a span reaching past the last column from indexing beyond rightEdges.
            const int last = std::min(c + cell.columnSpan(), columns) - 1;
            definition += "\\cellx" + QByteArray::number(rightEdges[last]);
            cells.append(cell.row() == r ? cell : QTextTableCell());
        }
        out_ += definition + '\n';
        for (const QTextTableCell& cell : cells) {
            writeCellContent(cell);
        }
        out_ += "\\row\n";
    }
    // Resets paragraph properties so the next paragraph is not read as another table row.
    out_ += "\\pard\n";
}

// A placeholder cell becomes one empty in-table paragraph.
void RtfWriter::writeCellContent(const QTextTableCell& cell) {
    if (!cell.isValid()) {
        out_ += "\\pard\\intbl\\cell\n";
        return;
    }
    // Every paragraph ends with \par but the cell's last, which ends with \cell;
    // tables nested in a cell are flattened into its paragraphs.
    QList<QTextBlock> blocks;
    // Blocks are walked by position, so paragraphs of a table nested in the cell fall inside the
    // range. With three blocks the endings are \par, \par, \cell.
    for (QTextBlock b = document_.findBlock(cell.firstPosition());
         b.isValid() && b.position() <= cell.lastPosition(); b = b.next()) {
        blocks.append(b);
    }
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        writeBlock(blocks[i], true, i + 1 < blocks.size() ? "\\par\n" : "\\cell\n");
    }
}

// Paragraph properties, then the paragraph mark's format, then the marker and each fragment in its
// own group, then the caller's ending.
void RtfWriter::writeBlock(const QTextBlock& block, bool inTable, const char* ending) {
    writeParagraphProperties(block, inTable);
    // The paragraph mark carries the block's character format (the height of an empty line).
    out_ += "\\plain" + charProperties(block.charFormat()) + ' ';
    writeListMarker(block);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        writeFragment(it.fragment());
    }
    out_ += ending;
}

void RtfWriter::writeParagraphProperties(const QTextBlock& block, bool inTable) {
    const QTextBlockFormat f = block.blockFormat();
    // \pard clears the previous paragraph's settings, so each paragraph states all its own.
    out_ += "\\pard";
    if (inTable)
        out_ += "\\intbl";
    // Centre is tested before justify and right. Anything else, leading included, becomes \ql.
    const Qt::Alignment align = f.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter) {
        out_ += "\\qc";
    } else if (align & Qt::AlignJustify) {
        out_ += "\\qj";
    } else if (align & (Qt::AlignRight | Qt::AlignTrailing)) {
        out_ += "\\qr";
    } else {
        out_ += "\\ql";
    }
    // Indent levels count in the document's indentWidth: one level at 40 px adds 40 px, 600 twips.
    // A list adds its own levels on top.
    double left = f.leftMargin() + f.indent() * document_.indentWidth();
    double first = f.textIndent();
    if (const QTextList* list = block.textList()) {
        left += list->format().indent() * document_.indentWidth();
        // -18 px is -270 twips, so the marker hangs left of the text.
        if (first == 0)
            first = -18;  // a hanging indent for the marker
    }
    // Skips any value that rounds to zero twips, so defaults add nothing.
    auto length = [this](const char* word, double pixels) {
        const int value = twips(pixels);
        if (value != 0)
            out_ += word + QByteArray::number(value);
    };
    length("\\li", left);
    length("\\ri", f.rightMargin());
    length("\\fi", first);
    length("\\sb", f.topMargin());
    length("\\sa", f.bottomMargin());
    switch (f.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            // Proportional height is a percentage, and \slmult1 reads \sl in 240ths of a line:
            // 150% gives 360.
            if (f.lineHeight() != 100) {
                out_ +=
                    "\\sl" + QByteArray::number(std::lround(f.lineHeight() * 2.4)) + "\\slmult1";
            }
            break;
        case QTextBlockFormat::FixedHeight:
            // The minus prefix makes RTF treat the height as exact. The unsigned form below means
            // at least.
            length("\\sl-", f.lineHeight());
            break;
        case QTextBlockFormat::MinimumHeight:
            length("\\sl", f.lineHeight());
            break;
        default:
            break;
    }
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        out_ += "\\pagebb";
    if (partOf(block) == RtfPart::TextBox)
        out_ += "\\box\\brdrs\\brdrw10\\brsp40";
}

void RtfWriter::writeListMarker(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (!list) {
        return;
    }
    QString marker = list->itemText(block);
    // itemText gives the number text of ordered lists and is empty for bullet styles, which get a
    // glyph chosen here.
    if (marker.isEmpty()) {
        switch (list->format().style()) {
            case QTextListFormat::ListCircle:
                marker = QStringLiteral("\u25E6");
                break;
            case QTextListFormat::ListSquare:
                marker = QStringLiteral("\u25AA");
                break;
            default:
                marker = QStringLiteral("\u2022");
                break;
        }
    }
    // The marker sits in its own group and ends with a tab, which reaches the hanging indent set
    // above.
    out_ += '{';
    writeText(marker);
    out_ += "\\tab}";
}

void RtfWriter::writeFragment(const QTextFragment& fragment) {
    const QTextCharFormat format = fragment.charFormat();
    // Each object character stands for one stored group, which is emitted byte for byte. Every
    // other character is written in its own group with the format.
    if (format.objectType() == kRtfKeptGroupObject) {
        // A group read but not shown goes back as it was; text typed next to
        // it may have taken its format and is written as text.
        const QByteArray kept = format.property(kRtfKeptGroupProperty).toByteArray();
        const QString text = fragment.text();
        for (const QChar c : text) {
            if (c == QChar::ObjectReplacementCharacter) {
                out_ += kept;
            } else {
                out_ += "{" + charProperties(format) + ' ';
                writeText(QStringView(&c, 1));
                out_ += '}';
            }
        }
        return;
    }
    if (format.isImageFormat()) {
        // Each character of an image fragment is one occurrence, so the same image is written
        // length() times.
        for (qsizetype i = 0; i < fragment.length(); ++i) {
            writeImage(format.toImageFormat());
        }
        return;
    }
    out_ += '{' + charProperties(format) + ' ';
    writeText(fragment.text());
    out_ += '}';
}

void RtfWriter::writeImage(const QTextImageFormat& format) {
    const QVariant resource = document_.resource(QTextDocument::ImageResource, QUrl(format.name()));
    QImage image;
    if (resource.userType() == QMetaType::QImage) {
        image = resource.value<QImage>();
    } else if (resource.userType() == QMetaType::QPixmap) {
        image = resource.value<QPixmap>().toImage();
    } else if (resource.userType() == QMetaType::QByteArray) {
        image.loadFromData(resource.toByteArray());
    }
    // A missing or undecodable resource writes nothing at all for the image.
    if (image.isNull()) {
        return;
    }
    // A picture read from a file keeps its PNG or JPEG bytes; any other is encoded as PNG.
    QByteArray data = format.property(kRtfPictureDataProperty).toByteArray();
    QByteArray kind = "\\pngblip";
    // Only bytes that begin with a JPEG or PNG signature are kept. Anything else, stored data
    // absent included, is replaced by a fresh PNG encoding.
    if (data.startsWith("\xFF\xD8\xFF")) {
        kind = "\\jpegblip";
    } else if (!data.startsWith("\x89PNG")) {
        data.clear();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) {
            return;
        }
    }
    // \picw and \pich carry the image's pixel size. The goal size is the format's width and height
    // when set, else the pixel size, in twips.
    const double width = format.width() > 0 ? format.width() : image.width();
    const double height = format.height() > 0 ? format.height() : image.height();
    out_ += "{\\pict" + kind + "\\picw" + QByteArray::number(image.width()) + "\\pich" +
            QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(twips(width)) +
            "\\pichgoal" + QByteArray::number(twips(height)) + '\n';
    static constexpr char kHex[] = "0123456789abcdef";
    const qsizetype start = out_.size();
    // Room for two hex digits per byte, a newline per 64 bytes and one spare. With 130 bytes, 263
    // are reserved and 262 written; truncate drops the rest.
    out_.resize(start + data.size() * 2 + data.size() / 64 + 1);
    char* p = out_.data() + start;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const uchar byte = uchar(data[i]);
        *p++ = kHex[byte >> 4];
        *p++ = kHex[byte & 15];
        if (i % 64 == 63)
            *p++ = '\n';
    }
    out_.truncate(p - out_.data());
    out_ += "}";
}

void RtfWriter::writeText(QStringView text) {
    const auto& cp1252 = windows1252();
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        // Printable ASCII is copied, with the three RTF control characters escaped by a backslash.
        if (c >= 0x20 && c < 0x7F) {
            if (c == '\\' || c == '{' || c == '}')
                out_ += '\\';
            out_ += char(c);
            continue;
        }
        switch (c) {
            case u'\t':
                out_ += "\\tab ";
                continue;
            case QChar::LineSeparator:
            case QChar::ParagraphSeparator:
                out_ += "\\line ";
                continue;
            case u'\u00A0':
                out_ += "\\~";
                continue;
            case u'\u00AD':
                out_ += "\\-";
                continue;
            case u'\u2011':
                out_ += "\\_";
                continue;
            case QChar::ObjectReplacementCharacter:
                continue;
            default:
                break;
        }
        // Other control characters, carriage return and newline among them, are dropped.
        if (c < 0x20) {
            continue;
        }
        static constexpr char kHex[] = "0123456789abcdef";
        if (const auto byte = cp1252.constFind(c); byte != cp1252.constEnd()) {
            out_ += "\\'";
            out_ += kHex[*byte >> 4];
            out_ += kHex[*byte & 15];
        } else {
            out_ += "\\u" + QByteArray::number(int(int16_t(c))) + '?';
        }
    }
}

}  // namespace

QByteArray writeRtf(const QTextDocument& document) {
    // Each call builds a fresh writer, since fonts_, colors_ and out_ only grow while writing.
    return RtfWriter(document).run();
}

bool writeRtfFile(const QString& path, const QTextDocument& document) {
    // The same checked, atomic save as the set-ups: on a full disk a bare
    // QSaveFile can report success after replacing the old text with nothing.
    QSaveFile file(path);
    // The whole RTF text is built in memory before commitAtomically receives it.
    return commitAtomically(file, writeRtf(document));
}
