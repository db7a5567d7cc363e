// SPDX-License-Identifier: GPL-3.0-or-later
#include "grapher/ModellingWindow.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include "grapher/FitPlot.h"
#include "grapher/FitText.h"
#include "printing/ProgramPrinter.h"
#include "table/ColumnName.h"
#include "table/ValueTable.h"
#include "ui/Clipboard.h"
#include "ui/KeepOnScreen.h"

namespace {

// Used both as the dialog's caption and as the title of the message box that reportModel shows
// when no column is empty.
const QString kWindowTitle = QStringLiteral("Modélisation");
// Measured points and residual markers share this colour; their borders use a darker shade of it.
const QColor kPointColour{255, 0, 0};
// The fitted curve is drawn with this colour at width 2, and the residuals' zero line with it at
// width 1.
const QColor kCurveColour{0, 0, 128};
// Sets the results label's text colour when the law cannot be fitted; fitLaw clears that style
// again after a successful fit.
const QColor kErrorColour{128, 0, 0};

// Adds one entry per table column in column order, so an entry's index is the column number that
// fitLaw and printPage pass to the table. The starting column is clamped into range: with five
// columns, −1 gives 0 and 7 gives 4.
QComboBox* columnList(QWidget* parent, const ValueTable& table, const char* name,
                      const QString& accessibleName, int column) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(accessibleName);
    for (int c = 0; c < ValueTable::kColumnCount; ++c)
        list->addItem(table::columnName(table, c));
    list->setCurrentIndex(std::clamp(column, 0, ValueTable::kColumnCount - 1));
    return list;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // Without auto-default, a button does not become the dialog's default when it takes focus, so
    // Enter does not press it.
    b->setAutoDefault(false);
    return b;
}

// The axis is added to the chart on the given side here; a series still has to be attached to it,
// which attach does.
QValueAxis* axis(QChart* chart, Qt::Alignment side) {
    auto* a = new QValueAxis(chart);
    a->setGridLineVisible(true);
    chart->addAxis(a, side);
    return a;
}

// Numbers on the axes are written the French way, with a decimal comma.
QChart* chart() {
    auto* c = new QChart();
    c->setLocalizeNumbers(true);
    c->setLocale(QLocale(QLocale::French, QLocale::France));
    c->setBackgroundRoundness(0);
    // Plain colours only: a shadow would be printed as a picture.
    c->setDropShadowEnabled(false);
    c->setBackgroundBrush(Qt::white);
    c->setMargins(QMargins(4, 4, 4, 4));
    return c;
}

// The series is added to the chart before the axes are attached to it, and both axes must already
// belong to the same chart.
void attach(QChart* chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// applyNiceNumbers may widen the range to round tick values, so the label format is worked out
// from the axis's own min, max and tick count afterwards, not from the range passed in.
void setRange(QValueAxis* axis, const grapher::Range& range) {
    axis->setRange(range.low, range.high);
    axis->applyNiceNumbers();
    axis->setLabelFormat(grapher::axisLabelFormat(axis->min(), axis->max(), axis->tickCount()));
}

// Copies the points into the QList that the series' replace takes.
QList<QPointF> list(const std::vector<QPointF>& points) {
    return QList<QPointF>(points.begin(), points.end());
}

}  // namespace

