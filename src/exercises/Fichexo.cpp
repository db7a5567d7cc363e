// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/Fichexo.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTextEdit>
#include <QToolButton>

#include "config/FileBrowser.h"
#include "exercises/ExerciseCommands.h"
#include "exercises/ExerciseFile.h"
#include "grapher/GraphDecor.h"
#include "lesson/ExerciseState.h"
#include "ui/FitOnScreen.h"
#include "ui/Place.h"
#include "ui/TitleBand.h"

using namespace exercises;
using ui::place;

// ouvreur_Click compares the caption with kCorrected to decide whether the exercise opens with its
// correction, so this caption text also serves as that flag.
const QString Fichexo::kCorrected = QStringLiteral("Exercice corrigé");
const QString Fichexo::kNotCorrected = QStringLiteral("Non corrigé");

namespace {

const QString kBannerText = QStringLiteral("Ouvrir un exercice");
constexpr int kBannerHeight = 48;
constexpr int kPanelWidth = 430;
// This is 454 pixels: the preview column starts 24 pixels to the right of the 430-pixel file
// panel.
constexpr int kPreviewLeft = kPanelWidth + 24;

// The banner, in the same style as the graph window's title band.
class Banner : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        ui::paintTitleBand(painter, rect(), kBannerText);
    }
};

// A caption drawn twice, the second copy 2 pixels right of and below the first
// as its shadow.
class ShadowCaption : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        // The area is shrunk by 2 pixels so the shifted shadow stays inside the label. The grey
        // copy is drawn first so the blue text lies over it.
        const QRect area = rect().adjusted(0, 0, -2, -2);
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(area.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, text());
        painter.setPen(QColor(0, 0, 160));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

QPixmap markPicture(bool lit) {
    // The picture is 22 by 22 pixels, the size resizeEvent gives each mark label. Lit marks are
    // red and unlit ones light grey.
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(96, 96, 96), 1.5));
    painter.setBrush(lit ? QColor(230, 40, 40) : QColor(220, 220, 220));
    painter.drawEllipse(QRectF(2, 2, 18, 18));
    return picture;
}

}  // namespace

