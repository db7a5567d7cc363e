// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <memory>
#include <vector>

class QTextDocument;

// The part of the RTF reader that puts paragraphs and tables into the document.
// Paragraphs are gathered until their end (their formatting is only known then);
// a table is gathered whole and inserted at once, since growing a QTextTable row
// by row costs time quadratic in its size.
class RtfDocumentBuilder {
  public:
    // The shape of a table row, as its row definition gives it.
    struct RowDefinition {
        std::vector<int> rightEdges;  // twips, one per cell
        int gapTwips = 0;
        int leftTwips = 0;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool borders = false;
    };

    // Tables are limited to this many columns and the whole document to this
    // many table cells; content beyond stays as tab-separated paragraphs.
    static constexpr int kMaxColumns = 63;
    static constexpr int kMaxCells = 20000;

    explicit RtfDocumentBuilder(QTextDocument& document);

    void addText(const QString& text, const QTextCharFormat& format);
    void endParagraph(const QTextBlockFormat& block, const QTextCharFormat& mark, bool inTable);
    void endCell(const QTextBlockFormat& block, const QTextCharFormat& mark);
    void endRow(std::shared_ptr<const RowDefinition> definition);
    // Puts what is still gathered into the document and lets more follow.
    void settle(const QTextBlockFormat& block, const QTextCharFormat& mark, bool inTable);
    // Puts what is still gathered into the document.
    void finish(const QTextBlockFormat& block, const QTextCharFormat& mark, bool inTable);
    // True when text was added since the last paragraph ended.
    bool hasOpenParagraph() const { return !current_.pieces.empty(); }

  private:
    struct Piece {
        QString text;
        QTextCharFormat format;
    };
    struct Paragraph {
        QTextBlockFormat block;
        QTextCharFormat mark;
        std::vector<Piece> pieces;
    };
    struct Cell {
        std::vector<Paragraph> paragraphs;
    };
    struct Row {
        std::vector<Cell> cells;
        std::shared_ptr<const RowDefinition> definition;
    };

    Paragraph takeParagraph(const QTextBlockFormat& block, const QTextCharFormat& mark);
    static void insertParagraph(QTextCursor& cursor, const Paragraph& paragraph, bool& freshBlock);
    void flushTable();
    void insertTableAsText(const std::vector<Row>& rows);

    QTextCursor cursor_;
    bool atFreshBlock_ = true;  // the cursor stands in an empty block not yet used
    Paragraph current_;
    Cell currentCell_;
    Row currentRow_;
    std::vector<Row> rows_;
    bool tableOpen_ = false;
    int cellsUsed_ = 0;
};