ModellingWindow::ModellingWindow(ValueTable& table, QPrinter& printer, ui::Platform& platform,
                                 int xColumn, int yColumn, QWidget* parent)
    : QDialog(parent), table_(table), printer_(printer), platform_(platform) {
    setObjectName(QStringLiteral("modelling"));
    setWindowTitle(kWindowTitle);
    setModal(true);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // The column lists are built first because buildControls, buildCharts and the layout below do
    // not create them, and fitLaw reads their current indexes.
    abscissaList = columnList(this, table_, "Combo1", QStringLiteral("Abscisse"), xColumn);
    ordinateList = columnList(this, table_, "Combo2", QStringLiteral("Ordonnée"), yColumn);
    buildControls();
    buildCharts();

    auto* layout = new QHBoxLayout(this);
    auto* panel = new QWidget(this);
    // The results label wraps at this fixed width; fitLaw's word joiner depends on that wrapping.
    panel->setFixedWidth(270);
    auto* side = new QVBoxLayout(panel);
    side->setContentsMargins(0, 0, 0, 0);
    auto* choices = new QFormLayout();
    choices->addRow(QStringLiteral("Abscisse\u00a0:"), abscissaList);
    choices->addRow(QStringLiteral("Ordonnée\u00a0:"), ordinateList);
    choices->addRow(QStringLiteral("Modèle\u00a0:"), lawList);
    side->addLayout(choices);
    side->addWidget(results);
    side->addSpacing(12);
    auto* report = new QFormLayout();
    report->addRow(QStringLiteral("Colonne\u00a0:"), modelColumnList);
    side->addLayout(report);
    side->addWidget(reportButton);
    side->addStretch(1);
    auto* commands = new QHBoxLayout();
    commands->addWidget(printButton);
    commands->addWidget(copyButton);
    commands->addWidget(closeButton);
    side->addLayout(commands);
    layout->addWidget(panel);
    // Stretch 1 gives all extra width to the plots; the panel keeps its fixed width.
    layout->addWidget(plots_, 1);

    resize(960, 660);
    setMinimumSize(720, 480);
    ui::keepOnScreen(*this);
    // Lists the empty columns before the first fit, so the report controls match the table when
    // the window opens.
    fillEmptyColumns();
    // The first fit runs here, before the signals are connected, so building the lists does not
    // trigger extra fits.
    fitLaw();

    // Any change of abscissa, ordinate or law refits from scratch and redraws both plots.
    connect(abscissaList, &QComboBox::currentIndexChanged, this, &ModellingWindow::fitLaw);
    connect(ordinateList, &QComboBox::currentIndexChanged, this, &ModellingWindow::fitLaw);
    connect(lawList, &QComboBox::currentIndexChanged, this, &ModellingWindow::fitLaw);
    connect(reportButton, &QPushButton::clicked, this, &ModellingWindow::reportModel);
    connect(printButton, &QPushButton::clicked, this, &ModellingWindow::printCurves);
    connect(copyButton, &QPushButton::clicked, this, &ModellingWindow::copyCurves);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ModellingWindow::buildControls() {
    lawList = new QComboBox(this);
    lawList->setObjectName(QStringLiteral("modelChoice"));
    lawList->setAccessibleName(QStringLiteral("Modèle"));
    // Items are added in kModels order, which is what lets model() index kModels with the list's
    // current index.
    for (grapher::Model m : grapher::kModels)
        lawList->addItem(grapher::modelText(m));

    results = new QLabel(this);
    results->setObjectName(QStringLiteral("results"));
    // A screen reader speaks the results themselves (the label's text is its
    // name); "Résultats" says what they are.
    results->setAccessibleDescription(QStringLiteral("Résultats"));
    results->setWordWrap(true);
    results->setTextInteractionFlags(Qt::TextSelectableByMouse);
    results->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    results->setMinimumHeight(150);
    QFont big = results->font();
    // The results font is 15 % larger than the label's default; for example, 10 pt becomes 11.5
    // pt.
    big.setPointSizeF(big.pointSizeF() * 1.15);
    results->setFont(big);

    modelColumnList = new QComboBox(this);
    modelColumnList->setObjectName(QStringLiteral("columnChoice"));
    modelColumnList->setAccessibleName(QStringLiteral("Colonne du modèle"));
    reportButton = button(this, "writeToTableButton", QStringLiteral("Reporter dans le tableau"));
    printButton = button(this, "printButton", QStringLiteral("Imprimer"));
    copyButton = button(this, "copyButton", QStringLiteral("Copier"));
    closeButton = button(this, "closeButton", QStringLiteral("Fermer"));
}

void ModellingWindow::buildCharts() {
    chart_ = chart();
    axisX_ = axis(chart_, Qt::AlignBottom);
    axisY_ = axis(chart_, Qt::AlignLeft);
    points_ = new QScatterSeries(chart_);
    points_->setName(QStringLiteral("Mesures"));
    points_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    points_->setMarkerSize(9);
    points_->setColor(kPointColour);
    points_->setBorderColor(kPointColour.darker());
    curve_ = new QLineSeries(chart_);
    curve_->setPen(QPen(kCurveColour, 2));
    attach(chart_, curve_, axisX_, axisY_);
    attach(chart_, points_, axisX_, axisY_);
    chart_->legend()->setAlignment(Qt::AlignTop);

    residualChart_ = chart();
    residualX_ = axis(residualChart_, Qt::AlignBottom);
    residualY_ = axis(residualChart_, Qt::AlignLeft);
    residualY_->setTitleText(QStringLiteral("Résidus"));
    // The residuals' strip is a quarter of the plots: five numbers on its
    // short axis leave each less than a line's height, and the charts then
    // write « … » for them (a window fitted to a small screen, or at 150 %).
    // Their range is symmetric about 0: −r, 0 and r say all there is.
    residualY_->setTickCount(3);
    zero_ = new QLineSeries(residualChart_);
    zero_->setPen(QPen(kCurveColour, 1));
    residuals_ = new QScatterSeries(residualChart_);
    residuals_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    residuals_->setMarkerSize(7);
    residuals_->setColor(kPointColour);
    residuals_->setBorderColor(kPointColour.darker());
    attach(residualChart_, zero_, residualX_, residualY_);
    attach(residualChart_, residuals_, residualX_, residualY_);
    residualChart_->legend()->hide();

    plots_ = new QWidget(this);
    plots_->setObjectName(QStringLiteral("plots"));
    // White around the charts too, as the picture is copied and printed.
    QPalette white = plots_->palette();
    white.setColor(QPalette::Window, Qt::white);
    plots_->setPalette(white);
    plots_->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(plots_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    curveView = new QChartView(chart_, plots_);
    curveView->setObjectName(QStringLiteral("curve"));
    curveView->setAccessibleName(QStringLiteral("Courbe"));
    curveView->setRenderHint(QPainter::Antialiasing);
    residualView = new QChartView(residualChart_, plots_);
    residualView->setObjectName(QStringLiteral("residuals"));
    residualView->setAccessibleName(QStringLiteral("Résidus"));
    residualView->setRenderHint(QPainter::Antialiasing);
    residualView->setMinimumHeight(150);
    // Stretch factors 3 and 1 give the curve three quarters of the plots' height and the residuals
    // one quarter, within the residual view's 150-pixel minimum.
    column->addWidget(curveView, 3);
    column->addWidget(residualView, 1);
}

grapher::Model ModellingWindow::model() const {
    // currentIndex is −1 when no item is selected; clamping it to 0 then yields the first law
    // instead of an out-of-range index.
    return grapher::kModels[size_t(std::max(0, lawList->currentIndex()))];
}

// Refits right away so the results text shows the new setting for the gravity line.
void ModellingWindow::setGravityLine(grapher::GravityLine line) {
    gravityLine_ = line;
    fitLaw();
}

namespace {

// For Shown, the switch breaks and the computed text g is returned. The other two settings replace
// that text with a line telling the pupil to work g out.
QString gravityLineText(grapher::GravityLine line, const QString& g) {
    switch (line) {
        case grapher::GravityLine::Shown:
            break;
        case grapher::GravityLine::TurnedOffForExercise:
            return QStringLiteral(
                "g = 4π²/a\u00a0: à calculer vous-même (calcul automatique "
                "désactivé pour cet exercice)");
        case grapher::GravityLine::UnknownPlanet:
            return QStringLiteral(
                "g = 4π²/a\u00a0: à calculer vous-même (le g de la "
                "planète X est à trouver)");
    }
    return g;
}

}  // namespace

std::optional<grapher::ModelChoice> ModellingWindow::modelChoice() const {
    // An empty fit means the last fitLaw failed, so there is no choice to report.
    if (!fit_)
        return std::nullopt;
    return grapher::ModelChoice{model(), abscissaList->currentIndex(),
                                ordinateList->currentIndex()};
}

// Reads both column indexes, takes the rows where both cells hold numbers, fits the chosen law to
// them, and then either fills the results or shows the fit's error. It always retitles the axes
// and redraws, so the plots follow the lists even when the fit fails.
void ModellingWindow::fitLaw() {
    const int xColumn = abscissaList->currentIndex();
    const int yColumn = ordinateList->currentIndex();
    const auto points = grapher::tablePoints(table_, xColumn, yColumn);
    const auto outcome = grapher::fitModel(model(), points.x, points.y);
    // fit_ is stored before anything else reads it: drawPlots, reportModel, modelChoice and the
    // report button's state all depend on it.
    fit_ = outcome.fit;
    if (fit_) {
        QStringList lines{grapher::modelText(model())};
        lines << grapher::fitLines(*fit_);
        // The gravity line is added only when gravityLine returns a value for this fit and the
        // texts in row 0 of the two columns.
        if (const auto g = grapher::gravityLine(*fit_, table_.cellText(0, xColumn),
                                                table_.cellText(0, yColumn)))
            lines << gravityLineText(gravityLine_, *g);
        // Clears any error colour left from an earlier failed fit.
        results->setStyleSheet(QString());
        // The label wraps long lines at the panel's width, and a slash lets a
        // line break: a word joiner keeps « N/kg » whole.
        results->setText(
            lines.join(u'\n').replace(QStringLiteral("/kg"), QStringLiteral("/\u2060kg")));
    } else {
        results->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3)")
                                   .arg(kErrorColour.red())
                                   .arg(kErrorColour.green())
                                   .arg(kErrorColour.blue()));
        results->setText(outcome.error);
    }
    // A failed fit disables reporting; reportModel also checks fit_ itself.
    reportButton->setEnabled(fit_.has_value());
    // The text in row 0 of each column serves as axis title. The residual Y axis keeps its fixed
    // title "Résidus".
    axisX_->setTitleText(table_.cellText(0, xColumn));
    axisY_->setTitleText(table_.cellText(0, yColumn));
    residualX_->setTitleText(table_.cellText(0, xColumn));
    curve_->setName(grapher::modelText(model()));
    drawPlots(points);
}

