// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QToolButton>

#include "app/HandTimingButton.h"
#include "app/LaboratoryHolder.h"
#include "app/PendulumStage.h"
#include "app/ScreenKeeper.h"
#include "app/SetupCommands.h"
#include "app/StatusLine.h"
#include "app/StopwatchControls.h"
#include "app/TablePanelHolder.h"
#include "app/TextSide.h"
#include "app/WindowCommands.h"
#include "exercises/ExerciseCommands.h"
#include "pendulum/ParameterPanel.h"
#include "pendulum/PeriodPanel.h"
#include "pendulum/TwinScene.h"
#include "ui/ClickableLabel.h"
#include "ui/Fonts.h"

namespace {

// The row of commands along the top: designer name, place, caption with its
// access key, tooltip, picture, the status line's text and what it runs.
struct Command {
    const char* name;
    int left;
    int width;
    const char16_t* caption;
    const char16_t* tooltip;
    const char* picture;
    const char16_t* status;
    // Empty for the buttons wired elsewhere: « Ouvrir » and « Enregistrer » in useCommands, «
    // Tableau » by the table panel holder, « Fermer » by buildCommandRow.
    void (WindowCommands::*run)();
};

// The buttons start 88 pixels apart and are 89 wide, so neighbours overlap by one pixel; the last
// is 97 wide and ends at 801. buildCommandRow and useCommands find the buttons by these names.
const Command kCommands[] = {
    {"Command2", 0, 89, u"&Ouvrir", u"Retrouver une configuration", "open",
     u"Retrouver une situation enregistrée", nullptr},
    {"Command11", 88, 89, u"&Enregistrer", u"Enregistrer les paramètres", "save",
     u"Enregistrer les paramètres actuels", nullptr},
    {"Command4", 176, 89, u"Co&pier", u"Placer l'image dans le presse-papiers", "copy",
     u"Placer l'image ou le tableaudans le presse-papiers puis coller depuis Word, Paint...",
     &WindowCommands::showCopyMenu},
    {"Command10", 264, 89, u"&Imprimer", u"Imprimer l'image", "print",
     u"Configurer l'imprimante et imprimer l'image", &WindowCommands::showPrintWindow},
    {"Check1", 352, 89, u"&Tableau", u"Afficher / cacher le tableau", "table",
     u"Pour afficher ou cacher le tableau de valeurs", nullptr},
    {"Command8", 440, 89, u"&Calculatrice", u"Machine à calculer", "calculator",
     u"Activer la machine à calculer", &WindowCommands::showCalculator},
    {"Command9", 528, 89, u"&Voir le cours", u"Aide théorique", "course",
     u"Accéder directement à une partie du cours du manuel", &WindowCommands::showCourse},
    {"Command7", 616, 89, u"&Aide", u"Aide pour utiliser cette application", "help",
     u"Si vous rencontrez une difficulté avec cette application", &WindowCommands::showUserGuide},
    {"Command1", 704, 97, u"&Fermer", u"Quitter cette application", "close",
     u"Pour retrouver le module principal et quitter cette application", nullptr},
};

// Every other control's place in the window (pixels), by designer name.
struct Placement {
    const char* name;
    QRect geometry;
};

// The text area spans y = 323 to 545. The period panel's top is 545 − 58 = 487, so it covers the
// area's foot, and showPeriodMeter shrinks the area to 164 while the panel shows.
constexpr int kTextAreaHeight = 222;
constexpr int kPeriodPanelHeight = 58;

// The constructor uses each findChild result without a check, so every name here must be a direct
// child that buildControls makes. "Image3" lies inside "Picparam"'s rectangle, and "BTEXO" shares
// "fich"'s top-left corner.
const Placement kPlacements[] = {
    {"Picture1", {8, 56, 404, 456}},
    {"Picparam", {576, 56, 209, 193}},
    {"Image3", {688, 56, 97, 19}},
    {"labelchro", {440, 96, 105, 17}},
    {"RAZ", {448, 120, 89, 15}},
    {"marret", {464, 140, 57, 15}},
    {"handTimingButton", {524, 140, 17, 15}},
    {"periodCheck", {424, 173, 148, 17}},
    {"Commandstop", {440, 192, 105, 57}},
    {"laboratoryButton", {426, 260, 42, 33}},
    {"Image2", {472, 260, 32, 32}},
    {"info", {520, 260, 233, 33}},
    {"fich", {424, 304, 361, 19}},
    {"BTEXO", {424, 304, 97, 19}},
    {"supertext", {424, 323, 361, kTextAreaHeight}},
    {"periodPanel", {424, 545 - kPeriodPanelHeight, 361, kPeriodPanelHeight}},
    {"Labelangle", {280, 520, 57, 17}},
    {"Command3", {344, 520, 65, 17}},
};

// Sets the designer name as object name and hands back the same pointer, so making, naming and
// keeping a control fit in one expression.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

// Controls are built, then placed from the table, then wired to the lesson. The command buttons do
// nothing until useCommands is called.
MainWindow::MainWindow(Lesson& lesson, ui::Platform& platform, Options options, QWidget* parent)
    : QWidget(parent), lesson_(lesson), platform_(platform), options_(std::move(options)) {
    setObjectName(QStringLiteral("feuilleP"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/tavorin.png")));
    setFont(ui::windowFont());
    resize(792, 539);

    buildControls();
    for (const Placement& p : kPlacements)
        findChild<QWidget*>(QString::fromLatin1(p.name), Qt::FindDirectChildrenOnly)
            ->setGeometry(p.geometry);
    // The tab lies over the left end of the field: the text starts after it,
    // so that the file's name is read from its first letter.
    textSide_->layTabOverField();
    connectPendulum();
    connectLesson();

    showTitle(lesson_.setupFile());
    new ScreenKeeper(*this);
    writePresentation();
    statusLine_->setText(StatusLine::kBackgroundText);
}

MainWindow::~MainWindow() = default;

// Order matters here. The angle label exists before the stage, which takes it by reference, and
// the table button and the status line exist before the table panel holder, which takes both.
void MainWindow::buildControls() {
    buildCommandRow();
    // Its text changes at every step of the pendulum.
    angleReading_ = named(new ReadoutLabel(QStringLiteral("0°"), this), "Labelangle");
    stage_ = new PendulumStage({lesson_.setup(), platform_, lesson_.clock(), options_.settings,
                                programFolder(), *angleReading_, readingLocale_},
                               this);
    parameterPanel_ = new ParameterPanel(lesson_.setup(), platform_, this);
    auto* parametersPicture = named(new ClickableLabel(this), "Image3");
    parametersPicture->setPixmap(QPixmap(QStringLiteral(":/pictures/parametres.png")));
    parametersPicture->setToolTip(QStringLiteral("Modifier les paramètres"));
    parametersPicture->setAccessibleName(parametersPicture->toolTip());
    parametersPicture->setStatusTip(
        QStringLiteral("Modifier la masse, la planète, la longueur du pendule"));
    parametersPicture->setCursor(Qt::PointingHandCursor);
    // Put under its siblings, so the parameter panel, which covers the same spot, shows over it
    // when open.
    parametersPicture->lower();
    connect(parametersPicture, &ClickableLabel::clicked, parameterPanel_, &QWidget::show);

    new StopwatchControls(lesson_, stage_->smoothMotion(), readingLocale_, *this);
    stopButton_ = named(new QPushButton(QStringLiteral("Arrêter le pendule"), this), "Commandstop");
    stopButton_->setStatusTip(
        QStringLiteral("Pour replacer le pendule dans sa position d'équilibre"));
    // Hidden until the pendulum is released; connectPendulum shows it then and hides it again on
    // stop.
    stopButton_->hide();
    connect(stopButton_, &QPushButton::clicked, &lesson_.setup(), &PendulumSetup::stop);
    addHandTimingButton(lesson_, platform_, *this);

    // The period meter: its check box under the stopwatch, its panel over the
    // foot of the text area, which gives it room while it is shown.
    auto* periodCheck =
        named(new QCheckBox(QStringLiteral("Mesurer la période"), this), "periodCheck");
    periodPanel_ = new PeriodPanel(lesson_.periodMeter(), lesson_.table(), lesson_.aidColumns(),
                                   platform_, this);
    periodPanel_->hide();
    connect(periodCheck, &QCheckBox::toggled, this, &MainWindow::showPeriodMeter);

    buildLaboratoryButtonAndKeys();

    named(new QLabel(this), "Image2")->setPixmap(QPixmap(QStringLiteral(":/pictures/info.png")));
    auto* infoLine = named(new QLabel(this), "info");
    infoLine->setWordWrap(true);
    infoLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    statusLine_ = new StatusLine(*infoLine, *this);
    connect(parameterPanel_, &ParameterPanel::statusText, statusLine_, &StatusLine::setText);

    textSide_ = new TextSide(lesson_, *this);
    defineButton_ = named(new QPushButton(QStringLiteral("Définir"), this), "Command3");
    tablePanelHolder_ =
        new TablePanelHolder(lesson_, platform_, *statusLine_, *tableButton_, *this);
}

void MainWindow::buildLaboratoryButtonAndKeys() {
    laboratoryButton_ = named(new QToolButton(this), "laboratoryButton");
    laboratoryButton_->setIcon(QIcon(QPixmap::fromImage(pendulum::icon())));
    laboratoryButton_->setIconSize(QSize(34, 28));
    laboratoryButton_->setToolTip(QStringLiteral("Laboratoire (Ctrl+L)"));
    laboratoryButton_->setAccessibleName(QStringLiteral("Laboratoire"));
    laboratoryButton_->setStatusTip(
        QStringLiteral("Énergies, courbes en direct, frottement, ralenti, second pendule, séries"));
    laboratoryKey_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    helpKey_ = named(new QShortcut(QKeySequence(Qt::Key_F1), this), "helpKey");
}

// The commands are held only by the connections made here, so each command object must outlive the
// window. The « Ouvrir » and « Enregistrer » lambdas pass the window as parent of their dialogs.
void MainWindow::useCommands(Commands commands) {
    for (const Command& c : kCommands)
        if (c.run != nullptr)
            connect(findChild<QToolButton*>(QString::fromLatin1(c.name)), &QToolButton::clicked,
                    &commands.windows, c.run);
    SetupCommands& setups = commands.setups;
    connect(findChild<QToolButton*>(QStringLiteral("Command2")), &QToolButton::clicked, this,
            [this, &setups] { setups.showOpenWindow(this); });
    connect(findChild<QToolButton*>(QStringLiteral("Command11")), &QToolButton::clicked, this,
            [this, &setups] { setups.showSaveWindow(this); });
    connect(defineButton_, &QPushButton::clicked, &commands.windows, &WindowCommands::defineAngle);
    connect(&commands.windows, &WindowCommands::copied, this,
            [this] { statusLine_->showCopied(copyButton_); });
    connect(laboratoryButton_, &QToolButton::clicked, &commands.laboratory,
            &LaboratoryHolder::open);
    connect(laboratoryKey_, &QShortcut::activated, &commands.laboratory, &LaboratoryHolder::open);
    connect(helpKey_, &QShortcut::activated, &commands.windows, &WindowCommands::showUserGuide);
    textSide_->useExerciseCommands(commands.exercises);
    tablePanelHolder_->useCommands(commands.windows, commands.columns);
    // An empty function makes closeEvent close without asking.
    mayClose_ = std::move(commands.mayClose);
}

QTextEdit& MainWindow::textArea() {
    return *textSide_->area();
}

// Each button is 41 pixels high, with its picture above its caption; its status text feeds the
// status line.
void MainWindow::buildCommandRow() {
    for (const Command& c : kCommands) {
        auto* button = named(new QToolButton(this), c.name);
        button->setGeometry(c.left, 0, c.width, 41);
        button->setText(QString::fromUtf16(c.caption));
        button->setToolTip(QString::fromUtf16(c.tooltip));
        button->setStatusTip(QString::fromUtf16(c.status));
        button->setIcon(QIcon(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(c.picture))));
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(false);
    }
    const auto button = [this](const char* name) {
        return findChild<QToolButton*>(QString::fromLatin1(name));
    };
    copyButton_ = button("Command4");
    tableButton_ = button("Check1");
    // Checkable, so « Tableau » stays pressed while the table shows.
    tableButton_->setCheckable(true);
    // « Fermer » goes through closeEvent, so it asks what closing would lose, as the title bar's
    // close does.
    connect(button("Command1"), &QToolButton::clicked, this, &QWidget::close);
}

void MainWindow::connectPendulum() {
    stage_->explainOn(*statusLine_);
    // « Arrêter le pendule » while it swings.
    PendulumSetup& setup = lesson_.setup();
    // A release restarts the period meter, so a shown panel is refreshed at once rather than at
    // the next tick.
    connect(&setup, &PendulumSetup::released, this, [this] {
        // The lesson has restarted the period meter.
        if (!periodPanel_->isHidden())
            periodPanel_->refresh();
        stopButton_->show();
    });
    connect(&setup, &PendulumSetup::stopped, stopButton_, &QWidget::hide);
}

void MainWindow::connectLesson() {
    // Each tick refreshes the period panel, but only while it is shown.
    connect(&lesson_, &Lesson::ticked, this, [this] {
        if (!periodPanel_->isHidden())
            periodPanel_->refresh();
    });
    connect(&lesson_, &Lesson::exerciseChanged, this, &MainWindow::showExerciseAids);
    connect(&lesson_, &Lesson::setupFileChanged, this, &MainWindow::showTitle);
}

QString MainWindow::programFolder() const {
    // An empty option falls back to the executable's folder.
    return options_.dataDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                            : options_.dataDirectory;
}

void MainWindow::showTitle(const QString& setupFile) {
    // An empty name gives "Tavorin"; "pendule.P07" gives "Tavorin - pendule.P07".
    setWindowTitle(setupFile.isEmpty() ? QStringLiteral("Tavorin")
                                       : QStringLiteral("Tavorin - ") + setupFile);
}

// The panel is refreshed before it is shown, so it never shows stale readings. The text area goes
// from 222 to 164 pixels and back.
void MainWindow::showPeriodMeter(bool shown) {
    periodPanel_->refresh();
    periodPanel_->setVisible(shown);
    textSide_->area()->resize(textSide_->area()->width(),
                              kTextAreaHeight - (shown ? kPeriodPanelHeight : 0));
}

// Unchecking the box first emits toggled(false), which hides the panel through showPeriodMeter
// before the box is greyed. The tooltip copies the status tip, so it gives the reason while the
// box is off and is empty otherwise.
void MainWindow::showExerciseAids() {
    const ExerciseAids& aids = lesson_.exercise().aids;
    const auto show = [](auto* control, bool allowed) {
        control->setEnabled(allowed);
        control->setStatusTip(allowed ? QString() : QString::fromUtf16(kAidTurnedOffTip));
    };
    auto* periodCheck = findChild<QCheckBox*>(QStringLiteral("periodCheck"));
    if (!aids.periodMeter)
        periodCheck->setChecked(false);  // hides the panel and its « Noter »
    show(periodCheck, aids.periodMeter);
    periodCheck->setToolTip(periodCheck->statusTip());
    tablePanelHolder_->showStatisticsAllowed();
}

TablePanel& MainWindow::tablePanel() {
    return tablePanelHolder_->panel();
}

void MainWindow::writePresentation() {
    textSide_->writePresentation();
}

void MainWindow::showRecoveredWork() {
    textSide_->showRecoveredWork();
}

// The geometry is read from the live controls at each paint, so moving or resizing any of them
// makes the backdrop rebuild its picture.
void MainWindow::paintEvent(QPaintEvent* event) {
    backdrop_.paint(*this, event->region(), size(), devicePixelRatioF(),
                    palette().color(backgroundRole()),
                    {textSide_->field()->geometry(), textSide_->area()->geometry(),
                     angleReading_->geometry(), font()});
}

// Ignoring the event keeps the window open. Accepting it ends the whole program, not only this
// window.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (mayClose_ && !mayClose_()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}
