// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Report.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QPainter>
#include <QPicture>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include "grapher/CurveFit.h"
#include "grapher/FitText.h"
#include "grapher/ModelColumn.h"
#include "pendulum/Planet.h"
#include "report/ReportFigureObject.h"
#include "table/ColumnStatistics.h"
#include "table/ValueTable.h"

namespace report {

namespace {

// The graph's side on paper.
constexpr double kGraphWidthCm = 12.5;

// The document's figure handler, made with its first figure.
FigureObject& figures(QObject* owner) {
    // Only direct children are searched, so each document has one handler, shared by the graph and
    // the laboratory figures and parented to the document.
    if (auto* existing = owner->findChild<FigureObject*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new FigureObject(owner);
}

constexpr QChar kNbsp(0x00A0);
const QColor kHeadingColour{0, 0, 128};
const QColor kHeaderCellColour{230, 230, 240};
// Marks the blocks of the section headings.
constexpr int kHeadingProperty = QTextFormat::UserProperty + 1;
// Marks a block read as a whole (the model's results), kept on one page.
constexpr int kTogetherProperty = QTextFormat::UserProperty + 2;

// A document that finds the pictures of the pupil's text, which live in the
// text's own resources, when its copy of the text is laid out.
class ReportDocument : public QTextDocument {
  public:
    // source may be null, when the report has no pupil's text; loadResource checks it.
    explicit ReportDocument(const QTextDocument* source) : source_(source) {}

  protected:
    // Resources are looked up first in the pupil's own document, so pictures copied by
    // insertFragment are found; anything not there falls back to the usual loading.
    QVariant loadResource(int type, const QUrl& name) override {
        if (source_) {
            const QVariant found = source_->resource(type, name);
            if (found.isValid())
                return found;
        }
        return QTextDocument::loadResource(type, name);
    }

  private:
    const QTextDocument* source_;
};

QString quoted(const QString& text) {
    // e.g. quoted("T") gives «, a no-break space, T, a no-break space, ».
    return QStringLiteral("«") + kNbsp + text + kNbsp + QStringLiteral("»");
}

// "Élèves : ", with the no-break space French typography puts before the colon.
QString labelled(const QString& label, const QString& value) {
    return label + kNbsp + QStringLiteral(": ") + value;
}

QFont reportFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QTextCharFormat charFormat(double points, bool bold = false, QColor colour = Qt::black) {
    QTextCharFormat format;
    format.setFont(reportFont(points, bold));
    format.setForeground(colour);
    return format;
}

// Row 0 holds the column titles and is skipped; a column of blanks, text or zeros returns false
// and is not graphed.
bool hasNonZeroNumber(const ValueTable& table, int column) {
    for (int row = 1; row < table.rowCount(); ++row) {
        const std::optional<float> value = table.number(row, column);
        if (value && *value != 0)
            return true;
    }
    return false;
}

// Columns with a value or a formula; the others are no part of the work.
std::vector<int> usedColumns(const ValueTable& table) {
    std::vector<int> columns;
    for (int column = 0; column < ValueTable::kColumnCount; ++column) {
        // A column with a formula counts as used even when all its cells are blank.
        bool used = !table.formula(column).trimmed().isEmpty();
        // Stops at the first non-blank cell.
        for (int row = 1; row < table.rowCount() && !used; ++row)
            used = !table.cellText(row, column).trimmed().isEmpty();
        if (used)
            columns.push_back(column);
    }
    return columns;
}

std::vector<int> usedRows(const ValueTable& table, const std::vector<int>& columns) {
    std::vector<int> rows;
    // Rows with no text in any used column are left out, so blank lines in the table leave no gap
    // in the report; rows stay in ascending order.
    for (int row = 1; row < table.rowCount(); ++row) {
        for (int column : columns) {
            if (!table.cellText(row, column).trimmed().isEmpty()) {
                rows.push_back(row);
                break;
            }
        }
    }
    return rows;
}

bool hasText(const ReportInput& input) {
    // Text of spaces and empty lines counts as no text.
    return input.text && !input.text->toPlainText().trimmed().isEmpty();
}

bool hasTable(const ReportInput& input) {
    return input.table && !usedRows(*input.table, usedColumns(*input.table)).empty();
}

bool hasGraph(const ReportInput& input) {
    const grapher::GraphChoice& g = input.graph;
    // Both column indices must be in range before they are used to read the table, and each column
    // needs a non-zero number.
    return input.table && g.abscissa >= 0 && g.abscissa < ValueTable::kColumnCount &&
           g.ordinate >= 0 && g.ordinate < ValueTable::kColumnCount &&
           hasNonZeroNumber(*input.table, g.abscissa) && hasNonZeroNumber(*input.table, g.ordinate);
}

// The law fitted again to the table as it stands; nothing when it no longer fits.
std::optional<grapher::Fit> currentFit(const ReportInput& input) {
    // Fitted afresh from the current table, so values changed since the lesson can remove the
    // Model section.
    if (!input.model || !input.table)
        return std::nullopt;
    const grapher::TablePoints points =
        grapher::tablePoints(*input.table, input.model->abscissa, input.model->ordinate);
    return grapher::fitModel(input.model->model, points.x, points.y).fit;
}

// The statistics computed during the lesson, computed again from the table
// as it stands; a column left with fewer than two values gives none.
struct ShownStatistics {
    int column;
    table::StatisticsText text;
};
std::vector<ShownStatistics> currentStatistics(const ReportInput& input) {
    std::vector<ShownStatistics> shown;
    if (!input.table)
        return shown;
    const ValueTable& table = *input.table;
    for (const auto& [column, step] : input.statistics) {
        // Out-of-range columns are skipped without a word.
        if (column < 0 || column >= ValueTable::kColumnCount)
            continue;
        const table::ColumnStatistics outcome = table::columnStatistics(table, column);
        // Fewer than two values: no statistics, so the column is left out.
        if (!outcome.statistics)
            continue;
        shown.push_back({column, table::statisticsText(outcome, column, table.cellText(0, column),
                                                       table.numberFormat(), step)});
    }
    return shown;
}

bool hasLaboratoryCurves(const ReportInput& input) {
    // Shown only when the curves are drawn and their figure has a non-empty size.
    return input.laboratoryCurves && input.laboratoryCurves->draw &&
           !input.laboratoryCurves->size.isEmpty();
}

QString columnName(const ValueTable& table, int column) {
    const QString title = table.cellText(0, column).trimmed();
    const QString name = QStringLiteral("C%1").arg(column + 1);
    // e.g. column index 2 untitled or titled "C3" gives C3; titled "T" gives the title in French
    // quotes.
    return title.isEmpty() || title == name ? name : quoted(title);
}

void heading(QTextCursor& cursor, const QString& text) {
    QTextBlockFormat block;
    // Space above and below the heading; the property lets keepHeadingsWithTheirSections find it.
    block.setTopMargin(14);
    block.setBottomMargin(6);
    block.setProperty(kHeadingProperty, true);
    cursor.insertBlock(block, charFormat(13, true, kHeadingColour));
    cursor.insertText(text);
    // A fresh 11-point block, so the section's text does not carry on in the heading's bold navy.
    cursor.insertBlock(QTextBlockFormat(), charFormat(11));
}

void writeHeader(QTextCursor& cursor, const ReportInput& input) {
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(8);
    // The document's first block takes the title; its block char format matches the inserted
    // text's.
    cursor.setBlockFormat(centred);
    cursor.setBlockCharFormat(charFormat(16, true, kHeadingColour));
    cursor.insertText(reportTitle(input), charFormat(16, true, kHeadingColour));
    const QLocale french(QLocale::French, QLocale::France);
    QStringList lines;
    if (!input.pupils.names.trimmed().isEmpty())
        lines << labelled(QStringLiteral("Élèves"), input.pupils.names.trimmed());
    if (!input.pupils.className.trimmed().isEmpty())
        lines << labelled(QStringLiteral("Classe"), input.pupils.className.trimmed());
    if (!input.place.isEmpty())
        lines << labelled(QStringLiteral("Lieu"), input.place);
    // Day 1 is written as the French ordinal "1er", other days as plain numbers, with the month
    // name in French.
    if (input.date.isValid())
        lines << labelled(
            QStringLiteral("Date"),
            french.toString(input.date, input.date.day() == 1 ? QStringLiteral("d'er' MMMM yyyy")
                                                              : QStringLiteral("d MMMM yyyy")));
    for (const QString& line : lines) {
        cursor.insertBlock(QTextBlockFormat(), charFormat(11));
        cursor.insertText(line, charFormat(11));
    }
}

void writeText(QTextCursor& cursor, const ReportInput& input) {
    heading(cursor, sectionTitle(Section::Text));
    // Copies the pupil's rich text, pictures included; their images are found through
    // ReportDocument.
    cursor.insertFragment(QTextDocumentFragment(input.text));
}

void writeTable(QTextCursor& cursor, const ValueTable& table) {
    heading(cursor, sectionTitle(Section::Table));
    const std::vector<int> columns = usedColumns(table);
    const std::vector<int> rows = usedRows(table, columns);
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderBrush(QColor(90, 90, 90));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(4);
    format.setCellSpacing(0);
    format.setHeaderRowCount(1);
    format.setAlignment(Qt::AlignHCenter);
    // One row more than the used rows, for the titles; as header row it is repeated on each page
    // the table spans.
    QTextTable* grid = cursor.insertTable(int(rows.size()) + 1, int(columns.size()), format);
    for (size_t c = 0; c < columns.size(); ++c) {
        const int column = columns[c];
        QTextTableCell cell = grid->cellAt(0, int(c));
        QTextCharFormat shade = cell.format();
        shade.setBackground(kHeaderCellColour);
        cell.setFormat(shade);
        // The title, then in smaller italics on a second line the column's formula, when it has
        // one.
        QTextCursor at = cell.firstCursorPosition();
        QTextBlockFormat centre;
        centre.setAlignment(Qt::AlignHCenter);
        at.setBlockFormat(centre);
        at.insertText(table.cellText(0, column), charFormat(10, true));
        const QString formula = table.formula(column).trimmed();
        if (!formula.isEmpty()) {
            at.insertBlock(centre);
            QTextCharFormat italic = charFormat(9);
            italic.setFontItalic(true);
            at.insertText(QStringLiteral("= ") + formula, italic);
        }
    }
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < columns.size(); ++c) {
            // Grid row r + 1, since grid row 0 holds the titles; rows[r] maps it back to the
            // table's row.
            QTextCursor at = grid->cellAt(int(r) + 1, int(c)).firstCursorPosition();
            at.setBlockFormat(right);
            at.insertText(table.cellText(rows[r], columns[c]), charFormat(10));
        }
    }
    // After insertTable the cursor sits in the first cell; moving to the end puts the following
    // sections after the table.
    cursor.movePosition(QTextCursor::End);
}

void writeGraph(QTextCursor& cursor, const ReportInput& input,
                const std::optional<grapher::Fit>& fit, QObject* owner) {
    heading(cursor, sectionTitle(Section::Graph));
    const ValueTable& table = *input.table;
    const grapher::GraphChoice& g = input.graph;
    grapher::GraphCurve curve;
    // The fitted curve is drawn only when a fit is passed in and the model's columns are the
    // graph's; otherwise curve stays default-made and the graph is drawn from the table alone.
    if (fit && input.model->abscissa == g.abscissa && input.model->ordinate == g.ordinate)
        curve = [model = fit->model, parameters = fit->parameters](double x) {
            return grapher::modelValue(model, parameters, x);
        };
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // Keeps the figure's block whole on one page.
    centred.setNonBreakableLines(true);
    cursor.setBlockFormat(centred);
    // The graph window's drawing, on its square surface scaled to the page.
    figures(owner).insertAt(
        cursor,
        Figure{QSizeF(grapher::kSurfaceSize, grapher::kSurfaceSize),
               [&table, g, curve = std::move(curve)](QPainter& painter, const QRectF& place) {
                   // Maps the square drawing surface onto the place given on the page; a place
                   // twice the surface's side doubles every coordinate. The table is captured by
                   // reference, so it must outlive every painting of the document.
                   painter.translate(place.topLeft());
                   painter.scale(place.width() / grapher::kSurfaceSize,
                                 place.height() / grapher::kSurfaceSize);
                   grapher::paintGraph(painter, table, g, curve);
               },
               kGraphWidthCm});
    // The caption goes in a new centred block under the figure.
    cursor.insertBlock(centred, charFormat(10));
    cursor.insertText(columnName(table, g.ordinate) + QStringLiteral(" en fonction de ") +
                          columnName(table, g.abscissa),
                      charFormat(10));
    // The graph has no numbers on its axes: the window says what a division
    // is worth beside it, and so does the report, or the graph cannot be read.
    QPicture probe;
    // A throw-away painting, without the curve, made only to get the divisions that paintGraph
    // returns.
    QPainter painter(&probe);
    const std::optional<grapher::Divisions> divisions = grapher::paintGraph(painter, table, g);
    painter.end();
    if (divisions) {
        QString scale = grapher::divisionText(*divisions);
        // The window's blank line between its parts becomes a single line break, so the scale
        // stays inside the caption's block.
        scale.replace(QStringLiteral("\r\n\r\n"), QString(QChar::LineSeparator));
        cursor.insertText(QChar(QChar::LineSeparator) + scale, charFormat(9.5));
    }
}

void writeModel(QTextCursor& cursor, const ReportInput& input, const grapher::Fit& fit) {
    heading(cursor, sectionTitle(Section::Model));
    const ValueTable& table = *input.table;
    // The model's own columns, which may differ from the graph's.
    const int x = input.model->abscissa, y = input.model->ordinate;
    QStringList lines;
    lines << labelled(
        QStringLiteral("Grandeurs"),
        columnName(table, y) + QStringLiteral(" en fonction de ") + columnName(table, x));
    lines << labelled(QStringLiteral("Loi"), grapher::modelText(fit.model));
    lines << grapher::fitLines(fit);
    // An exercise that asks the pupil to compute g gets no answer in the report.
    if (input.gravityLine)
        if (const auto g = grapher::gravityLine(fit, table.cellText(0, x), table.cellText(0, y)))
            lines << *g;
    // The results are read together: one block, never split across pages.
    QTextBlockFormat together;
    // With this property, a heading whose results would end on a later page is moved there with
    // them.
    together.setProperty(kTogetherProperty, true);
    cursor.setBlockFormat(together);
    // All lines go into one block, joined by line breaks, so the block can be measured as a whole.
    cursor.insertText(lines.join(QChar::LineSeparator), charFormat(11));
}

void writeStatistics(QTextCursor& cursor, const ReportInput& input,
                     const std::vector<ShownStatistics>& shown) {
    heading(cursor, sectionTitle(Section::Statistics));
    bool first = true;
    for (const ShownStatistics& s : shown) {
        // A blank block between two columns' results, none before the first.
        if (!first)
            cursor.insertBlock(QTextBlockFormat(), charFormat(11));
        first = false;
        // The window's heading, with the column's title when it has one.
        QStringList lines = s.text.lines;
        const QString title = input.table->cellText(0, s.column).trimmed();
        // e.g. column 0 titled "t" has its heading followed by the title in quotes; untitled or
        // titled "C1", the heading stays as it is.
        if (!title.isEmpty() && title != QStringLiteral("C%1").arg(s.column + 1))
            lines[0] += QStringLiteral(" ") + quoted(title);
        QTextBlockFormat together;
        together.setProperty(kTogetherProperty, true);
        cursor.setBlockFormat(together);
        cursor.insertText(lines[0], charFormat(11, true));
        // The remaining lines follow in normal weight, then the explanation in grey italics, all
        // in the same block.
        cursor.insertText(QChar(QChar::LineSeparator) + lines.mid(1).join(QChar::LineSeparator),
                          charFormat(11));
        QTextCharFormat note = charFormat(9.5, false, QColor(60, 60, 60));
        note.setFontItalic(true);
        cursor.insertText(QChar(QChar::LineSeparator) + s.text.explanation, note);
    }
}

void writeLaboratory(QTextCursor& cursor, const ReportInput& input, QObject* owner) {
    heading(cursor, sectionTitle(Section::LaboratoryWindow));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setNonBreakableLines(true);
    // A figure pushed to the next page takes its heading with it.
    centred.setProperty(kTogetherProperty, true);
    cursor.setBlockFormat(centred);
    // The laboratory curves are inserted as the caller gave them, size included.
    figures(owner).insertAt(cursor, *input.laboratoryCurves);
}

// The page index is the layout position divided by the page height; bottom uses its last pixel, so
// with a 1000-high page a block ending at exactly 1000 counts as page 0.
int pageOf(const QTextDocument& document, const QTextBlock& block, bool bottom = false) {
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    return int((bottom ? box.bottom() - 1 : box.top()) / document.pageSize().height());
}

// A heading left alone at the foot of a page goes to the next one, with the
// section it announces, and with the whole of a block read at once.
void keepHeadingsWithTheirSections(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (!block.blockFormat().boolProperty(kHeadingProperty) || !next.isValid())
            continue;
        // For a block read as a whole its bottom decides; for any other only its top, so a
        // paragraph beginning under its heading may run onto the next page.
        const bool together = next.blockFormat().boolProperty(kTogetherProperty);
        // e.g. page height 1000, heading top at 980 and the following block top at 1010: page 1
        // against page 0, so the heading moves.
        if (pageOf(document, next, together) > pageOf(document, block)) {
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            // The page break before the heading carries the heading, and what follows, to the next
            // page.
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
        }
    }
}

}  // namespace

