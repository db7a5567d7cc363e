// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/RtfDocumentBuilder.h"

#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

namespace {

constexpr double kTwipsPerPixel = 15.0;  // 1440 twips per inch, 96 pixels per inch

}  // namespace

// The edit block opened here is closed only by finish(), so finish must be called once reading
// ends.
RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument& document) : cursor_(&document) {
    // One edit for the whole reading: the document signals and lays out once.
    cursor_.beginEditBlock();
}

// Runs in the same character format merge: addText("Hel", f) then addText("lo", f) gives one
// piece, "Hello". A different format starts a new piece, and empty text adds nothing.
void RtfDocumentBuilder::addText(const QString& text, const QTextCharFormat& format) {
    if (text.isEmpty()) {
        return;
    }
    if (!current_.pieces.empty() && current_.pieces.back().format == format) {
        current_.pieces.back().text += text;
    } else {
        current_.pieces.push_back({text, format});
    }
}

// The pieces gathered so far move out and current_ is reset, so the next text starts a new
// paragraph. The block and mark formats are those in force at the paragraph's end.
RtfDocumentBuilder::Paragraph RtfDocumentBuilder::takeParagraph(const QTextBlockFormat& block,
                                                                const QTextCharFormat& mark) {
    Paragraph paragraph = std::move(current_);
    current_ = {};
    paragraph.block = block;
    paragraph.mark = mark;
    return paragraph;
}

void RtfDocumentBuilder::endParagraph(const QTextBlockFormat& block, const QTextCharFormat& mark,
                                      bool inTable) {
    // A paragraph in a table waits in the current cell. One outside a table first closes any
    // pending table, so the table lands before this text.
    Paragraph paragraph = takeParagraph(block, mark);
    if (inTable) {
        currentCell_.paragraphs.push_back(std::move(paragraph));
        tableOpen_ = true;
        return;
    }
    flushTable();
    insertParagraph(cursor_, paragraph, atFreshBlock_);
}

void RtfDocumentBuilder::endCell(const QTextBlockFormat& block, const QTextCharFormat& mark) {
    // A cell mark also ends the cell's last paragraph, even an empty one, so every cell ended here
    // holds at least one paragraph.
    currentCell_.paragraphs.push_back(takeParagraph(block, mark));
    currentRow_.cells.push_back(std::move(currentCell_));
    currentCell_ = {};
    tableOpen_ = true;
}

void RtfDocumentBuilder::endRow(std::shared_ptr<const RowDefinition> definition) {
    // Text gathered for a cell whose mark never came is still kept. A row with no cells is
    // dropped, leaving tableOpen_ as it was.
    if (!currentCell_.paragraphs.empty()) {
        currentRow_.cells.push_back(std::move(currentCell_));
        currentCell_ = {};
    }
    if (currentRow_.cells.empty()) {
        return;
    }
    currentRow_.definition = std::move(definition);
    rows_.push_back(std::move(currentRow_));
    currentRow_ = {};
    tableOpen_ = true;
}

void RtfDocumentBuilder::settle(const QTextBlockFormat& block, const QTextCharFormat& mark,
                                bool inTable) {
    // A paragraph left open at the end holds the text after the last paragraph
    // mark; an empty one is only the mark that ends the file.
    if (!current_.pieces.empty()) {
        // Trailing text counts as table text only while a table is already open.
        endParagraph(block, mark, inTable && tableOpen_);
    }
    flushTable();
}

void RtfDocumentBuilder::finish(const QTextBlockFormat& block, const QTextCharFormat& mark,
                                bool inTable) {
    settle(block, mark, inTable);
    cursor_.endEditBlock();
}

void RtfDocumentBuilder::insertParagraph(QTextCursor& cursor, const Paragraph& paragraph,
                                         bool& freshBlock) {
    // The first paragraph into a fresh block, whether the document's or a cell's, takes that block
    // over rather than leaving an empty block before it. Each later paragraph inserts a new block.
    if (freshBlock) {
        cursor.setBlockFormat(paragraph.block);
        cursor.setBlockCharFormat(paragraph.mark);
    } else {
        cursor.insertBlock(paragraph.block, paragraph.mark);
    }
    freshBlock = false;
    for (const Piece& piece : paragraph.pieces) {
        cursor.insertText(piece.text, piece.format);
    }
}

