// SPDX-License-Identifier: GPL-3.0-or-later
#include "grapher/grapheur.h"
#include "ui/Place.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

#include "grapher/GraphDecor.h"
#include "grapher/Modelisation.h"
#include "printing/PicturePrinting.h"
#include "printing/ProgramPrinter.h"
#include "table/ValueTable.h"
#include "ui/FitOnScreen.h"
#include "ui/Fonts.h"
#include "ui/TitleBand.h"

using ui::place;

namespace {

// The height of the title band. resizeEvent stretches the band to the window's width and centres
// the graph in the space below it.
constexpr int kTitleHeight = 44;

// The title band tito, painted character by character.
class TitleBand : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // Repaints the whole band from grapher::kTitle on every paint event, fitted to the widget's
    // current rectangle.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        ui::paintTitleBand(painter, rect(), grapher::kTitle);
    }
};

// The button is placed at 0,0 with a size of 40×40; resizeEvent later moves it to its real
// position. The tooltip also serves as its accessible name, and the icon comes from the resource
// ":/pictures/<picture>.png".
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
        // Only the first " par " is cut, and only if it is not at the start. For example,
        // "Représenter un point par une croix" is shown as "Représenter un point" and "par une
        // croix" on the next line. The space becomes the line break.
        const qsizetype cut = caption.indexOf(QStringLiteral(" par "));
        if (cut > 0)
            shown[cut] = u'\n';
    }
    // The height grows with the line count: 20 for one line and 36 for two.
    auto* box = place(new QCheckBox(shown, parent), name, 12, top, 140, 16 * lines + 4);
    box->setAccessibleName(caption);
    // Every option starts checked.
    box->setChecked(true);
    return box;
}

}  // namespace

grapheur::grapheur(ValueTable& table, QPrinter& printer, ui::Platform& platform,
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

    // With a main window, the dialog copies its caption, icon and geometry, but only the maximised
    // bit of its state; it is then fitted to the screen. Without one, it takes a fixed size.
    if (mainWindow != nullptr) {
        setWindowTitle(mainWindow->windowTitle());
        setWindowIcon(mainWindow->windowIcon());
        setGeometry(mainWindow->geometry());
        setWindowState(mainWindow->windowState() & Qt::WindowMaximized);
        ui::fitOnScreen(*this);
    } else {
        resize(792, 571);
    }
    // The lists are filled last, because selecting in them draws, and drawing needs the labels,
    // the picture and the check boxes built above.
    fillLists();
}

void grapheur::buildPanel() {
    // The band is first given its design size; resizeEvent sets its real width.
    tito = place(new TitleBand(this), "tito", 0, 0, 792, kTitleHeight);
    tito->setAccessibleName(grapher::kTitle);

    Combo1 = place(new QComboBox(this), "Combo1", 84, 82, 60, 21);
    Combo2 = place(new QComboBox(this), "Combo2", 84, 114, 60, 21);
    Combo1->setAccessibleName(QStringLiteral("Abscisse"));
    Combo2->setAccessibleName(QStringLiteral("Ordonnée"));

    Check1 = option(this, "Check1", QStringLiteral("Lier les points"), 198);
    Check2 = option(this, "Check2", QStringLiteral("Afficher la grille"), 222);
    Check3 = option(this, "Check3", QStringLiteral("Représenter un point par une croix"), 246, 2);

    Label1 = place(new QLabel(QStringLiteral("En abscisse une division correspond à"), this),
                   "Label1", 12, 328, 136, 130);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Picture1 =
        place(new QLabel(this), "Picture1", 0, 0, grapher::kSurfaceSize, grapher::kSurfaceSize);
    Picture1->setAccessibleName(QStringLiteral("Graphe"));
    // Shows the blank surface until fillLists draws the first graph.
    showPicture();

    Image2 = pictureButton(this, "Image2", QStringLiteral("Imprimer le graphe"), "print");
    Image4 = pictureButton(this, "Image4", QStringLiteral("Copier"), "copy");
    Image5 = pictureButton(this, "Image5", QStringLiteral("Fermer"), "close");
    Modeliser =
        place(new QPushButton(QStringLiteral("Modéliser"), this), "Modeliser", 19, 0, 120, 26);
    Modeliser->setAutoDefault(false);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &grapheur::majgraf);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &grapheur::majgraf);
    // Toggling any of the three options redraws the graph.
    for (QCheckBox* box : {Check1, Check2, Check3})
        connect(box, &QCheckBox::toggled, this, &grapheur::majgraf);
    connect(Image2, &QToolButton::clicked, this, &grapheur::Image2_Click);
    connect(Image4, &QToolButton::clicked, this, &grapheur::Image4_Click);
    connect(Image5, &QToolButton::clicked, this, &grapheur::Image5_Click);
    connect(Modeliser, &QPushButton::clicked, this, &grapheur::Modeliser_Click);
}

