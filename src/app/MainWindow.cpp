// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"
#include "ui/Place.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "app/ColumnCommands.h"
#include "app/MainBackground.h"
#include "app/Presentation.h"
#include "app/ScreenFit.h"
#include "calculator/Machine.h"
#include "config/OpenWindow.h"
#include "config/SaveWindow.h"
#include "exercises/ExerciseCommands.h"
#include "pendulum/ParameterPanel.h"
#include "pendulum/PendulumView.h"
#include "pendulum/PeriodPanel.h"
#include "pendulum/Planet.h"
#include "table/TableFrame.h"
#include "ui/ClickableLabel.h"
#include "ui/Fonts.h"
#include "ui/ReadoutLabel.h"

using ui::place;

namespace {

QToolButton* commandButton(QWidget* parent, const char* name, int left, int width,
                           const QString& caption, const QString& tooltip, const char* picture) {
    auto* button = place(new QToolButton(parent), name, left, 0, width, 41);
    button->setText(caption);
    button->setToolTip(tooltip);
    button->setIcon(QIcon(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(picture))));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(false);
    return button;
}

}  // namespace

MainWindow::MainWindow(ui::Platform& platform, QWidget* parent)
    : MainWindow(platform, Options{}, parent) {}

MainWindow::MainWindow(ui::Platform& platform, Options options, QWidget* parent)
    : QWidget(parent),
      platform_(platform),
      options_(std::move(options)),
      userFolders_(options_.documentsFolder, programFolder(), options_.settings) {
    setObjectName(QStringLiteral("feuilleP"));
    setWindowTitle(QStringLiteral("Tavorin"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/tavorin.png")));
    setFont(ui::windowFont());
    resize(792, 539);
    setMouseTracking(true);

    buildLayout();
    buildLaboratory();
    connectParameters();
    installStatusTexts();
    connectOutput();
    connectHelp();
    connectExercises();
    buildSmoothMotion();

    connect(&lesson_, &Lesson::ticked, this, &MainWindow::showTick);
    connect(&lesson_, &Lesson::stopwatchTicked, this, &MainWindow::showStopwatchTime);
    connect(&lesson_, &Lesson::exerciseChanged, this, &MainWindow::showExercise);

    startUp();
    // The clock runs for the whole life of the program, also while a modal window is open.
    lesson_.startClock();
}

MainWindow::~MainWindow() {
    // The view reads the scene, and the text area the lesson's text, which both
    // go before the window's children.
    pendulumView->showScene(nullptr);
    textArea->setDocument(nullptr);
}

void MainWindow::buildLayout() {
    buildCommandRow();

    pendulumView = new PendulumView(this);
    pendulumView->move(8, 56);

    tableFrame = new TableFrame(lesson_.table(), platform_, this);
    tableFrame->move(8, 56);
    tableFrame->hide();
    connect(tableFrame, &TableFrame::statusText, this, &MainWindow::setInfo);
    connect(tableFrame, &TableFrame::hideRequested, this,
            [this] { tableButton->setChecked(false); });
    auto* columnCommands =
        new ColumnCommands(lesson_.table(), lesson_.calculator(), platform_, this);
    columnCommands->connectTo(*tableFrame);

    parameterPanel = new ParameterPanel(lesson_.setup(), this);
    parameterPanel->setGeometry(576, 56, 209, 193);
    parametersPicture = place(new ClickableLabel(this), "Image3", 688, 56, 97, 19);
    parametersPicture->setPixmap(QPixmap(QStringLiteral(":/pictures/parametres.png")));
    parametersPicture->setToolTip(QStringLiteral("Modifier les paramètres"));
    parametersPicture->setAccessibleName(parametersPicture->toolTip());
    parametersPicture->setCursor(Qt::PointingHandCursor);
    parametersPicture->lower();

    buildStopwatch();

    infoPicture = place(new QLabel(this), "Image2", 472, 260, 32, 32);
    infoPicture->setPixmap(QPixmap(QStringLiteral(":/pictures/info.png")));
    infoLine = place(new QLabel(this), "info", 520, 260, 233, 33);
    infoLine->setWordWrap(true);
    infoLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    buildTextArea();
    buildPeriodMeter();

    // Its text changes at every step of the pendulum.
    angleReading =
        place(new ReadoutLabel(QStringLiteral("0°"), this), "Labelangle", 280, 520, 57, 17);
    defineAngleButton =
        place(new QPushButton(QStringLiteral("Définir"), this), "Command3", 344, 520, 65, 17);
    connect(defineAngleButton, &QPushButton::clicked, this, &MainWindow::defineAngle);
}

void MainWindow::buildCommandRow() {
    openButton = commandButton(this, "Command2", 0, 89, QStringLiteral("&Ouvrir"),
                               QStringLiteral("Retrouver une configuration"), "open");
    saveButton = commandButton(this, "Command11", 88, 89, QStringLiteral("&Enregistrer"),
                               QStringLiteral("Enregistrer les paramètres"), "save");
    copyButton = commandButton(this, "Command4", 176, 89, QStringLiteral("Co&pier"),
                               QStringLiteral("Placer l'image dans le presse-papiers"), "copy");
    printButton = commandButton(this, "Command10", 264, 89, QStringLiteral("&Imprimer"),
                                QStringLiteral("Imprimer l'image"), "print");
    tableButton = commandButton(this, "Check1", 352, 89, QStringLiteral("&Tableau"),
                                QStringLiteral("Afficher / cacher le tableau"), "table");
    tableButton->setCheckable(true);
    calculatorButton = commandButton(this, "Command8", 440, 89, QStringLiteral("&Calculatrice"),
                                     QStringLiteral("Machine à calculer"), "calculator");
    courseButton = commandButton(this, "Command9", 528, 89, QStringLiteral("&Voir le cours"),
                                 QStringLiteral("Aide théorique"), "course");
    guideButton = commandButton(this, "Command7", 616, 89, QStringLiteral("&Aide"),
                                QStringLiteral("Aide pour utiliser cette application"), "help");
    closeButton = commandButton(this, "Command1", 704, 97, QStringLiteral("&Fermer"),
                                QStringLiteral("Quitter cette application"), "close");

    connect(tableButton, &QToolButton::toggled, this,
            [this](bool on) { tableFrame->setVisible(on); });
    connect(closeButton, &QToolButton::clicked, this, &QWidget::close);
    connect(calculatorButton, &QToolButton::clicked, this, &MainWindow::showCalculator);
    connect(openButton, &QToolButton::clicked, this, [this] {
        OpenWindow window(setupFiles());
        showModal(window);
    });
    connect(saveButton, &QToolButton::clicked, this, [this] {
        SaveWindow window(setupFiles());
        showModal(window);
    });
}

SetupFiles MainWindow::setupFiles() {
    return {lesson_.setup(), lesson_.table(), platform_, lesson_.configurationPath(),
            *this,           userFolders_};
}

config::LoadOutcome MainWindow::applyConfiguration() {
    return config::applyConfiguration(setupFiles(), this);
}

void MainWindow::showCalculator() {
    Machine machine(lesson_.calculator(), lesson_.table(), platform_, this);
    machine.useAsCalculator();
    showModal(machine);
}

namespace {
constexpr int kTextAreaHeight = 222;
constexpr int kPeriodPanelHeight = 58;
}  // namespace

// The period meter: its check box under the stopwatch, its panel over the foot
// of the text area, which gives it room while it is shown.
void MainWindow::buildPeriodMeter() {
    periodCheck = place(new QCheckBox(QStringLiteral("Mesurer la période"), this), "Checkperiode",
                        424, 173, 148, 17);
    periodPanel = new PeriodPanel(lesson_.periodMeter(), lesson_.table(), platform_, this);
    periodPanel->setGeometry(424, 545 - kPeriodPanelHeight, 361, kPeriodPanelHeight);
    periodPanel->hide();
    connect(periodCheck, &QCheckBox::toggled, this, &MainWindow::showPeriodMeter);
}

void MainWindow::showPeriodMeter(bool shown) {
    periodPanel->refresh();
    periodPanel->setVisible(shown);
    textArea->resize(textArea->width(), kTextAreaHeight - (shown ? kPeriodPanelHeight : 0));
}

void MainWindow::buildStopwatch() {
    // Its text changes at every tick.
    stopwatchReading =
        place(new ReadoutLabel(stopwatch::resetText(), this), "labelchro", 440, 96, 105, 17);
    // No accessible name: a label's text is its name, so a screen reader reads the
    // time shown; what the reading is goes in the description.
    stopwatchReading->setAccessibleDescription(QStringLiteral("Chronomètre"));

    resetButton =
        place(new QPushButton(QStringLiteral("Remise à zéro"), this), "RAZ", 448, 120, 89, 15);
    resetButton->setStyleSheet(QStringLiteral("background-color: white; border: 1px solid gray;"));
    startStopButton = place(new QPushButton(this), "marret", 464, 140, 57, 15);
    showStopwatchButton();
    stopButton = place(new QPushButton(QStringLiteral("Arrêter le pendule"), this), "Commandstop",
                       440, 192, 105, 57);
    stopButton->hide();

    connect(resetButton, &QPushButton::clicked, this, &MainWindow::resetStopwatch);
    connect(startStopButton, &QPushButton::clicked, this, &MainWindow::toggleStopwatch);
    connect(stopButton, &QPushButton::clicked, this, &MainWindow::stopPendulum);
}

void MainWindow::buildTextArea() {
    exerciseField = place(new QLineEdit(this), "fich", 424, 304, 361, 19);
    exerciseField->setReadOnly(true);
    exerciseField->setAccessibleName(QStringLiteral("Fichier ouvert"));
    exercisesTab = place(new QToolButton(this), "BTEXO", 424, 304, 97, 19);
    exercisesTab->setIcon(QIcon(QStringLiteral(":/pictures/exercices.png")));
    exercisesTab->setIconSize(QSize(97, 19));
    exercisesTab->setToolTip(QStringLiteral("Exercices"));
    exercisesTab->setAccessibleName(exercisesTab->toolTip());
    exercisesTab->setAutoRaise(true);
    exercisesTab->setCursor(Qt::PointingHandCursor);
    exercisesTab->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    exercisesTab->raise();
    // The tab lies over the left end of the field: the text starts after it,
    // so that the file's name is read from its first letter.
    exerciseField->setTextMargins(exercisesTab->width() + 2, 0, 0, 0);
    textArea = place(new QTextEdit(this), "supertext", 424, 323, 361, kTextAreaHeight);
    textArea->setAcceptRichText(true);
    textArea->setAccessibleName(QStringLiteral("Texte"));
    // The area shows and edits the lesson's text, laid out as its own would be.
    QTextDocument& text = lesson_.text();
    textArea->setDocument(&text);
    text.setDefaultFont(textArea->font());
    text.documentLayout()->setPaintDevice(textArea->viewport());

    connect(textArea, &QTextEdit::textChanged, &lesson_, &Lesson::noteTextEdited);
    connect(exerciseField, &QLineEdit::textChanged, this, [this](const QString& text) {
        exerciseField->setCursorPosition(static_cast<int>(text.size()));
        exerciseField->setToolTip(text);
    });
}

void MainWindow::startUp() {
    PendulumSetup& setup = lesson_.setup();
    setup.changeMass(PendulumSetup::kStartMass);
    pendulumView->handle()->move(184, setup.lengthCm() + 204);
    fitToScreen();
    writePresentation();
    setInfo(kBackgroundInfo);
    copyMessage_ = QStringLiteral(
        "L'image est copiée: vous pouvez la retrouver depuis toute application Windows (coller)");

    setup.changePlace(0);

    lesson_.table().resetTable();
    lesson_.stopStopwatch();
    setup.changeLength(PendulumSetup::kStartLengthCm);
}

QString MainWindow::programFolder() const {
    return options_.dataDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                            : options_.dataDirectory;
}

QImage MainWindow::loadPhotograph(const QString& fileName) {
    const QString path = QDir::toNativeSeparators(QDir(programFolder()).filePath(fileName));
    QImage photograph;
    if (photograph.load(path))
        return photograph;
    platform_.message(this, ui::Icon::Critical, QStringLiteral("Erreur fatale"),
                      QStringLiteral("Le fichier ") + path +
                          QStringLiteral(" doit se trouver dans le même répertoire que "
                                         "l'application.\r\nCe n'est pas le cas actuellement: "
                                         "sortie de l'application."),
                      ui::Buttons::Ok);
    platform_.endProgram(EXIT_FAILURE);
    return {};
}

void MainWindow::writePresentation() {
    textArea->setReadOnly(true);
    textArea->hide();
    {
        // Filling the area is not a change made by the user.
        QSignalBlocker block(textArea);
        fillPresentation(*textArea->document());
    }
    QTextCursor cursor(textArea->document());
    cursor.setPosition(0);
    textArea->setTextCursor(cursor);
    textArea->show();
}

void MainWindow::showExercise() {
    exerciseField->setText(lesson_.exercisePath());
}

void MainWindow::setInfo(const QString& text) {
    info_ = text;
    QString shown = text;
    infoLine->setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString MainWindow::infoText() const {
    return info_;
}

void MainWindow::fitToScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr || fitting_)
        return;
    const std::optional<QRect> frame = fittedFrame(screen->geometry());
    if (!frame)
        return;
    fitting_ = true;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    // The frame is 800 x 600; the client area is what the window decorations leave.
    const QSize decorations = frameGeometry().size() - geometry().size();
    const QSize client = frame->size() - decorations;
    if (size() != client)
        resize(client);
    if (frameGeometry().topLeft() != frame->topLeft())
        move(frame->topLeft());
    fitting_ = false;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Deferred: a resize from inside a resize event is not reliable on every platform.
    QTimer::singleShot(0, this, &MainWindow::fitToScreen);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, &MainWindow::fitToScreen);
}