void RtfDocumentBuilder::flushTable() {
    if (!tableOpen_) {
        return;
    }
    tableOpen_ = false;
    // A table cut off mid-row is closed with the last finished row's definition, or a default one
    // when no row was finished.
    if (!currentCell_.paragraphs.empty() || !currentRow_.cells.empty()) {
        endRow(rows_.empty() ? std::make_shared<RowDefinition>() : rows_.back().definition);
    }
    std::vector<Row> rows = std::move(rows_);
    rows_ = {};
    if (rows.empty()) {
        return;
    }

    // Cells past the last allowed column join the last one.
    size_t columns = 0;
    const Row* widest = &rows.front();
    for (Row& row : rows) {
        // If the limit were 3, a five-cell row would move the fifth cell's paragraphs into the
        // fourth, then the fourth's into the third, keeping their order.
        while (row.cells.size() > size_t(kMaxColumns)) {
            Cell extra = std::move(row.cells.back());
            row.cells.pop_back();
            auto& last = row.cells.back().paragraphs;
            last.insert(last.end(), std::make_move_iterator(extra.paragraphs.begin()),
                        std::make_move_iterator(extra.paragraphs.end()));
        }
        if (row.cells.size() > columns) {
            columns = row.cells.size();
            widest = &row;
        }
    }
    // The count is the full grid, columns times rows, even where rows are shorter. cellsUsed_ sums
    // over every table of the document, so earlier tables can push a later one to text.
    const qsizetype cellCount = qsizetype(columns) * qsizetype(rows.size());
    if (cellsUsed_ + cellCount > kMaxCells) {
        insertTableAsText(rows);
        return;
    }
    cellsUsed_ += int(cellCount);

    // The first row gives the table's look, the widest its column widths.
    const RowDefinition& shape = *rows.front().definition;
    QTextTableFormat format;
    format.setBorder(shape.borders ? 1 : 0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    // Padding is the file's gap held to 0..1440 twips, so at most 96 px.
    format.setCellPadding(std::clamp(shape.gapTwips, 0, 1440) / kTwipsPerPixel);
    format.setAlignment(shape.alignment);
    // Widths are fixed only when the widest row gives one right edge per column. Edges 1440 and
    // 2880 from a left of 0 give two columns of 96 px, and each width is held to 1..31680 twips.
    if (widest->definition->rightEdges.size() == columns) {
        QList<QTextLength> widths;
        // Edges come straight from the file: subtract them as 64-bit numbers so
        // that a hostile pair like -108 and 2147483647 cannot overflow.
        qint64 left = widest->definition->leftTwips;
        for (int edge : widest->definition->rightEdges) {
            const qint64 width = std::clamp<qint64>(qint64(edge) - left, 1, 31680);
            widths.append(QTextLength(QTextLength::FixedLength, double(width) / kTwipsPerPixel));
            left = edge;
        }
        format.setColumnWidthConstraints(widths);
    }

    // Rows shorter than the widest leave their last cells empty.
    QTextTable* table = cursor_.insertTable(int(rows.size()), int(columns), format);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].cells.size(); ++c) {
            QTextCursor cellCursor = table->cellAt(int(r), int(c)).firstCursorPosition();
            bool fresh = true;
            for (const Paragraph& paragraph : rows[r].cells[c].paragraphs) {
                insertParagraph(cellCursor, paragraph, fresh);
            }
        }
    }
    // insertTable leaves the cursor in the first cell, so the main cursor moves to the end, past
    // the table, where the next paragraph takes over the empty block.
    cursor_.movePosition(QTextCursor::End);
    atFreshBlock_ = true;
}

void RtfDocumentBuilder::insertTableAsText(const std::vector<Row>& rows) {
    // Too many cells for a table: each row becomes paragraphs, cells separated by tabs.
    for (const Row& row : rows) {
        Paragraph line;
        for (size_t c = 0; c < row.cells.size(); ++c) {
            for (const Paragraph& paragraph : row.cells[c].paragraphs) {
                // The line takes its formats from the first cell paragraph that has text.
                if (line.pieces.empty() && !paragraph.pieces.empty()) {
                    line.block = paragraph.block;
                    line.mark = paragraph.mark;
                }
                line.pieces.insert(line.pieces.end(), paragraph.pieces.begin(),
                                   paragraph.pieces.end());
            }
            if (c + 1 < row.cells.size()) {
                // A tab in the line's mark format separates cells, with none after the last cell.
                line.pieces.push_back({QStringLiteral("\t"), line.mark});
            }
        }
        // Each row becomes one paragraph of the body.
        insertParagraph(cursor_, line, atFreshBlock_);
    }
}