void grapheur::fillLists() {
    for (QComboBox* list : {Combo1, Combo2}) {
        // Signals are blocked while the list is filled and its selection set to −1. Because the
        // later selections in fillLists then change from −1, they emit and draw.
        QSignalBlocker block(list);
        for (int column = 0; column < ValueTable::kColumnCount; ++column)
            list->addItem(QStringLiteral("C%1").arg(column + 1));
        list->setCurrentIndex(-1);
    }
    // Each selection draws; the second one shows C2 against C1.
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(1);
}

grapher::GraphChoice grapheur::choice() const {
    grapher::GraphChoice c;
    c.abscissa = Combo1->currentIndex();
    c.ordinate = Combo2->currentIndex();
    c.join = Check1->isChecked();
    c.grid = Check2->isChecked();
    c.crosses = Check3->isChecked();
    return c;
}

void grapheur::majgraf() {
    const auto divisions = grapher::majgraf(picture_, table_, choice());
    // When majgraf returns no division values, the label keeps its previous text. Returned text
    // has its CR-LF breaks turned into plain line breaks for the label.
    if (divisions)
        Label1->setText(grapher::divisionText(*divisions)
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    showPicture();
}

// The printer and the clipboard take the graph at its size; the screen shows it
// drawn anew at the screen's pixel ratio when that is not 1.
void grapheur::showPicture() {
    // At ratio 1 the shared picture is shown as is. Otherwise a second surface at the screen's
    // ratio is used, recreated only when the ratio changes, and redrawn in full. Print and copy
    // keep using picture_.
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1) {
        Picture1->setPixmap(QPixmap::fromImage(picture_));
        return;
    }
    if (shown_.devicePixelRatio() != ratio)
        shown_ = grapher::blankSurface(ratio);
    grapher::majgraf(shown_, table_, choice());
    Picture1->setPixmap(QPixmap::fromImage(shown_));
}

void grapheur::Image2_Click() {
    if (!printing::choosePrinter(printer_, platform_, this))
        return;
    printing::printWithOutput(printer_, platform_, this,
                              [this] { printing::printGraph(printer_, picture_, screenDpi_); });
}

void grapheur::Image4_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Without a clipboard there is nothing to copy to.
    if (clipboard == nullptr)
        return;
    // The clipboard is cleared before the image is set.
    clipboard->clear();
    clipboard->setImage(picture_);
}

void grapheur::Image5_Click() {
    done(QDialog::Accepted);
}

void grapheur::Modeliser_Click() {
    // The lists' indexes are −1 when nothing is selected, so they are clamped to column 0 before
    // being passed to the modelling window.
    Modelisation window(table_, printer_, platform_, std::max(0, Combo1->currentIndex()),
                        std::max(0, Combo2->currentIndex()), this);
    platform_.showModal(window);
    // Redraws after the modelling window closes, since it can write a model into the table.
    majgraf();
}

void grapheur::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The panel decoration is painted around the two lists, using their current geometry.
    grapher::paintGraphPanel(painter, height(), Combo1->geometry(), Combo2->geometry());
}

void grapheur::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    tito->setGeometry(0, 0, width(), kTitleHeight);
    const int free = height() - kTitleHeight;
    // Centres the picture in the area right of the panel and below the band. When the window is
    // too small, it sticks to the panel's edge plus one pixel and to the band's bottom instead.
    Picture1->move(
        grapher::kPanelWidth + 1 +
            std::max(0, (width() - grapher::kPanelWidth - 1 - grapher::kSurfaceSize) / 2),
        kTitleHeight + std::max(0, (free - grapher::kSurfaceSize) / 2));
    // The buttons sit 52 pixels above the bottom, but never higher than 470: height 571 gives 519,
    // and height 500 gives 470. "Modéliser" sits 34 pixels above them.
    const int buttonsTop = std::max(470, height() - 52);
    Image2->move(19, buttonsTop);
    Image4->move(59, buttonsTop);
    Image5->move(99, buttonsTop);
    Modeliser->move(19, buttonsTop - 34);
}
