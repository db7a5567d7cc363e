// SPDX-License-Identifier: GPL-3.0-or-later
// The rich-text reader: pictures, given as hexadecimal digits or binary data.
#include "rtf/RtfParser.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>

namespace rtf {

namespace {

// The format of a picture's data from its first bytes: PNG, JPEG or GIF, the
// formats office files put in rich text that the program can show; nothing
// for any other data.
const char* pictureFormat(const QByteArray& data) {
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (data.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return "gif";
    return nullptr;
}

}  // namespace

// The words that name the data's format (\pngblip, \jpegblip, \wmetafile...) are
// not read: office files do not always tell the truth there (GIF data under
// \pngblip), so the format is found from the data itself.
void RtfParser::pictureWord(const Word& w) {
    const int p = w.parameter;
    switch (w.keyword) {
        case RtfKeyword::PicW:
            picture_.width = p;
            break;
        case RtfKeyword::PicH:
            picture_.height = p;
            break;
        case RtfKeyword::PicWGoal:
            picture_.goalWidth = p;
            break;
        case RtfKeyword::PicHGoal:
            picture_.goalHeight = p;
            break;
        case RtfKeyword::PicScaleX:
            picture_.scaleX = p;
            break;
        case RtfKeyword::PicScaleY:
            picture_.scaleY = p;
            break;
        default:
            break;
    }
}

// The picture's data, written as hexadecimal digits two by two.
void RtfParser::pictureHexDigit(char c) {
    const int nibble = hexValue(c);
    if (nibble < 0) {
        return;
    }
    if (picture_.pendingNibble < 0) {
        picture_.pendingNibble = nibble;
    } else {
        picture_.data.append(char(picture_.pendingNibble * 16 + nibble));
        picture_.pendingNibble = -1;
    }
}

void RtfParser::skipBinary(int count) {
    // The data may claim more bytes than the file holds: take what is there.
    const qsizetype available = std::min<qsizetype>(count, data_.size() - pos_);
    if (skippedDepth_ == 0 && state().destination == Destination::Picture) {
        picture_.data.append(data_.sliced(pos_, available));
    }
    pos_ += available;
}

void RtfParser::finishPicture() {
    PictureState picture = std::move(picture_);
    picture_ = PictureState{};
    const char* format = pictureFormat(picture.data);
    if (format == nullptr) {
        return;  // metafiles and device-independent bitmaps are not shown
    }
    QBuffer buffer(&picture.data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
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

}  // namespace rtf
