// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <cmath>

#include "files/RecordFile.h"
#include "files/RecordNumber.h"

using namespace files;

namespace {

// Builds a raw record as the reader sees it: the length field as two bytes, low byte first, then
// the text with no padding. The length is passed apart from the text so a test can claim more
// characters than follow; record("abc", 10) gives 0x0A, 0x00, "abc", a record that stops inside
// its text.
QByteArray record(const QByteArray& text, int length) {
    QByteArray bytes;
    bytes.append(char(length & 0xFF)).append(char(length >> 8)).append(text);
    return bytes;
}

// Reads record n from an in-memory buffer through a RecordReader. When error is given, the
// reader's error is copied into it after the read, so a test can tell why no text came back.
std::optional<QString> readRecord(QByteArray bytes, int n, RecordError* error = nullptr) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    RecordReader reader(buffer);
    std::optional<QString> text = reader.read(n);
    if (error)
        *error = reader.error();
    return text;
}

}  // namespace

// The cases give the format's rules: a space before non-negative values and a minus otherwise, no
// zero before the point, and negative zero written as zero. Large and small magnitudes take the E
// form with a signed two-digit exponent. At most fifteen significant figures are kept, as
// 1.23456789012346E+17 shows, so 0.1 + 0.2 comes out as .3.
TEST(RecordNumber, WritesTheNumberTexts) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {2, " 2"},
        {-3, "-3"},
        {11, " 11"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {3.45, " 3.45"},
        {0.1 + 0.2, " .3"},
        {0.5235988, " .5235988"},
        {1e15, " 1E+15"},
        {1.5e-7, " 1.5E-07"},
        {123456789012345678.0, " 1.23456789012346E+17"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberText(c.value), QString::fromLatin1(c.text));
    // A non-finite value gives an empty text rather than a number.
    EXPECT_EQ(numberText(INFINITY), QString());
}

// The cases show that leading spaces are skipped but a tab is not, and that a sign and an exponent
// with e or E are taken. Reading stops at the first character that cannot continue the number: x,
// a comma, D, or a bare E. A text with no number reads as 0, and an underflowing exponent also
// gives 0.
TEST(RecordNumber, ReadsTheNumberAtTheStartOfATextAndStopsWhereItEnds) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {" 11", 11}, {"  -.5x", -0.5}, {"1.5e3", 1500}, {"1.5E+3", 1500}, {"2E", 2},
        {"2D5", 2},  {"1,25", 1},      {"+7", 7},       {"", 0},          {"abc", 0},
        {"-", 0},    {".", 0},         {"\t5", 0},      {"1E-999", 0},    {" 3.45 m", 3.45},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = readNumber(QString::fromLatin1(c.text));
        ASSERT_TRUE(value) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
    // Only overflow makes the read fail: an exponent past the double range gives no value, while
    // 1E-999 above gave 0.
    EXPECT_FALSE(readNumber(u"1E+999"));
    EXPECT_FALSE(readNumber(u"-1e400"));
}

// Each of these values, up to the ends of the double range, must come back exactly from its own
// text.
TEST(RecordNumber, ReadsBackWhatItWrites) {
    for (double x : {0.0, 1.0, -1.0, 0.7330383, -3.1415927, 6.2831854, 1e-300, 1.79e308}) {
        EXPECT_EQ(readNumber(numberText(x)), x) << x;
    }
}

// Windows-1252 holds each of these characters in one byte, so the byte count equals the character
// count. The euro sign checks a byte where this code page differs from Latin-1.
TEST(RecordFile, StoresFrenchTextsInWindows1252) {
    const QString text = QStringLiteral("Période à l'été, 1,25 €");
    const EncodedText encoded = encodeText(text);
    ASSERT_FALSE(encoded.error);
    EXPECT_EQ(encoded.bytes.size(), text.size());
    EXPECT_EQ(encoded.bytes.at(1), char(0xE9));
    EXPECT_EQ(encoded.bytes.back(), char(0x80));
    EXPECT_EQ(decodeText(encoded.bytes), text);
}

// The limit of 126 counts encoded bytes, and 126 accented letters still take one byte each. A
// character outside the code page is refused, while a literal question mark is accepted, so a
// refusal is never a silent swap to '?'.
TEST(RecordFile, RefusesTextsItCannotHoldWhole) {
    EXPECT_EQ(encodeText(QString(126, u'é')).error, std::nullopt);
    EXPECT_EQ(encodeText(QString(127, u'a')).error, RecordError::TextTooLong);
    EXPECT_EQ(encodeText(QStringLiteral("Ω = 2π")).error, RecordError::NotEncodable);
    EXPECT_EQ(encodeText(QStringLiteral("a?b")).error, std::nullopt);

    // A refused append leaves the writer's bytes empty, so no partial record is ever written.
    RecordWriter writer;
    EXPECT_EQ(writer.append(QString(127, u'a')), RecordError::TextTooLong);
    EXPECT_TRUE(writer.bytes().isEmpty());
}

// Each append adds one full fixed-size record, even for the empty text. The first nine bytes are
// the length 7, low byte first, and the text with no terminator.
TEST(RecordFile, WritesFullRecordsThatReadBack) {
    RecordWriter writer;
    const QStringList texts{QStringLiteral("TAVORIN"), QString(), QString(126, u'x'),
                            QStringLiteral("Température")};
    for (const QString& text : texts)
        ASSERT_FALSE(writer.append(text));
    ASSERT_EQ(writer.bytes().size(), 4 * kRecordSize);
    EXPECT_EQ(writer.bytes().left(9), QByteArray("\x07\x00TAVORIN", 9));

    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(readRecord(writer.bytes(), n), texts[n - 1]);
    // Reading past the last record, just after it or far beyond, gives an empty text rather than a
    // failure.
    EXPECT_EQ(readRecord(writer.bytes(), 5), QString());
    EXPECT_EQ(readRecord(writer.bytes(), 500), QString());
}

TEST(RecordFile, ReportsBrokenRecords) {
    RecordError error{};
    // A length field above 126.
    EXPECT_FALSE(readRecord(record("abc", 127), 1, &error));
    EXPECT_EQ(error, RecordError::LengthTooLarge);
    // A last record that stops inside its text, or inside its length field.
    EXPECT_FALSE(readRecord(record("abc", 10), 1, &error));
    EXPECT_EQ(error, RecordError::Truncated);
    // One byte more than a record holds only the first byte of record 2's length field, so record
    // 2 is truncated.
    EXPECT_FALSE(readRecord(QByteArray(kRecordSize + 1, '\0'), 2, &error));
    EXPECT_EQ(error, RecordError::Truncated);
    // Record number 0 gives no text.
    EXPECT_FALSE(readRecord(QByteArray(kRecordSize, '\0'), 0, &error));
    // A last record without its padding is whole.
    EXPECT_EQ(readRecord(record("abc", 3), 1), QStringLiteral("abc"));
    // Bytes Windows-1252 leaves undefined still give a text.
    EXPECT_TRUE(readRecord(record(QByteArray("\x81\x8D\x00\xFF", 4), 4), 1));
}