// The main window is the parent, so the dialog is deleted with it. Every child is sized and placed
// in resizeEvent, not here.
Fichexo::Fichexo(ExerciseCommands& commands, QWidget& mainWindow)
    : QDialog(&mainWindow), commands_(commands), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("Fichexo"));
    setWindowTitle(mainWindow.windowTitle());
    setWindowIcon(mainWindow.windowIcon());
    setFont(mainWindow.font());

    tito = place(new Banner(this), "tito", 0, 0, 0, kBannerHeight);
    tito->setAccessibleName(kBannerText);

    // The browser starts on the program's folder, where the exercises lie.
    browser =
        new FileBrowser(QStringLiteral("Dossiers:"), QStringLiteral("Liste des exercices:"), this);
    browser->setObjectName(QStringLiteral("fichiers"));
    // Only files matching "*" followed by the exercise extension are listed.
    browser->setFilePattern(QStringLiteral("*") + QString::fromUtf16(kExtension));
    browser->setDirectory(commands.programFolder());

    fichierexo = new QLineEdit(this);
    fichierexo->setObjectName(QStringLiteral("fichierexo"));
    fichierexo->setReadOnly(true);
    fichierexo->setAccessibleName(QStringLiteral("Exercice choisi"));

    QFont titleFont = font();
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    titratexo = new QLabel(this);
    titratexo->setObjectName(QStringLiteral("titratexo"));
    titratexo->setFont(titleFont);
    titratexo->setWordWrap(true);
    titratexo->setAlignment(Qt::AlignCenter);
    intratro = new QLabel(QStringLiteral("Sélectionner un fichier"), this);
    intratro->setObjectName(QStringLiteral("intratro"));
    intratro->setAlignment(Qt::AlignCenter);
    notions = new QLabel(QStringLiteral("Notions abordées :"), this);
    topics = new QTextEdit(this);
    topics->setObjectName(QStringLiteral("topics"));
    topics->setReadOnly(true);
    topics->setAccessibleName(notions->text());
    niveau = new QLabel(QStringLiteral("Niveau de difficulté :"), this);
    for (size_t k = 0; k < marks.size(); ++k) {
        marks[k] = new QLabel(this);
        marks[k]->setObjectName(QStringLiteral("mark%1").arg(k + 1));
        // Each mark starts unlit, which also sets its picture and accessible name.
        setMark(int(k), false);
    }
    QFont captionFont = font();
    captionFont.setPointSize(11);
    captionFont.setBold(true);
    corrige = new ShadowCaption(this);
    corrige->setObjectName(QStringLiteral("corrige"));
    corrige->setFont(captionFont);

    ouvreur = new QToolButton(this);
    ouvreur->setObjectName(QStringLiteral("ouvreur"));
    ouvreur->setIcon(QIcon(QStringLiteral(":/pictures/open.png")));
    ouvreur->setIconSize(QSize(32, 32));
    ouvreur->setToolTip(QStringLiteral("Ouvrir l'exercice sélectionné"));
    ouvreur->setAccessibleName(ouvreur->toolTip());
    fermer = new QToolButton(this);
    fermer->setObjectName(QStringLiteral("fermer"));
    fermer->setIcon(QIcon(QStringLiteral(":/pictures/close.png")));
    fermer->setIconSize(QSize(32, 32));
    fermer->setToolTip(QStringLiteral("Fermer sans charger d'exercice"));
    fermer->setAccessibleName(fermer->toolTip());

    patience =
        new QLabel(QStringLiteral("Patienter quelques instants\n Chargement des fichiers"), this);
    patience->setObjectName(QStringLiteral("patience"));
    patience->setAlignment(Qt::AlignCenter);
    patience->setFrameShape(QFrame::Box);
    patience->setAutoFillBackground(true);
    patience->setStyleSheet(
        QStringLiteral("background-color: rgb(255, 255, 225); color: rgb(128, 0, 0);"
                       " font-weight: bold; padding: 12px;"));
    // The waiting notice stays hidden until ouvreur_Click shows it around the opening.
    patience->hide();

    // Nothing is previewed until a file is chosen.
    for (QWidget* w : {static_cast<QWidget*>(niveau), static_cast<QWidget*>(ouvreur),
                       static_cast<QWidget*>(notions), static_cast<QWidget*>(corrige)})
        w->hide();
    for (QLabel* mark : marks)
        mark->hide();

    connect(browser->fileList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) {
                // A null current item is ignored, so only a real selection previews a file.
                if (item != nullptr)
                    File1_Click(item->text());
            });
    connect(browser->fileList, &QListWidget::itemDoubleClicked, this, &Fichexo::ouvreur_Click);
    // The filter lets Return or Enter in the list open the chosen exercise.
    browser->fileList->installEventFilter(this);
    connect(ouvreur, &QToolButton::clicked, this, &Fichexo::ouvreur_Click);
    connect(fermer, &QToolButton::clicked, this, &QDialog::reject);

    // Matching the main window's size lays the children out through resizeEvent.
    resize(mainWindow.size());
}

void Fichexo::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    tito->setGeometry(0, 0, w, kBannerHeight);
    // The file panel starts just under the banner; the path field runs along
    // the bottom to the window's right edge.
    browser->setGeometry(8, kBannerHeight - 8 + 16, kPanelWidth, h - kBannerHeight - 60);
    fichierexo->setGeometry(8, h - 30, w - 6, 22);
    // This is the width left for the preview column: for a window 1000 pixels wide, 1000 - 454 -
    // 12 = 534.
    const int right = w - kPreviewLeft - 12;
    titratexo->setGeometry(kPreviewLeft, kBannerHeight + 16, right, 56);
    intratro->setGeometry(kPreviewLeft, kBannerHeight + 16, right, 56);
    notions->setGeometry(kPreviewLeft, kBannerHeight + 84, right, 18);
    topics->setGeometry(kPreviewLeft, kBannerHeight + 104, right, 120);
    niveau->setGeometry(kPreviewLeft, kBannerHeight + 240, 140, 22);
    // Marks sit 26 pixels apart after the 140-pixel caption, at x = 598, 624 and 650 for marks 0,
    // 1 and 2.
    for (size_t k = 0; k < marks.size(); ++k)
        marks[k]->setGeometry(kPreviewLeft + 144 + int(k) * 26, kBannerHeight + 240, 22, 22);
    corrige->setGeometry(kPreviewLeft, kBannerHeight + 276, right, 26);
    ouvreur->setGeometry(kPreviewLeft, h - 90, 48, 48);
    fermer->setGeometry(w - 12 - 48, h - 90, 48, 48);
    // adjustSize fits the waiting notice to its text before it is centred in the window.
    patience->adjustSize();
    patience->move((w - patience->width()) / 2, (h - patience->height()) / 2);
}