QString sectionTitle(Section section) {
    switch (section) {
        case Section::Text:
            return QStringLiteral("Réponses");
        case Section::Table:
            return QStringLiteral("Tableau de mesures");
        case Section::Graph:
            return QStringLiteral("Graphique");
        case Section::Model:
            return QStringLiteral("Modélisation");
        case Section::Statistics:
            return QStringLiteral("Statistiques");
        case Section::LaboratoryWindow:
            return QStringLiteral("Courbes du laboratoire");
    }
    // Reached only for a value outside the cases: an empty title.
    return {};
}

ReportInput reportInput(const Lesson& lesson, const QString& exerciseTitle, QDate date) {
    ReportInput input;
    input.pupils = lesson.pupils();
    input.date = date;
    input.exerciseTitle = exerciseTitle;
    input.place = placeText(lesson.setup().placeIndex(), lesson.setup().planetCode());
    // The pupil's text is taken only when the lesson has an exercise; otherwise there is no Text
    // section.
    if (!lesson.exercisePath().isEmpty())
        input.text = &lesson.text();
    input.table = &lesson.table();
    input.model = lesson.lastModel();
    input.gravityLine = lesson.gravityLineShown();
    input.statistics = lesson.lastStatistics();
    // Without a last graph the model's columns are used; with neither, graph keeps its default,
    // which hasGraph must reject.
    if (lesson.lastGraph())
        input.graph = *lesson.lastGraph();
    else if (input.model)
        input.graph = {input.model->abscissa, input.model->ordinate};
    return input;
}