void ModellingWindow::drawPlots(const grapher::TablePoints& points) {
    const auto plot = grapher::plotData(points, fit_);
    points_->replace(list(plot.points));
    curve_->replace(list(plot.curve));
    residuals_->replace(list(plot.residuals));
    zero_->replace(QList<QPointF>{{plot.x.low, 0}, {plot.x.high, 0}});
    // The residual X axis gets the same range as the main X axis, so each residual sits under its
    // point.
    setRange(axisX_, plot.x);
    setRange(axisY_, plot.y);
    setRange(residualX_, plot.x);
    setRange(residualY_, plot.residual);
    // The zero line spans the nice range the axis ended up with.
    zero_->replace(QList<QPointF>{{axisX_->min(), 0}, {axisX_->max(), 0}});
}

void ModellingWindow::fillEmptyColumns() {
    // Each item's data holds the real column number, because the list skips columns that are not
    // empty. For example, if only columns 2 and 4 are empty, items 0 and 1 carry 2 and 4.
    modelColumnList->clear();
    for (int c : grapher::emptyColumns(table_))
        modelColumnList->addItem(table::columnName(table_, c), c);
}

void ModellingWindow::reportModel() {
    if (!fit_)
        return;
    // With no empty column the model has nowhere to go, so the pupil is told to clear one.
    if (modelColumnList->count() == 0) {
        platform_.message(
            this, ui::Icon::Information, kWindowTitle,
            QStringLiteral("Aucune colonne vide\u00a0: effacez une colonne du tableau "
                           "pour y reporter le modèle."),
            ui::Buttons::Ok);
        return;
    }
    // Takes the column from the item's data, not from its position in the list.
    const int column = modelColumnList->currentData().toInt();
    grapher::reportModel(table_, column, abscissaList->currentIndex(), *fit_);
    // Refills the list because the column just written is no longer empty.
    fillEmptyColumns();
}

