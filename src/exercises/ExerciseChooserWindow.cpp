// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ExerciseChooserWindow.h"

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

#include "exercises/ExerciseCommands.h"
#include "exercises/ExerciseFile.h"
#include "grapher/GraphDecor.h"
#include "lesson/ExerciseState.h"
#include "setup/FileBrowser.h"
#include "ui/KeepOnScreen.h"
#include "ui/Place.h"
#include "ui/TitleBand.h"

using namespace exercises;
using ui::place;

// openChosenExercise compares the caption's text with kCorrected to decide whether the exercise
// opens corrected, so the caption shown is also the flag passed on.
const QString ExerciseChooserWindow::kCorrected = QStringLiteral("Exercice corrigé");
const QString ExerciseChooserWindow::kNotCorrected = QStringLiteral("Non corrigé");

namespace {

const QString kBannerText = QStringLiteral("Ouvrir un exercice");
constexpr int kBannerHeight = 48;
constexpr int kPanelWidth = 430;
// The preview column starts 24 pixels right of the file panel: 430 + 24 = 454.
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
        // The area loses 2 pixels on the right and bottom, so the shadow shifted by (2, 2) still
        // fits inside the label.
        const QRect area = rect().adjusted(0, 0, -2, -2);
        // The grey shadow is drawn first so the blue text is painted over it.
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(area.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, text());
        painter.setPen(QColor(0, 0, 160));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

// Builds a 22×22 transparent picture holding an antialiased disc 18 pixels across, inset by 2, red
// when lit and light grey otherwise.
QPixmap markPicture(bool lit) {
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

// Controls are only created and filled here; their positions are set by resizeEvent, and the
// window takes the main window's title, icon and font.
ExerciseChooserWindow::ExerciseChooserWindow(ExerciseCommands& commands, QWidget& mainWindow)
    : QDialog(&mainWindow), commands_(commands), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("Fichexo"));
    setWindowTitle(mainWindow.windowTitle());
    setWindowIcon(mainWindow.windowIcon());
    setFont(mainWindow.font());

    // The banner gets its height now; its width stays 0 until resizeEvent stretches it across the
    // window.
    titleBand = place(new Banner(this), "tito", 0, 0, 0, kBannerHeight);
    titleBand->setAccessibleName(kBannerText);

    // The browser starts on the program's folder, where the exercises lie.
    browser = new FileBrowser(QStringLiteral("Dossiers\u00a0:"),
                              QStringLiteral("Liste des exercices:"), this);
    browser->setObjectName(QStringLiteral("files"));
    // The pattern is "*" followed by kExtension, so the list holds only exercise files.
    browser->setFilePattern(QStringLiteral("*") + QString::fromUtf16(kExtension));
    browser->setDirectory(commands.programFolder());

    fileNameField = new QLineEdit(this);
    fileNameField->setObjectName(QStringLiteral("fichierexo"));
    // Read-only: the chosen path comes only from a selection in the browser, through previewFile.
    fileNameField->setReadOnly(true);
    fileNameField->setAccessibleName(QStringLiteral("Exercice choisi"));

    QFont titleFont = font();
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    exerciseTitle = new QLabel(this);
    exerciseTitle->setObjectName(QStringLiteral("titratexo"));
    exerciseTitle->setFont(titleFont);
    exerciseTitle->setWordWrap(true);
    exerciseTitle->setAlignment(Qt::AlignCenter);
    selectPrompt = new QLabel(QStringLiteral("Sélectionner un fichier"), this);
    selectPrompt->setObjectName(QStringLiteral("intratro"));
    selectPrompt->setAlignment(Qt::AlignCenter);
    topicsCaption = new QLabel(QStringLiteral("Notions abordées :"), this);
    topicsCaption->setObjectName(QStringLiteral("topicsCaption"));
    topics = new QTextEdit(this);
    topics->setObjectName(QStringLiteral("topics"));
    topics->setReadOnly(true);
    topics->setAccessibleName(topicsCaption->text());
    difficultyCaption = new QLabel(QStringLiteral("Niveau de difficulté :"), this);
    difficultyCaption->setObjectName(QStringLiteral("difficultyCaption"));
    // Each mark gets the object name mark1 to mark3 and starts unlit, which also sets lit_ and its
    // accessible name.
    for (size_t k = 0; k < marks.size(); ++k) {
        marks[k] = new QLabel(this);
        marks[k]->setObjectName(QStringLiteral("mark%1").arg(k + 1));
        setMark(int(k), false);
    }
    QFont captionFont = font();
    captionFont.setPointSize(11);
    captionFont.setBold(true);
    correctedCaption = new ShadowCaption(this);
    correctedCaption->setObjectName(QStringLiteral("correctedCaption"));
    correctedCaption->setFont(captionFont);

