// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/feuilleP.h"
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

// Every command button sits on the top row, 41 pixels high, with its caption under a picture from
// :/pictures/<picture>.png. `place` gets the name and the rectangle.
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

// The same window with default options.
feuilleP::feuilleP(ui::Platform& platform, QWidget* parent)
    : feuilleP(platform, Options{}, parent) {}

feuilleP::feuilleP(ui::Platform& platform, Options options, QWidget* parent)
    : QWidget(parent),
      platform_(platform),
      options_(std::move(options)),
      userFolders_(options_.documentsFolder, programFolder(), options_.settings) {
    setObjectName(QStringLiteral("feuilleP"));
    setWindowTitle(QStringLiteral("Tavorin"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/tavorin.png")));
    setFont(ui::windowFont());
    // A first client size; fitToScreen() then sets the window's outer frame to the one
    // fittedFrame() gives.
    resize(792, 539);
    // Mouse moves arrive without a button held, which mouseMoveEvent() needs for the status texts
    // over the background.
    setMouseTracking(true);

    buildLayout();
    connectParameters();
    installStatusTexts();
    connectOutput();
    connectHelp();
    connectExercises();
    buildSmoothMotion();

    // The lesson's ticks drive the pendulum and stopwatch readings, and a new exercise puts its
    // path in fich.
    connect(&lesson_, &Lesson::ticked, this, &feuilleP::showTick);
    connect(&lesson_, &Lesson::stopwatchTicked, this, &feuilleP::showStopwatchTime);
    connect(&lesson_, &Lesson::exerciseChanged, this, &feuilleP::showExercise);

    // Runs after every building step because it calls fitToScreen(), writePresentation() and
    // setInfo(), which need the finished window, the text area and the info label.
    startUp();
    // The clock runs for the whole life of the program, also while a modal window is open.
    lesson_.startClock();
}

feuilleP::~feuilleP() {
    // The view reads the scene, and the text area the lesson's text, which both
    // go before the window's children.
    Picture1->showScene(nullptr);
    supertext->setDocument(nullptr);
}

void feuilleP::buildLayout() {
    buildCommandRow();

    // Picture1 and Frame4 share the corner (8, 56): the table frame, hidden at first, lies over
    // the pendulum view while « Tableau » is checked.
    Picture1 = new PendulumView(this);
    Picture1->move(8, 56);

    Frame4 = new TableFrame(lesson_.table(), platform_, this);
    Frame4->move(8, 56);
    Frame4->hide();
    connect(Frame4, &TableFrame::statusText, this, &feuilleP::setInfo);
    // Unchecking « Tableau » sends toggled(false), and the handler in buildCommandRow() then hides
    // the frame.
    connect(Frame4, &TableFrame::hideRequested, this, [this] { Check1->setChecked(false); });
    // The window owns the column commands. No pointer is kept: the connections made by connectTo()
    // tie them to the frame.
    auto* columnCommands =
        new ColumnCommands(lesson_.table(), lesson_.calculator(), platform_, this);
    columnCommands->connectTo(*Frame4);

    picparam = new ParameterPanel(lesson_.setup(), this);
    picparam->setGeometry(576, 56, 209, 193);
    Image3 = place(new ClickableLabel(this), "Image3", 688, 56, 97, 19);
    Image3->setPixmap(QPixmap(QStringLiteral(":/pictures/parametres.png")));
    Image3->setToolTip(QStringLiteral("Modifier les paramètres"));
    Image3->setAccessibleName(Image3->toolTip());
    Image3->setCursor(Qt::PointingHandCursor);
    // Put at the bottom of the sibling stack, so picparam, whose rectangle contains this one, is
    // drawn over it.
    Image3->lower();

    buildStopwatch();

    // The info icon, with the label setInfo() writes to on its right.
    Image2 = place(new QLabel(this), "Image2", 472, 260, 32, 32);
    Image2->setPixmap(QPixmap(QStringLiteral(":/pictures/info.png")));
    info = place(new QLabel(this), "info", 520, 260, 233, 33);
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    buildTextArea();
    buildPeriodMeter();

    // Its text changes at every step of the pendulum.
    Labelangle =
        place(new ReadoutLabel(QStringLiteral("0°"), this), "Labelangle", 280, 520, 57, 17);
    Command3 =
        place(new QPushButton(QStringLiteral("Définir"), this), "Command3", 344, 520, 65, 17);
    connect(Command3, &QPushButton::clicked, this, &feuilleP::Command3_Click);
}

void feuilleP::buildCommandRow() {
    // Each button is 89 wide and starts 88 after the one before, so neighbours share one pixel
    // column; « Fermer », 97 wide from 704, ends at 801. The & marks the Alt key letter.
    Command2 = commandButton(this, "Command2", 0, 89, QStringLiteral("&Ouvrir"),
                             QStringLiteral("Retrouver une configuration"), "open");
    Command11 = commandButton(this, "Command11", 88, 89, QStringLiteral("&Enregistrer"),
                              QStringLiteral("Enregistrer les paramètres"), "save");
    Command4 = commandButton(this, "Command4", 176, 89, QStringLiteral("Co&pier"),
                             QStringLiteral("Placer l'image dans le presse-papiers"), "copy");
    Command10 = commandButton(this, "Command10", 264, 89, QStringLiteral("&Imprimer"),
                              QStringLiteral("Imprimer l'image"), "print");
    Check1 = commandButton(this, "Check1", 352, 89, QStringLiteral("&Tableau"),
                           QStringLiteral("Afficher / cacher le tableau"), "table");
    Check1->setCheckable(true);
    Command8 = commandButton(this, "Command8", 440, 89, QStringLiteral("&Calculatrice"),
                             QStringLiteral("Machine à calculer"), "calculator");
    Command9 = commandButton(this, "Command9", 528, 89, QStringLiteral("&Voir le cours"),
                             QStringLiteral("Aide théorique"), "course");
    Command7 = commandButton(this, "Command7", 616, 89, QStringLiteral("&Aide"),
                             QStringLiteral("Aide pour utiliser cette application"), "help");
    Command1 = commandButton(this, "Command1", 704, 97, QStringLiteral("&Fermer"),
                             QStringLiteral("Quitter cette application"), "close");

    // The frame follows the button: checked shows it, unchecked hides it.
    connect(Check1, &QToolButton::toggled, this, [this](bool on) { Frame4->setVisible(on); });
    // close() goes through closeEvent(), which asks before quitting.
    connect(Command1, &QToolButton::clicked, this, &QWidget::close);
    connect(Command8, &QToolButton::clicked, this, &feuilleP::Command8_Click);
    // The open and save windows live on the stack for their modal run, each built on a fresh
    // SetupFiles.
    connect(Command2, &QToolButton::clicked, this, [this] {
        OpenWindow window(setupFiles());
        showModal(window);
    });
    connect(Command11, &QToolButton::clicked, this, [this] {
        SaveWindow window(setupFiles());
        showModal(window);
    });
}

// Gathers the setup, the table, the platform, the configuration path, this window and the user
// folders for the open and save windows and for applyConfiguration().
SetupFiles feuilleP::setupFiles() {
    return {lesson_.setup(), lesson_.table(), platform_, lesson_.configurationPath(),
            *this,           userFolders_};
}

config::LoadOutcome feuilleP::applyConfiguration() {
    return config::applyConfiguration(setupFiles(), this);
}

void feuilleP::Command8_Click() {
    // The calculator for ordinary use, modal over the window and gone when it closes.
    Machine machine(lesson_.calculator(), lesson_.table(), platform_, this);
    machine.useAsCalculator();
    showModal(machine);
}

namespace {
// The text area starts at 323 and, at 222 high, ends at 545, where the 58-high period panel also
// ends. While the panel shows, the area is 164 high and stops at 487, the panel's top.
constexpr int kTextAreaHeight = 222;
constexpr int kPeriodPanelHeight = 58;
}  // namespace

// The period meter: its check box under the stopwatch, its panel over the foot
// of the text area, which gives it room while it is shown.
void feuilleP::buildPeriodMeter() {
    Checkperiode = place(new QCheckBox(QStringLiteral("Mesurer la période"), this), "Checkperiode",
                         424, 173, 148, 17);
    Frameperiode = new PeriodPanel(lesson_.periodMeter(), lesson_.table(), platform_, this);
    // Its top is 545 - 58 = 487; it stays hidden until the check box is ticked.
    Frameperiode->setGeometry(424, 545 - kPeriodPanelHeight, 361, kPeriodPanelHeight);
    Frameperiode->hide();
    connect(Checkperiode, &QCheckBox::toggled, this, &feuilleP::Checkperiode_Click);
}

void feuilleP::Checkperiode_Click(bool shown) {
    // Refreshed before it becomes visible, so it opens on the meter's present values.
    Frameperiode->refresh();
    Frameperiode->setVisible(shown);
    // The area is 222 high without the panel and 164 with it, so the two never overlap.
    supertext->resize(supertext->width(), kTextAreaHeight - (shown ? kPeriodPanelHeight : 0));
}

void feuilleP::buildStopwatch() {
    // Its text changes at every tick.
    labelchro =
        place(new ReadoutLabel(stopwatch::resetText(), this), "labelchro", 440, 96, 105, 17);
    // No accessible name: a label's text is its name, so a screen reader reads the
    // time shown; what the reading is goes in the description.
    labelchro->setAccessibleDescription(QStringLiteral("Chronomètre"));

    RAZ = place(new QPushButton(QStringLiteral("Remise à zéro"), this), "RAZ", 448, 120, 89, 15);
    RAZ->setStyleSheet(QStringLiteral("background-color: white; border: 1px solid gray;"));
    // Its caption and colour come from showMarret() right after, not from the constructor.
    marret = place(new QPushButton(this), "marret", 464, 140, 57, 15);
    showMarret();
    // Hidden at start.
    Commandstop = place(new QPushButton(QStringLiteral("Arrêter le pendule"), this), "Commandstop",
                        440, 192, 105, 57);
    Commandstop->hide();

    connect(RAZ, &QPushButton::clicked, this, &feuilleP::RAZ_Click);
    connect(marret, &QPushButton::clicked, this, &feuilleP::marret_Click);
    connect(Commandstop, &QPushButton::clicked, this, &feuilleP::Commandstop_Click);
}

void feuilleP::buildTextArea() {
    // fich and BTEXO start at the same point, (424, 304); supertext begins at 323, just under the
    // 19-pixel field.
    fich = place(new QLineEdit(this), "fich", 424, 304, 361, 19);
    fich->setReadOnly(true);
    fich->setAccessibleName(QStringLiteral("Fichier ouvert"));
    BTEXO = place(new QToolButton(this), "BTEXO", 424, 304, 97, 19);
    BTEXO->setIcon(QIcon(QStringLiteral(":/pictures/exercices.png")));
    BTEXO->setIconSize(QSize(97, 19));
    BTEXO->setToolTip(QStringLiteral("Exercices"));
    BTEXO->setAccessibleName(BTEXO->toolTip());
    BTEXO->setAutoRaise(true);
    BTEXO->setCursor(Qt::PointingHandCursor);
    BTEXO->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    // Kept above the field, whose left end it covers.
    BTEXO->raise();
    // The tab lies over the left end of the field: the text starts after it,
    // so that the file's name is read from its first letter.
    fich->setTextMargins(BTEXO->width() + 2, 0, 0, 0);
    supertext = place(new QTextEdit(this), "supertext", 424, 323, 361, kTextAreaHeight);
    supertext->setAcceptRichText(true);
    supertext->setAccessibleName(QStringLiteral("Texte"));
    // The area shows and edits the lesson's text, laid out as its own would be.
    QTextDocument& text = lesson_.text();
    supertext->setDocument(&text);
    text.setDefaultFont(supertext->font());
    text.documentLayout()->setPaintDevice(supertext->viewport());

    // Every change of the text, typed or set by code, reaches the lesson unless signals are
    // blocked, as writePresentation() does.
    connect(supertext, &QTextEdit::textChanged, &lesson_, &Lesson::noteTextEdited);
    // The cursor at the end shows a long path's last part, the file's name; the whole path goes in
    // the tooltip.
    connect(fich, &QLineEdit::textChanged, this, [this](const QString& text) {
        fich->setCursorPosition(static_cast<int>(text.size()));
        fich->setToolTip(text);
    });
}

// Sets the start position in a fixed order. First come the mass, the handle at (184, length in cm
// + 204), the fitted window, the presentation and the background text. Then come place 0, an
// emptied table, a stopped stopwatch and, last, the start length.
void feuilleP::startUp() {
    PendulumSetup& setup = lesson_.setup();
    setup.changeMass(PendulumSetup::kStartMass);
    Picture1->handle()->move(184, setup.lengthCm() + 204);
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

// An empty data folder in the options means the executable's own folder.
QString feuilleP::programFolder() const {
    return options_.dataDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                            : options_.dataDirectory;
}

QImage feuilleP::loadPhotograph(const QString& fileName) {
    // Native separators, so the message shows the path as the platform writes it.
    const QString path = QDir::toNativeSeparators(QDir(programFolder()).filePath(fileName));
    QImage photograph;
    if (photograph.load(path))
        return photograph;
    // The message is followed by endProgram(EXIT_FAILURE); the empty image is what a caller gets
    // if that call returns.
    platform_.message(this, ui::Icon::Critical, QStringLiteral("Erreur fatale"),
                      QStringLiteral("Le fichier ") + path +
                          QStringLiteral(" doit se trouver dans le même répertoire que "
                                         "l'application.\r\nCe n'est pas le cas actuellement: "
                                         "sortie de l'application."),
                      ui::Buttons::Ok);
    platform_.endProgram(EXIT_FAILURE);
    return {};
}

void feuilleP::writePresentation() {
    // Read-only so the presentation is not typed over. It is hidden while it is filled so it
    // appears complete, with the cursor and the view at its start.
    supertext->setReadOnly(true);
    supertext->hide();
    {
        // Filling the area is not a change made by the user.
        QSignalBlocker block(supertext);
        fillPresentation(*supertext->document());
    }
    QTextCursor cursor(supertext->document());
    cursor.setPosition(0);
    supertext->setTextCursor(cursor);
    supertext->show();
}

void feuilleP::showExercise() {
    // Setting the text sets off the handler from buildTextArea(), which shows the path's end.
    fich->setText(lesson_.exercisePath());
}

void feuilleP::setInfo(const QString& text) {
    // info_ keeps the text as given, with its "\r\n", and infoText() returns it for
    // mouseMoveEvent() to compare. The label gets plain "\n".
    info_ = text;
    // A copy, since replace() changes the string it is called on.
    QString shown = text;
    info->setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString feuilleP::infoText() const {
    return info_;
}

void feuilleP::fitToScreen() {
    const QScreen* screen = this->screen();
    // fitting_ makes a call that comes while one is under way return at once. With no screen, or
    // no frame from fittedFrame(), the window is left as it is.
    if (screen == nullptr || fitting_)
        return;
    const std::optional<QRect> frame = fittedFrame(screen->geometry());
    if (!frame)
        return;
    fitting_ = true;
    // A maximized or full-screen window cannot take the size, so it is set back to normal first.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    // The frame is 800 x 600; the client area is what the window decorations leave.
    const QSize decorations = frameGeometry().size() - geometry().size();
    // For instance, decorations of 16 x 39 leave a client area of 784 x 561 in an 800 x 600 frame.
    const QSize client = frame->size() - decorations;
    // The window is resized or moved only when it differs. The resize event this sets off then
    // schedules a fit that changes nothing, and the round ends there.
    if (size() != client)
        resize(client);
    if (frameGeometry().topLeft() != frame->topLeft())
        move(frame->topLeft());
    fitting_ = false;
}

void feuilleP::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Deferred: a resize from inside a resize event is not reliable on every platform.
    QTimer::singleShot(0, this, &feuilleP::fitToScreen);
}

void feuilleP::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A change to maximized or full screen is undone by the fit that follows.
    if (event->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, &feuilleP::fitToScreen);
}

void feuilleP::paintEvent(QPaintEvent* event) {
    // The background is painted once into a picture of the window's size and
    // pixel ratio; every repaint copies from it only what it needs.
    const MainBackgroundGeometry geometry{fich->geometry(), supertext->geometry(),
                                          Labelangle->geometry(), font()};
    // The ratio of the screen the window is on now; it changes when the window moves to a screen
    // of another ratio.
    const qreal ratio = devicePixelRatioF();
    if (scene_.pixelRatio() != ratio) {
        // Moved to a screen of another pixel ratio: the scene is drawn anew for
        // it, once this paint is over.
        QTimer::singleShot(0, this, [this] {
            if (scene_.pixelRatio() == devicePixelRatioF())
                return;
            // The same picture at the new ratio: the angle shown stays as it was.
            const QString angle = Labelangle->text();
            rebuildBackground();
            redrawPendulum();
            Labelangle->setText(angle);
        });
    }
    // Compared in device pixels: at 150 % a window 539 pixels high is 808.5
    // device pixels, rounded up, so its size measured back is no whole number
    // and would never match, drawing the backdrop anew at every paint.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The backdrop is drawn anew when there is none yet, or when its size, ratio or geometry no
    // longer match. The geometry covers the fich, supertext and Labelangle rectangles and the
    // font, so a change to any of them counts.
    if (backdrop_.isNull() || backdrop_.size() != pixels || backdrop_.devicePixelRatio() != ratio ||
        !(backdropGeometry_ == geometry)) {
        backdrop_ = QPixmap(pixels);
        backdrop_.setDevicePixelRatio(ratio);
        // Filled with the window's background colour first, so whatever paintMainBackground()
        // leaves unpainted matches the window.
        backdrop_.fill(palette().color(backgroundRole()));
        QPainter p(&backdrop_);
        paintMainBackground(p, geometry);
        backdropGeometry_ = geometry;
    }
    QPainter painter(this);
    // Only the region this paint was asked for is copied from the backdrop.
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, backdrop_);
}

void feuilleP::closeEvent(QCloseEvent* event) {
    // Lost work is checked first, with whether the text was modified, and then the user is asked
    // to confirm. Refusing either ignores the event, so the window stays.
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
    // Ends the event loop, so the whole program closes, not only this window.
    QCoreApplication::quit();
}

void feuilleP::mouseMoveEvent(QMouseEvent* event) {
    // Acts only over the window's own background, where no child lies. setInfo() is called only
    // when the text changes, not at every move.
    if (childAt(event->position().toPoint()) == nullptr) {
        const QString text = statusTextFor(this, QEvent::MouseMove);
        if (text != infoText())
            setInfo(text);
    }
    QWidget::mouseMoveEvent(event);
}