void MainWindow::paintEvent(QPaintEvent* event) {
    // The background is painted once into a picture of the window's size and
    // pixel ratio; every repaint copies from it only what it needs.
    const MainBackgroundGeometry geometry{exerciseField->geometry(), textArea->geometry(),
                                          angleReading->geometry(), font()};
    const qreal ratio = devicePixelRatioF();
    if (scene_.pixelRatio() != ratio) {
        // Moved to a screen of another pixel ratio: the scene is drawn anew for
        // it, once this paint is over.
        QTimer::singleShot(0, this, [this] {
            if (scene_.pixelRatio() == devicePixelRatioF())
                return;
            // The same picture at the new ratio: the angle shown stays as it was.
            const QString angle = angleReading->text();
            rebuildBackground();
            redrawPendulum();
            showReading(angleReading, angle);
        });
    }
    // Compared in device pixels: at 150 % a window 539 pixels high is 808.5
    // device pixels, rounded up, so its size measured back is no whole number
    // and would never match, drawing the backdrop anew at every paint.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (backdrop_.isNull() || backdrop_.size() != pixels || backdrop_.devicePixelRatio() != ratio ||
        !(backdropGeometry_ == geometry)) {
        backdrop_ = QPixmap(pixels);
        backdrop_.setDevicePixelRatio(ratio);
        backdrop_.fill(palette().color(backgroundRole()));
        QPainter p(&backdrop_);
        paintMainBackground(p, geometry);
        backdropGeometry_ = geometry;
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, backdrop_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!lossCheck(platform_, this, lesson_.textModified())) {
        event->ignore();
        return;
    }
    if (platform_.message(this, ui::Icon::Question, QStringLiteral("Fermer"),
                          QStringLiteral("Fermer ce simulateur ?"),
                          ui::Buttons::OkCancel) != ui::Answer::Ok) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr) {
        const QString text = statusTextFor(this, QEvent::MouseMove);
        if (text != infoText())
            setInfo(text);
    }
    QWidget::mouseMoveEvent(event);
}