    openButton = new QToolButton(this);
    openButton->setObjectName(QStringLiteral("ouvreur"));
    openButton->setIcon(QIcon(QStringLiteral(":/pictures/open.png")));
    openButton->setIconSize(QSize(32, 32));
    openButton->setToolTip(QStringLiteral("Ouvrir l'exercice sélectionné"));
    openButton->setAccessibleName(openButton->toolTip());
    closeButton = new QToolButton(this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setIcon(QIcon(QStringLiteral(":/pictures/close.png")));
    closeButton->setIconSize(QSize(32, 32));
    closeButton->setToolTip(QStringLiteral("Fermer sans charger d'exercice"));
    closeButton->setAccessibleName(closeButton->toolTip());

    waitingNotice =
        new QLabel(QStringLiteral("Patienter quelques instants\n Chargement des fichiers"), this);
    waitingNotice->setObjectName(QStringLiteral("waitingNotice"));
    waitingNotice->setAlignment(Qt::AlignCenter);
    waitingNotice->setFrameShape(QFrame::Box);
    waitingNotice->setAutoFillBackground(true);
    waitingNotice->setStyleSheet(
        QStringLiteral("background-color: rgb(255, 255, 225); color: rgb(128, 0, 0);"
                       " font-weight: bold; padding: 12px;"));
    waitingNotice->hide();

    // Nothing is previewed until a file is chosen.
    for (QWidget* w :
         {static_cast<QWidget*>(difficultyCaption), static_cast<QWidget*>(openButton),
          static_cast<QWidget*>(topicsCaption), static_cast<QWidget*>(correctedCaption)})
        w->hide();
    for (QLabel* mark : marks)
        mark->hide();

    // Selecting a file previews it; a double click, Enter in the list and the open button all go
    // to openChosenExercise, and the close button rejects the dialog.
    connect(browser, &FileBrowser::currentFileChanged, this, &ExerciseChooserWindow::previewFile);
    connect(browser, &FileBrowser::fileDoubleClicked, this,
            &ExerciseChooserWindow::openChosenExercise);
    // The browser is told that Enter chooses a file before fileEntered is connected.
    browser->setEnterChoosesFile(true);
    connect(browser, &FileBrowser::fileEntered, this, &ExerciseChooserWindow::openChosenExercise);
    connect(openButton, &QToolButton::clicked, this, &ExerciseChooserWindow::openChosenExercise);
    connect(closeButton, &QToolButton::clicked, this, &QDialog::reject);

    // The first size is the main window's; showEvent sets it again, together with the position,
    // each time the window is shown.
    resize(mainWindow.size());
}

void ExerciseChooserWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    titleBand->setGeometry(0, 0, w, kBannerHeight);
    // The file panel starts just under the banner; the path field runs along
    // the bottom to the window's right edge.
    browser->setGeometry(8, kBannerHeight - 8 + 16, kPanelWidth, h - kBannerHeight - 60);
    fileNameField->setGeometry(8, h - 30, w - 6, 22);
    // The preview column's width; with w = 800 it is 800 - 454 - 12 = 334, so the column ends 12
    // pixels from the right edge.
    const int right = w - kPreviewLeft - 12;
    exerciseTitle->setGeometry(kPreviewLeft, kBannerHeight + 16, right, 56);
    // The prompt and the exercise title share one rectangle; showPreview hides the prompt once a
    // file is previewed.
    selectPrompt->setGeometry(kPreviewLeft, kBannerHeight + 16, right, 56);
    topicsCaption->setGeometry(kPreviewLeft, kBannerHeight + 84, right, 18);
    topics->setGeometry(kPreviewLeft, kBannerHeight + 104, right, 120);
    difficultyCaption->setGeometry(kPreviewLeft, kBannerHeight + 240, 140, 22);
    for (size_t k = 0; k < marks.size(); ++k)
        marks[k]->setGeometry(kPreviewLeft + 144 + int(k) * 26, kBannerHeight + 240, 22, 22);
    correctedCaption->setGeometry(kPreviewLeft, kBannerHeight + 276, right, 26);
    openButton->setGeometry(kPreviewLeft, h - 90, 48, 48);
    closeButton->setGeometry(w - 12 - 48, h - 90, 48, 48);
    // adjustSize comes first so the centring uses the size of the notice's text.
    waitingNotice->adjustSize();
    waitingNotice->move((w - waitingNotice->width()) / 2, (h - waitingNotice->height()) / 2);
}

