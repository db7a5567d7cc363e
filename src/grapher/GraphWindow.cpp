// SPDX-License-Identifier: GPL-3.0-or-later
#include "grapher/GraphWindow.h"
#include "ui/Place.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

#include "grapher/GraphDecor.h"
#include "grapher/ModellingWindow.h"
#include "printing/PicturePrinting.h"
#include "printing/ProgramPrinter.h"
#include "table/ColumnName.h"
#include "table/ValueTable.h"
#include "ui/Clipboard.h"
#include "ui/KeepOnScreen.h"
#include "ui/Fonts.h"
#include "ui/TitleBand.h"

using ui::place;

namespace {

// Height of the title band. resizeEvent stretches the band to the window's width and puts the
// graph below it.
constexpr int kTitleHeight = 44;

// The title band titleBand, painted character by character.
class TitleBand : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        ui::paintTitleBand(painter, rect(), grapher::kTitle);
    }
};

// Placed at the origin, since resizeEvent moves each button to the bottom of the panel. The
// tooltip also serves as the accessible name.
QToolButton* pictureButton(QWidget* parent, const char* name, const QString& tooltip,
                           const char* picture) {
    auto* button = place(new QToolButton(parent), name, 0, 0, 40, 40);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setIcon(QIcon(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(picture))));
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QCheckBox* option(QWidget* parent, const char* name, const QString& caption, int top,
                  int lines = 1) {
    // The panel is narrow: a long caption is shown on two lines, and its
    // accessible name keeps the caption whole.
    QString shown = caption;
    if (lines > 1) {
        // Only the space that opens the first " par " becomes a line break ("Représenter un point"
        // / "par une croix"). Without " par " the caption keeps one line in a box sized for two.
        const qsizetype cut = caption.indexOf(QStringLiteral(" par "));
        if (cut > 0)
            shown[cut] = u'\n';
    }
    // 16 pixels per line plus 4: 20 high for one line, 36 for two.
    auto* box = place(new QCheckBox(shown, parent), name, 12, top, 140, 16 * lines + 4);
    box->setAccessibleName(caption);
    // Checked, like GraphChoice's defaults. The toggled signal is connected only later in
    // buildPanel, so this draws nothing.
    box->setChecked(true);
    return box;
}

}  // namespace

// picture_ is a blank surface before buildPanel runs, since showPicture shows it there.
GraphWindow::GraphWindow(ValueTable& table, QPrinter& printer, ui::Platform& platform,
                         QWidget* mainWindow)
    : QDialog(mainWindow),
      table_(table),
      printer_(printer),
      platform_(platform),
      picture_(grapher::blankSurface()),
      screenDpi_(printing::screenDpi()) {
    setObjectName(QStringLiteral("grapheur"));
    setModal(true);
    setFont(ui::windowFont());
    buildPanel();

    if (mainWindow != nullptr) {
        setWindowTitle(mainWindow->windowTitle());
        setWindowIcon(mainWindow->windowIcon());
        setGeometry(mainWindow->geometry());
        // Only the maximised flag is copied, so a minimised main window does not minimise the
        // graph window.
        setWindowState(mainWindow->windowState() & Qt::WindowMaximized);
        ui::keepOnScreen(*this);
    } else {
        resize(792, 571);
    }
    // Called last, because the selections it makes redraw, and redrawing needs every control in
    // place.
    fillLists();
}

void GraphWindow::buildPanel() {
    // 792 wide at first; resizeEvent widens it to the window.
    titleBand = place(new TitleBand(this), "tito", 0, 0, 792, kTitleHeight);
    titleBand->setAccessibleName(grapher::kTitle);

    // Wide enough for a column's address and a short title (« C1 — L (m) »);
    // the captions are drawn right before them.
    abscissaList = place(new QComboBox(this), "Combo1", 58, 82, 92, 21);
    ordinateList = place(new QComboBox(this), "Combo2", 58, 114, 92, 21);
    abscissaList->setAccessibleName(QStringLiteral("Abscisse"));
    ordinateList->setAccessibleName(QStringLiteral("Ordonnée"));

    joinPoints = option(this, "Check1", QStringLiteral("Lier les points"), 198);
    showGrid = option(this, "Check2", QStringLiteral("Afficher la grille"), 222);
    crossPoints =
        option(this, "Check3", QStringLiteral("Représenter un point par une croix"), 246, 2);

    divisionsReading =
        place(new QLabel(QStringLiteral("En abscisse une division correspond à"), this), "Label1",
              12, 328, 136, 130);
    divisionsReading->setWordWrap(true);
    divisionsReading->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    graphPicture =
        place(new QLabel(this), "Picture1", 0, 0, grapher::kSurfaceSize, grapher::kSurfaceSize);
    graphPicture->setAccessibleName(QStringLiteral("Graphe"));
    // Shows the white picture until fillLists draws.
    showPicture();

    printButton = pictureButton(this, "Image2", QStringLiteral("Imprimer le graphe"), "print");
    copyButton = pictureButton(this, "Image4", QStringLiteral("Copier"), "copy");
    closeButton = pictureButton(this, "Image5", QStringLiteral("Fermer"), "close");
    modelButton =
        place(new QPushButton(QStringLiteral("Modéliser"), this), "Modeliser", 19, 0, 120, 26);
    // Without auto-default, Enter in the dialog does not press this button.
    modelButton->setAutoDefault(false);

    connect(abscissaList, &QComboBox::currentIndexChanged, this, &GraphWindow::redraw);
    connect(ordinateList, &QComboBox::currentIndexChanged, this, &GraphWindow::redraw);
    for (QCheckBox* box : {joinPoints, showGrid, crossPoints})
        connect(box, &QCheckBox::toggled, this, &GraphWindow::redraw);
    connect(printButton, &QToolButton::clicked, this, &GraphWindow::printGraph);
    connect(copyButton, &QToolButton::clicked, this, &GraphWindow::copyGraph);
    connect(closeButton, &QToolButton::clicked, this, &QDialog::accept);
    connect(modelButton, &QPushButton::clicked, this, &GraphWindow::openModelling);
}