// Sections come in the order buildReport writes them.
std::vector<Section> filledSections(const ReportInput& input) {
    std::vector<Section> filled;
    if (hasText(input))
        filled.push_back(Section::Text);
    if (hasTable(input))
        filled.push_back(Section::Table);
    if (hasGraph(input))
        filled.push_back(Section::Graph);
    // The fit and statistics are computed here, and again by buildReport.
    if (currentFit(input))
        filled.push_back(Section::Model);
    if (!currentStatistics(input).empty())
        filled.push_back(Section::Statistics);
    if (hasLaboratoryCurves(input))
        filled.push_back(Section::LaboratoryWindow);
    return filled;
}

QString reportTitle(const ReportInput& input) {
    const QString title = input.exerciseTitle.trimmed();
    return title.isEmpty() ? QStringLiteral("Compte rendu")
                           : QStringLiteral("Compte rendu – ") + title;
}

QString placeText(int placeIndex, int planetCode) {
    const QString name = placeName(placeIndex);
    // Only the planet X place adds its code.
    if (placeIndex == kPlanetXIndex)
        return name + QStringLiteral(", code ") + planetCodeText(planetCode);
    return name;
}

QString safeFileName(const QString& text) {
    constexpr qsizetype kLongest = 60;
    // Whitespace is collapsed and the text cut to 60 UTF-16 units.
    QString kept = text.simplified().left(kLongest);
    // A cut between the two halves of a surrogate pair drops the lone first half.
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    QString safe;
    for (const QChar c : kept) {
        // Control characters and the characters Windows refuses in file names become '-'; e.g.
        // "Léa/Tom" gives "Léa-Tom".
        const bool forbidden = c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c);
        safe += forbidden ? QChar(u'-') : c;
    }
    // Trailing dots and spaces are removed; e.g. "Paul." gives "Paul".
    while (!safe.isEmpty() && (safe.back() == u'.' || safe.back() == u' '))
        safe.chop(1);
    return safe;
}