// State, size and position are copied from the main window before the base showEvent so the window
// appears over it; keepOnScreen then runs, and the first file takes focus once the window is
// shown.
void ExerciseChooserWindow::showEvent(QShowEvent* event) {
    // The window lies exactly over the main window.
    setWindowState(mainWindow_.windowState());
    resize(mainWindow_.size());
    move(mainWindow_.pos());
    ui::keepOnScreen(*this);
    QDialog::showEvent(event);
    browser->focusFirstFile();
}

void ExerciseChooserWindow::setMark(int k, bool lit) {
    // lit_ is kept in step with the picture, so markLit reports what is drawn; k must lie in 0 to
    // 2.
    lit_[size_t(k)] = lit;
    marks[size_t(k)]->setPixmap(markPicture(lit));
    marks[size_t(k)]->setAccessibleName(lit ? QStringLiteral("Niveau atteint")
                                            : QStringLiteral("Niveau non atteint"));
}

void ExerciseChooserWindow::setCorrectedCaption(const QString& text) {
    correctedCaption->setText(text);
    correctedCaption->setAccessibleName(text);
}

void ExerciseChooserWindow::previewFile(const QString& name) {
    QString folder = QDir::toNativeSeparators(browser->directory());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    commands_.state().exerciseDirectory = folder;
    fileNameField->setText(folder + name);
    QDir::setCurrent(browser->directory());
    showPreview();
}

void ExerciseChooserWindow::showPreview() {
    // Topics, marks, the difficulty caption and the open button are reset first, so a blank name
    // leaves them cleared and hidden.
    topics->clear();
    for (QLabel* mark : marks)
        mark->hide();
    difficultyCaption->hide();
    openButton->hide();
    if (isBlank(fileNameField->text()))
        return;
    selectPrompt->hide();
    for (QWidget* w :
         {static_cast<QWidget*>(difficultyCaption), static_cast<QWidget*>(openButton),
          static_cast<QWidget*>(topicsCaption), static_cast<QWidget*>(correctedCaption)})
        w->show();

    // The rest of the preview comes from readPreviewFile on the chosen path.
    const ExercisePreview preview = readPreviewFile(fileNameField->text());
    // The corrected caption is set only when the preview holds a corrected value.
    if (preview.corrected)
        setCorrectedCaption(*preview.corrected ? kCorrected : kNotCorrected);
    if (preview.litMarks) {
        // A count n lights the first n marks: with 2, marks 0 and 1 are lit and mark 2 is not; all
        // three are shown.
        for (int k = 0; k < 3; ++k) {
            setMark(k, k < *preview.litMarks);
            marks[size_t(k)]->show();
        }
    }
    topics->setPlainText(preview.topics);
    exerciseTitle->setText(preview.title);
    // Whatever was read is still shown before the message about an unreadable file.
    if (!preview.complete)
        commands_.platform().message(
            this, ui::Icon::Critical, QString::fromUtf16(exercises::kUnreadableTitle),
            QString::fromUtf16(exercises::kUnreadableText), ui::Buttons::Ok);
}

void ExerciseChooserWindow::openChosenExercise() {
    const QString path = fileNameField->text();
    if (isBlank(path))
        return;
    // The notice is raised above the other controls and painted at once, since openExercise blocks
    // until loading ends.
    waitingNotice->show();
    waitingNotice->raise();
    repaint();
    const bool opened = commands_.openExercise(path, correctedCaption->text() == kCorrected, this);
    waitingNotice->hide();
    // The chooser closes only on success; on failure it stays open so another file can be picked.
    if (opened)
        accept();
}