void GraphWindow::fillLists() {
    for (QComboBox* list : {abscissaList, ordinateList}) {
        // Adding the first item to an empty list selects it and signals. The blocker keeps those
        // half-filled lists from redrawing.
        QSignalBlocker block(list);
        for (int column = 0; column < ValueTable::kColumnCount; ++column)
            list->addItem(table::columnName(table_, column));
        // The open list shows every name whole, however long its title.
        list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 8);
        // With no selection, the next setCurrentIndex is a change and signals. The first call
        // draws nothing, because the ordinate is still -1 and drawGraph leaves the picture as it
        // is. The second call draws C2 against C1.
        list->setCurrentIndex(-1);
    }
    // Each selection draws; the second one shows C2 against C1.
    abscissaList->setCurrentIndex(0);
    ordinateList->setCurrentIndex(1);
}

grapher::GraphChoice GraphWindow::choice() const {
    grapher::GraphChoice c;
    // -1 passes through when a list has no selection.
    c.abscissa = abscissaList->currentIndex();
    c.ordinate = ordinateList->currentIndex();
    c.join = joinPoints->isChecked();
    c.grid = showGrid->isChecked();
    c.crosses = crossPoints->isChecked();
    return c;
}

void GraphWindow::redraw() {
    const auto divisions = grapher::drawGraph(picture_, table_, choice());
    // When no graph is drawn, the reading keeps its earlier text.
    if (divisions)
        divisionsReading->setText(grapher::divisionText(*divisions)
                                      .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    showPicture();
}

// The printer and the clipboard take the graph at its size; the screen shows it
// drawn anew at the screen's pixel ratio when that is not 1.
void GraphWindow::showPicture() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1) {
        graphPicture->setPixmap(QPixmap::fromImage(picture_));
        return;
    }
    // shown_ is rebuilt only when the screen's ratio differs from its own. It is then redrawn from
    // the same choice, not scaled from picture_.
    if (shown_.devicePixelRatio() != ratio)
        shown_ = grapher::blankSurface(ratio);
    grapher::drawGraph(shown_, table_, choice());
    graphPicture->setPixmap(QPixmap::fromImage(shown_));
}

void GraphWindow::printGraph() {
    // A cancelled printer choice prints nothing.
    if (!printing::choosePrinter(printer_, platform_, this))
        return;
    printing::printWithOutput(printer_, platform_, this,
                              [this] { printing::printGraph(printer_, picture_, screenDpi_); });
}

void GraphWindow::copyGraph() {
    // This always copies the ratio-1 picture_, never shown_.
    ui::copyImage(picture_);
}

void GraphWindow::openModelling() {
    // A list with no selection gives -1, which becomes column 0.
    ModellingWindow window(table_, printer_, platform_, std::max(0, abscissaList->currentIndex()),
                           std::max(0, ordinateList->currentIndex()), this);
    window.setGravityLine(gravityLine_);
    platform_.showModal(window);
    // A window closed without a fit leaves the earlier law in place.
    if (const auto fitted = window.modelChoice())
        modelChoice_ = fitted;
    redraw();
}

void GraphWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The captions follow the lists wherever they are placed.
    grapher::paintGraphPanel(painter, height(), abscissaList->geometry(), ordinateList->geometry());
}

void GraphWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    titleBand->setGeometry(0, 0, width(), kTitleHeight);
    const int free = height() - kTitleHeight;
    // The graph is centred in the area right of the panel and its 1-pixel edge, below the title
    // band, and pinned left or top when the window is too small: at 792 by 571, x = 159 + (792 -
    // 159 - 501) / 2 = 225 and y = 44 + (527 - 501) / 2 = 57.
    graphPicture->move(
        grapher::kPanelWidth + 1 +
            std::max(0, (width() - grapher::kPanelWidth - 1 - grapher::kSurfaceSize) / 2),
        kTitleHeight + std::max(0, (free - grapher::kSurfaceSize) / 2));
    // The buttons sit 52 pixels above the bottom but never above 470, with Modéliser 34 pixels
    // higher: at a height of 571 the buttons sit at 519 and Modéliser at 485.
    const int buttonsTop = std::max(470, height() - 52);
    printButton->move(19, buttonsTop);
    copyButton->move(59, buttonsTop);
    closeButton->move(99, buttonsTop);
    modelButton->move(19, buttonsTop - 34);
}