QString reportFileName(const PupilNames& pupils) {
    const QString names = safeFileName(pupils.names);
    // e.g. no usable name gives "Compte rendu.pdf"; "Léa, Tom" gives "Compte rendu - Léa,
    // Tom.pdf".
    if (names.isEmpty())
        return QStringLiteral("Compte rendu.pdf");
    return QStringLiteral("Compte rendu - ") + names + QStringLiteral(".pdf");
}

std::unique_ptr<QTextDocument> buildReport(const ReportInput& input, const SectionChoice& chosen,
                                           QPaintDevice& device, QSizeF pageBody) {
    // The document is given the pupil's text, possibly null, to find that text's pictures.
    auto document = std::make_unique<ReportDocument>(input.text);
    // No margin of its own: pageBody is already the page's printable area.
    document->setDocumentMargin(0);
    document->setDefaultFont(reportFont(11));
    document->setMetaInformation(QTextDocument::DocumentTitle, reportTitle(input));

    QTextCursor cursor(document.get());
    // Laid out once, when whole: a layout after each of a full table's five
    // hundred cells would take seconds.
    cursor.beginEditBlock();
    writeHeader(cursor, input);
    const std::vector<Section> filled = filledSections(input);
    // A section is written only when chosen and filled, so each writer can rely on its data: *fit
    // below is reached only when currentFit gave a value.
    const auto included = [&](Section s) {
        return chosen.has(s) && std::find(filled.begin(), filled.end(), s) != filled.end();
    };
    const std::optional<grapher::Fit> fit = currentFit(input);
    if (included(Section::Text))
        writeText(cursor, input);
    if (included(Section::Table))
        writeTable(cursor, *input.table);
    if (included(Section::Graph))
        writeGraph(cursor, input, included(Section::Model) ? fit : std::nullopt, document.get());
    if (included(Section::Model))
        writeModel(cursor, input, *fit);
    if (included(Section::Statistics))
        writeStatistics(cursor, input, currentStatistics(input));
    if (included(Section::LaboratoryWindow))
        writeLaboratory(cursor, input, document.get());
    cursor.endEditBlock();
    // The device is set after writing, then the page size, so the layout uses the device's
    // measures; the headings are checked last, on that final layout.
    document->documentLayout()->setPaintDevice(&device);
    document->setPageSize(pageBody);
    keepHeadingsWithTheirSections(*document);
    return document;
}

}  // namespace report