void Fichexo::showEvent(QShowEvent* event) {
    // The window lies exactly over the main window.
    setWindowState(mainWindow_.windowState());
    resize(mainWindow_.size());
    move(mainWindow_.pos());
    ui::fitOnScreen(*this);
    QDialog::showEvent(event);
    QListWidget* list = browser->fileList;
    // Selecting row 0 emits currentItemChanged, so the first exercise is previewed as soon as the
    // dialog appears. An empty list leaves the introduction shown.
    if (list->count() > 0) {
        list->setCurrentRow(0);
        list->setFocus();
    }
}

bool Fichexo::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the file list are taken. Returning true keeps the list from also
    // handling the key.
    if (watched == browser->fileList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ouvreur_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Fichexo::setMark(int k, bool lit) {
    // k must index marks. lit_ keeps the state beside the picture, and the accessible name tells
    // screen readers whether that mark is reached.
    lit_[size_t(k)] = lit;
    marks[size_t(k)]->setPixmap(markPicture(lit));
    marks[size_t(k)]->setAccessibleName(lit ? QStringLiteral("Niveau atteint")
                                            : QStringLiteral("Niveau non atteint"));
}

void Fichexo::setCorrectedCaption(const QString& text) {
    corrige->setText(text);
    corrige->setAccessibleName(text);
}

void Fichexo::File1_Click(const QString& name) {
    // The folder gets native separators and always exactly one trailing separator, so folder +
    // name below is a full path, and the exercise's relative names can be appended to
    // exerciseDirectory.
    QString folder = QDir::toNativeSeparators(browser->directory());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    commands_.state().exerciseDirectory = folder;
    fichierexo->setText(folder + name);
    // The process's current directory also moves to the chosen folder, so relative paths opened
    // later resolve there.
    QDir::setCurrent(browser->directory());
    apercu();
}

void Fichexo::apercu() {
    // The marks are hidden before each read and shown again only when a difficulty is read, so a
    // damaged record 5 leaves no level from the previous file.
    topics->clear();
    for (QLabel* mark : marks)
        mark->hide();
    niveau->hide();
    ouvreur->hide();
    // A blank path stops here, leaving the introduction text in place.
    if (isBlank(fichierexo->text()))
        return;
    intratro->hide();
    for (QWidget* w : {static_cast<QWidget*>(niveau), static_cast<QWidget*>(ouvreur),
                       static_cast<QWidget*>(notions), static_cast<QWidget*>(corrige)})
        w->show();

    const ExercisePreview preview = readPreviewFile(fichierexo->text());
    // The caption changes only when both correction records were read.
    if (preview.corrected)
        setCorrectedCaption(*preview.corrected ? kCorrected : kNotCorrected);
    if (preview.litMarks) {
        for (int k = 0; k < 3; ++k) {
            // With litMarks 2, marks 0 and 1 are lit and mark 2 is not; all three are shown.
            setMark(k, k < *preview.litMarks);
            marks[size_t(k)]->show();
        }
    }
    topics->setPlainText(preview.topics);
    titratexo->setText(preview.title);
    // An incomplete read still shows what was read before the bad record, then reports the file as
    // unreadable with a critical message.
    if (!preview.complete)
        commands_.platform().message(
            this, ui::Icon::Critical, QString::fromUtf16(exercises::kUnreadableTitle),
            QString::fromUtf16(exercises::kUnreadableText), ui::Buttons::Ok);
}

void Fichexo::ouvreur_Click() {
    const QString path = fichierexo->text();
    // A blank path, as before any file is chosen, does nothing.
    if (isBlank(path))
        return;
    patience->show();
    patience->raise();
    // repaint draws the waiting notice at once, since openExercise runs before control returns to
    // the event loop.
    repaint();
    // The correction flag is read from the caption, which apercu set from records 3 and 4.
    const bool opened = commands_.openExercise(path, corrige->text() == kCorrected, this);
    patience->hide();
    // On failure the dialog stays open so another file can be chosen.
    if (opened)
        accept();
}