QImage ModellingWindow::picture() const {
    // Captures the plots widget as it appears on screen, including the white background set in
    // buildCharts.
    return plots_->grab().toImage();
}

void ModellingWindow::copyCurves() {
    ui::copyImage(picture());
}

void ModellingWindow::printCurves() {
    // Nothing is printed if the printer choice returns false.
    if (!printing::choosePrinter(printer_, platform_, this))
        return;
    printing::printWithOutput(printer_, platform_, this, [this] { printPage(); });
}

// The model and its numbers at the top of the page, the plots under them at
// the page's width.
void ModellingWindow::printPage() {
    QPainter painter;
    // Nothing is drawn if the painter cannot start on the printer.
    if (!painter.begin(&printer_))
        return;
    const QRect page = painter.viewport();
    QFont font(QStringLiteral("Arial"), 11);
    painter.setFont(font);
    const QString heading = QStringLiteral("Modélisation de %1 en fonction de %2")
                                .arg(table_.cellText(0, ordinateList->currentIndex()),
                                     table_.cellText(0, abscissaList->currentIndex()));
    const QString text = heading + u'\n' + results->text();
    // The text's bounding box tells where the text ends, so the plots can start below it.
    QRect textBox = painter.boundingRect(page, Qt::AlignLeft | Qt::AlignTop, text);
    painter.drawText(page, Qt::AlignLeft | Qt::AlignTop, text);
    // Leaves a gap of one fortieth of the page height between the text and the plots.
    const int top = textBox.bottom() + page.height() / 40;
    // The plots are drawn through the painter rather than as a screen picture,
    // so that lines and texts keep the printer's resolution.
    QSizeF size = plots_->size();
    // Scales the plots' on-screen size to fit the page width and the height left below the text,
    // keeping their proportions. For example, 800×600 plots on a 4000-wide page with 5000 left
    // become 4000×3000.
    size.scale(QSizeF(page.width(), page.bottom() - top), Qt::KeepAspectRatio);
    // The scale is the same on both axes; with the example above it is 4000 / 800 = 5.
    const double scale = size.width() / plots_->width();
    // Centres the plots horizontally on the page and places them at the top position worked out
    // above.
    const QPointF corner(page.left() + (page.width() - size.width()) / 2, top);
    for (QChartView* view : {curveView, residualView}) {
        // Each view keeps its offset within plots_, multiplied by the scale, so the 3:1 stack seen
        // on screen is reproduced on paper.
        const QRectF place(corner + QPointF(view->geometry().topLeft()) * scale,
                           QSizeF(view->size()) * scale);
        view->render(&painter, place, view->viewport()->rect());
    }
    painter.end();
}
