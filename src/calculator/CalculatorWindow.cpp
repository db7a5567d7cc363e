// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/CalculatorWindow.h"

#include <QBitmap>
#include <QGroupBox>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "calculator/CalculatorBackground.h"
#include "calculator/ColumnComputation.h"
#include "calculator/ComputingWindow.h"
#include "table/ValueTable.h"
#include "ui/Fonts.h"

using calculator::DisplayMode;
using calculator::Key;

namespace {

// A picture key: a base and its exponent, as on the keys of a pocket calculator.
struct Picture {
    // Both are UTF-8 texts that ExponentIconEngine draws: the base at full size, the exponent
    // raised and smaller.
    const char* base;
    const char* exponent;
};

// One key of the keypad: its Key value, its object name, its caption, its tooltip and its geometry
// in window pixels; buildKeys makes one button from each entry.
struct KeyDef {
    Key key;
    const char* name;
    const char* caption;  // empty for a picture key
    const char* tooltip;  // empty when the key has none
    int x, y, width, height;
    // Left as {}, both pointers are null; a non-null base is what marks a picture key in
    // buildKeys.
    Picture picture = {};
    const char* accessibleName = nullptr;  // for the picture keys
};

// Function rows are 28 pixels apart with 26-pixel keys, which leaves a 2-pixel gap between rows.
constexpr int kTrigonometryRowTop = 174, kLogarithmRowTop = 202, kConstantRowTop = 230,
              kPrefixRowTop = 258, kFunctionRowHeight = 26;
// Digit rows are 32 pixels apart with 28-pixel keys, which leaves a 4-pixel gap.
constexpr int kSevenRowTop = 294, kFourRowTop = 326, kOneRowTop = 358, kZeroRowTop = 390,
              kDigitRowHeight = 28;

// Function keys are 46 wide on a 48-pixel pitch: column 5 starts at 248 and ends at 294, the right
// edge of the display.
int functionColumn(int i) {
    return 8 + 48 * i;
}
// Prefix keys are 34 wide on a 36-pixel pitch: column 7, the eighth key, spans 260 to 294.
int unitColumn(int i) {
    return 8 + 36 * i;
}
// Digit keys are 36 wide on a 40-pixel pitch from x 86: column 2 spans 166 to 202, left of the
// operator keys at 212.
int digitColumn(int i) {
    return 86 + 40 * i;
}

// clang-format off
const KeyDef kKeys[] = {
    {Key::Sine,   "bsin",   "&SIN", "Sinus",    functionColumn(0), kTrigonometryRowTop, 46, kFunctionRowHeight},
    {Key::Cosine,   "Bcos",   "&COS", "Cosinus",  functionColumn(1), kTrigonometryRowTop, 46, kFunctionRowHeight},
    {Key::Tangent,   "Btan",   "&TAN", "Tangente", functionColumn(2), kTrigonometryRowTop, 46, kFunctionRowHeight},
    {Key::InverseSine, "invsin", "INV S&IN", "Inverse sinus",   functionColumn(3), kTrigonometryRowTop, 46, kFunctionRowHeight},
    {Key::InverseCosine, "invcos", "INV C&OS", "Inverse cosinus", functionColumn(4), kTrigonometryRowTop, 46, kFunctionRowHeight},
    {Key::InverseTangent, "Btoncommande3", "INV T&AN", "Inverse tangente", functionColumn(5), kTrigonometryRowTop, 46, kFunctionRowHeight},

    {Key::NaturalLog,      "Bln",      "l&n",  "", functionColumn(0), kLogarithmRowTop, 46, kFunctionRowHeight},
    {Key::DecimalLog,     "Blog",     "&Log", "", functionColumn(1), kLogarithmRowTop, 46, kFunctionRowHeight},
    {Key::Exponential,     "Bexp",     "",     "", functionColumn(2), kLogarithmRowTop, 46, kFunctionRowHeight, {"e", "x"}, "Exponentielle"},
    {Key::PowerOfTen,     "B10x",     "",     "", functionColumn(3), kLogarithmRowTop, 46, kFunctionRowHeight, {"10", "x"}, "Dix puissance x"},
    {Key::SquareRoot,   "racine",   "\u221A", "Racine carré", functionColumn(4), kLogarithmRowTop, 46, kFunctionRowHeight},
    {Key::Reciprocal, "Command5", "1/x",  "", functionColumn(5), kLogarithmRowTop, 46, kFunctionRowHeight},

    {Key::Pi,        "pi",        "\u03C0", "3.1415927", functionColumn(0), kConstantRowTop, 46, kFunctionRowHeight},
    {Key::OpenParenthesis,       "Bpo",       "(",     "", functionColumn(1), kConstantRowTop, 46, kFunctionRowHeight},
    {Key::CloseParenthesis,       "bpf",       ")",     "", functionColumn(2), kConstantRowTop, 46, kFunctionRowHeight},
    {Key::Power, "puissance", "",      "", functionColumn(3), kConstantRowTop, 46, kFunctionRowHeight, {"x", "y"}, "Puissance"},
    {Key::Square,   "btcarre",   "",      "", functionColumn(4), kConstantRowTop, 46, kFunctionRowHeight, {"x", "2"}, "Carré"},
    {Key::LastAnswer,       "ANS",       "ANS",   "Dernière réponse", functionColumn(5), kConstantRowTop, 46, kFunctionRowHeight},

    {Key::Tera,  "tera",  "T",      "Téra",  unitColumn(0), kPrefixRowTop, 34, kFunctionRowHeight},
    {Key::Giga,  "giga",  "G",      "Giga",  unitColumn(1), kPrefixRowTop, 34, kFunctionRowHeight},
    {Key::Mega,  "mega",  "M",      "Méga",  unitColumn(2), kPrefixRowTop, 34, kFunctionRowHeight},
    {Key::Kilo,  "kilo",  "k",      "kilo",  unitColumn(3), kPrefixRowTop, 34, kFunctionRowHeight},
    {Key::Milli,   "mil",   "m",      "milli", unitColumn(4), kPrefixRowTop, 34, kFunctionRowHeight},
    {Key::Micro, "micro", "\u00B5", "micro", unitColumn(5), kPrefixRowTop, 34, kFunctionRowHeight},
    {Key::Nano,  "nano",  "n",      "nano",  unitColumn(6), kPrefixRowTop, 34, kFunctionRowHeight},
    {Key::Pico,  "pico",  "p",      "pico",  unitColumn(7), kPrefixRowTop, 34, kFunctionRowHeight},

    {Key::MemoryAdd, "Command1", "M+", "Ajouter à la méoire",      8, kSevenRowTop, 68, kDigitRowHeight},
    {Key::MemorySubtract, "Command2", "M-", "Soustraire à la mémoire",  8, kFourRowTop, 68, kDigitRowHeight},
    {Key::MemoryRecall, "Command3", "RM", "Rappel mémoire",           8, kOneRowTop, 68, kDigitRowHeight},
    {Key::MemoryClear, "Command4", "CM", "Effacer la mémoire",       8, kZeroRowTop, 68, kDigitRowHeight},

    {Key::Digit7, "B7", "7", "", digitColumn(0), kSevenRowTop, 36, kDigitRowHeight},
    {Key::Digit8, "B8", "8", "", digitColumn(1), kSevenRowTop, 36, kDigitRowHeight},
    {Key::Digit9, "B9", "9", "", digitColumn(2), kSevenRowTop, 36, kDigitRowHeight},
    {Key::Digit4, "B4", "4", "", digitColumn(0), kFourRowTop, 36, kDigitRowHeight},
    {Key::Digit5, "B5", "5", "", digitColumn(1), kFourRowTop, 36, kDigitRowHeight},
    {Key::Digit6, "B6", "6", "", digitColumn(2), kFourRowTop, 36, kDigitRowHeight},
    {Key::Digit1, "B1", "1", "", digitColumn(0), kOneRowTop, 36, kDigitRowHeight},
    {Key::Digit2, "B2", "2", "", digitColumn(1), kOneRowTop, 36, kDigitRowHeight},
    {Key::Digit3, "B3", "3", "", digitColumn(2), kOneRowTop, 36, kDigitRowHeight},
    {Key::Digit0, "B0", "0", "", digitColumn(0), kZeroRowTop, 36, kDigitRowHeight},
    {Key::Point, "Bpoint", ".",   "",         digitColumn(1), kZeroRowTop, 36, kDigitRowHeight},
    {Key::Exponent, "BtoEXP", "EXP", "x 10\u00AA", digitColumn(2), kZeroRowTop, 36, kDigitRowHeight},

    {Key::Plus,   "plus",   "+",      "", 212, kSevenRowTop, 40, kDigitRowHeight},
    {Key::Minus,  "moins",  "-",      "", 254, kSevenRowTop, 40, kDigitRowHeight},
    {Key::Times, "multip", "x",      "", 212, kFourRowTop, 40, kDigitRowHeight},
    {Key::Divide,    "div",    "\u00F7", "", 254, kFourRowTop, 40, kDigitRowHeight},
    {Key::Erase, "EFFACE", "\u2190", "Effacer dernier caractère", 212, kOneRowTop, 40, kDigitRowHeight},
    {Key::ClearAll,    "RAZ",    "AC",     "Tout effacer", 254, kOneRowTop, 40, kDigitRowHeight},
};
// clang-format on

// Draws a picture key's base and exponent whenever the key is painted. A
// picture icon would be built anew at each opening of the window, and Qt keeps
// every picture it derives from one in its pixmap cache (about 11 kB an
// opening, never given back); this engine leaves nothing there.
class ExponentIconEngine final : public QIconEngine {
  public:
    // The design grid, in logical units, that the two texts are laid out on; buildKeys gives the
    // icon this same size.
    static constexpr int kWidth = 30;
    static constexpr int kHeight = 18;

    // Only the two pointers are kept; in this file they come from the string literals in kKeys,
    // which last for the whole run.
    ExponentIconEngine(const Picture& picture, const QFont& font)
        : picture_(picture), font_(font) {}

    // Drawn on a 30 by 18 grid stretched over rect, so that the key stays sharp
    // at every scale of the screen.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->translate(rect.topLeft());
        // A 60 by 36 rect gives a scale of 2 on both axes, so the grid coordinates below stay the
        // same at any size.
        painter->scale(rect.width() / double(kWidth), rect.height() / double(kHeight));
        // Disabled keys are drawn in grey; every other mode is drawn in black.
        painter->setPen(mode == QIcon::Disabled ? QColor(Qt::gray) : QColor(Qt::black));
        QFont base = font_;
        // The point sizes are fixed whatever the button's font; that font only supplies the family
        // and its other attributes.
        base.setPointSizeF(10);
        base.setBold(true);
        QFont exponent = base;
        exponent.setPointSizeF(7);
        const QString baseText = QString::fromUtf8(picture_.base);
        const QString exponentText = QString::fromUtf8(picture_.exponent);
        const int baseWidth = QFontMetrics(base).horizontalAdvance(baseText);
        // Base and exponent are centred together: a base 8 units wide and an exponent 5 units wide
        // give left = (30 - 8 - 5) / 2 = 8 in integer division.
        const int left =
            (kWidth - baseWidth - QFontMetrics(exponent).horizontalAdvance(exponentText)) / 2;
        painter->setFont(base);
        // The base sits on baseline 16 and the exponent on baseline 8, one unit after the base, so
        // the exponent is raised like a superscript.
        painter->drawText(left, 16, baseText);
        painter->setFont(exponent);
        painter->drawText(left + baseWidth + 1, 8, exponentText);
        // restore undoes the translate, the scale, the pen and the font, so the caller gets its
        // painter back unchanged.
        painter->restore();
    }
    // A requested pixmap is painted fresh at the requested size through the same paint, on a
    // transparent fill so that only the texts show.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    // The clone carries the same picture and font, so a copied icon draws the same key.
    QIconEngine* clone() const override { return new ExponentIconEngine(picture_, font_); }

  private:
    Picture picture_;
    QFont font_;
};

// The QIcon takes ownership of the engine.
QIcon pictureIcon(const Picture& picture, const QFont& font) {
    return QIcon(new ExponentIconEngine(picture, font));
}

// The pointer over the pico key and the column keys: an arrow with a small
// cell at its tail.
QCursor cellCursor() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QPolygon arrow({{0, 0}, {0, 15}, {4, 11}, {7, 18}, {9, 17}, {6, 10}, {11, 10}});
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
    painter.setBrush(QColor(0, 128, 128));
    painter.drawRect(12, 14, 12, 8);
    // The hot spot is the arrow's tip at the top-left corner.
    return QCursor(pixmap, 0, 0);
}

QPushButton* makeKey(QWidget* parent, const char* name, const QString& caption, int x, int y,
                     int width, int height) {
    // The caption is used as it stands, so an & marks a keyboard mnemonic, as in "&SIN".
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, width, height);
    // The display keeps the focus, so that typed keys always reach it.
    button->setFocusPolicy(Qt::NoFocus);
    // With autoDefault off, no key becomes the dialog's default button, and Return is left to
    // keyTyped, which runs execute.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

const QString CalculatorWindow::kNoRowComputed = QStringLiteral(
    "Aucune valeur n'a pu être calculée\u00a0: les cellules que la formule utilise sont "
    "vides ou ne contiennent pas de nombres. La colonne n'a pas changé.");

// The background image is built once for each window and is drawn unchanged by every paintEvent.
CalculatorWindow::CalculatorWindow(CalculatorState& state, ValueTable& table,
                                   ui::Platform& platform, QWidget* parent)
    : QDialog(parent),
      keypad_(state),
      state_(state),
      table_(table),
      platform_(platform),
      background_(machineBackground()) {
    setObjectName(QStringLiteral("Machine"));
    setWindowTitle(QStringLiteral("Machine à calculer"));
    setFont(ui::windowFont());
    // The fixed size matches the 302 by 431 background, which is drawn unscaled from the top-left
    // corner.
    setFixedSize(302, 431);

    display = new QLineEdit(this);
    display->setObjectName(QStringLiteral("z1"));
    display->setAccessibleName(QStringLiteral("Affichage"));
    // In column use the display moves up to y 8 and shrinks to 81 pixels, which frees y 92 to 112
    // for the column keys above the option frames at 112.
    display->setGeometry(8, 16, 286, 89);
    display->setFont(ui::sansFont(12, true));
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A context menu, a drag, a drop or an input method would each put text into the display by
    // some other way than a key press.
    display->setContextMenuPolicy(Qt::NoContextMenu);
    display->setDragEnabled(false);
    display->setAcceptDrops(false);
    display->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The window filters the display's events, so the display's key presses reach keyTyped instead
    // of the line edit.
    display->installEventFilter(this);

    buildKeys();
    buildOptions();
    showDisplay();
}

void CalculatorWindow::buildKeys() {
    // One button per table entry; the clicked signal of each presses its Key.
    for (const KeyDef& def : kKeys) {
        QPushButton* key = makeKey(this, def.name, QString::fromUtf8(def.caption), def.x, def.y,
                                   def.width, def.height);
        // An empty tooltip marks a key that has none; only the first character is tested.
        if (*def.tooltip)
            key->setToolTip(QString::fromUtf8(def.tooltip));
        if (def.picture.base) {
            key->setIcon(pictureIcon(def.picture, font()));
            // The icon size equals the engine's 30 by 18 grid, so at a pixel ratio of 1 the
            // picture is drawn at scale 1.
            key->setIconSize(QSize(30, 18));
            key->setAccessibleName(QString::fromUtf8(def.accessibleName));
        }
        // A caption wider than the key less 8 pixels of margin is set in 7-point type; "INV T&AN"
        // on a 46-pixel key has to fit within 38 pixels, the & counted.
        if (key->fontMetrics().horizontalAdvance(key->text()) > def.width - 8) {
            QFont narrow = key->font();
            narrow.setPointSizeF(7);
            key->setFont(narrow);
        }
        // buttons_ maps each Key to its button, for button() and for the key checks in keyTyped.
        buttons_[def.key] = key;
        connect(key, &QPushButton::clicked, this, [this, k = def.key] { press(k); });
    }
    const QCursor cursor = cellCursor();
    buttons_[Key::Pico]->setCursor(cursor);
    for (int i = 0; i < 5; ++i) {
        // Five keys C1 to C5, 54 wide on a 58-pixel pitch from x 8 at y 92: C5 spans 240 to 294.
        // They start hidden and are shown only in column use.
        columnKeys[i] =
            makeKey(this, "Command6", QStringLiteral("C%1").arg(i + 1), 8 + 58 * i, 92, 54, 20);
        // Each key gets its own object name, Command6_0 to Command6_4, in place of the shared one
        // makeKey gave.
        columnKeys[i]->setObjectName(QStringLiteral("Command6_%1").arg(i));
        columnKeys[i]->setCursor(cursor);
        columnKeys[i]->hide();
        // This relies on Column1 to Column5 having consecutive values: i = 2 gives the Key whose
        // value is Column1 + 2.
        const Key key = Key(int(Key::Column1) + i);
        buttons_[key] = columnKeys[i];
        connect(columnKeys[i], &QPushButton::clicked, this, [this, key] { press(key); });
    }
    // EXE spans both operator columns, 212 to 294, on the bottom row, and calls execute instead of
    // press.
    executeKey = makeKey(this, "EXE", QStringLiteral("EXE"), 212, kZeroRowTop, 82, kDigitRowHeight);
    executeKey->setToolTip(QStringLiteral("Calculer"));
    connect(executeKey, &QPushButton::clicked, this, &CalculatorWindow::execute);
}

void CalculatorWindow::buildOptions() {
    // optionPair builds a titled frame at y 112 holding two stacked radio buttons that never take
    // the focus, and returns them in the order they were given.
    const auto optionPair = [this](const char* name, const QString& title, int x,
                                   const QString& first, const QString& second,
                                   std::array<const char*, 2> names) {
        auto* frame = new QGroupBox(title, this);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setGeometry(x, 112, 140, 56);
        std::array<QRadioButton*, 2> options{new QRadioButton(first, frame),
                                             new QRadioButton(second, frame)};
        options[0]->setGeometry(10, 16, 120, 18);
        options[1]->setGeometry(10, 34, 120, 18);
        for (size_t i = 0; i < options.size(); ++i) {
            options[i]->setObjectName(QLatin1String(names[i]));
            options[i]->setFocusPolicy(Qt::NoFocus);
        }
        return options;
    };
    // The pairs keep their indices: angleUnits 1 "Radians", 0 "Degrés"; keypadModes 0
    // "Scientifique", 1 "Standard".
    const auto angles = optionPair("Frame1", QStringLiteral("Angles"), 8, QStringLiteral("Degrés"),
                                   QStringLiteral("Radians"), {"degrees", "radians"});
    angleUnits = {angles[0], angles[1]};
    const auto modes =
        optionPair("Frame2", QStringLiteral("Affichage"), 154, QStringLiteral("Standard"),
                   QStringLiteral("Scientifique"), {"standard", "scientific"});
    // The order is reversed from the frame's top-to-bottom order: the frame shows Standard first,
    // yet keypadModes[0] is Scientifique.
    keypadModes = {modes[1], modes[0]};
    // These run before the connections below, so they change only the buttons and not keypad_.
    angleUnits[0]->setChecked(true);
    keypadModes[1]->setChecked(true);
    // Only the Radians button is watched: toggled fires when it is checked and when it is
    // unchecked, so within one group it gives the unit either way.
    connect(angleUnits[1], &QRadioButton::toggled, this, [this](bool radians) {
        keypad_.angleUnit = radians ? AngleUnit::Radians : AngleUnit::Degrees;
    });
    // clicked fires on a click but not on setChecked, so the default chosen above does not reach
    // the keypad.
    connect(keypadModes[0], &QRadioButton::clicked, this, [this] {
        keypad_.setDisplayMode(DisplayMode::Scientific);
        showDisplay();
    });
    connect(keypadModes[1], &QRadioButton::clicked, this, [this] {
        keypad_.setDisplayMode(DisplayMode::Standard);
        showDisplay();
    });
}

// Returns null for any Key that buildKeys gave no button.
QPushButton* CalculatorWindow::button(Key key) const {
    const auto found = buttons_.find(key);
    return found == buttons_.end() ? nullptr : found->second;
}

void CalculatorWindow::useAsCalculator() {
    setWindowTitle(QStringLiteral("Machine à calculer"));
    for (QPushButton* key : columnKeys)
        key->hide();
    // Puts back the calculator geometry: top 16 and height 89, with x and width unchanged.
    display->setGeometry(display->x(), 16, display->width(), 89);
}

void CalculatorWindow::useForColumn(int column) {
    // column counts from 0: column 2 sets the title "Calculer: C3 =" and disables the C3 key, for
    // clicks and, through the check in keyTyped, for typing.
    targetColumn_ = column;
    display->setGeometry(display->x(), 8, display->width(), 81);
    for (int i = 0; i < 5; ++i) {
        columnKeys[i]->show();
        columnKeys[i]->setEnabled(i != column);
    }
    setWindowTitle(QStringLiteral("Calculer: C%1 =").arg(column + 1));
}

void CalculatorWindow::recompute() {
    // Loads the target column's stored formula into the keypad, so useForColumn must have set
    // targetColumn_ first.
    keypad_.setExpression(table_.formula(targetColumn_).toStdString());
    showDisplay();
}

bool CalculatorWindow::columnMode() const {
    // Column use is read from the first column key alone; useForColumn and useAsCalculator show or
    // hide all five together.
    return !columnKeys[0]->isHidden();
}

void CalculatorWindow::showDisplay() {
    const QString text = QString::fromStdString(keypad_.display());
    if (display->text() != text)
        display->setText(text);
    // The focus goes back to the display after every change, so typed keys keep reaching the event
    // filter, with the cursor at the end.
    display->setFocus();
    display->setCursorPosition(int(text.size()));
    display->update();
}

void CalculatorWindow::beep(int times) {
    // The keypad reports how many beeps an action earns; zero or a negative count gives none.
    for (int i = 0; i < times; ++i)
        platform_.beep();
}

void CalculatorWindow::press(Key key) {
    beep(keypad_.press(key));
    showDisplay();
}

// In column use EXE computes the whole column; otherwise the expression is evaluated once in the
// display.
void CalculatorWindow::execute() {
    if (columnMode()) {
        computeColumn();
        return;
    }
    display->setText(
        QString::fromUtf8(calculator::kWaitingText.data(), calculator::kWaitingText.size()));
    // repaint, unlike update, paints the waiting text at once, before the evaluation holds up the
    // event loop.
    display->repaint();
    ExpressionEngine engine;
    beep(keypad_.execute(engine));
    showDisplay();
}

void CalculatorWindow::refuseFormula(EvalStatus status) {
    // The formula stays in the display, to be mended where it was typed; the
    // reason is told aside, as the free calculator's display would tell it.
    const std::string_view reason = evalStatusMessage(status);
    // Converts the status to its message, which is then reported like any other reason.
    refuseFormula(QString::fromUtf8(reason.data(), qsizetype(reason.size())));
}

void CalculatorWindow::refuseFormula(const QString& reason) {
    beep(1);
    keypad_.setExpression(keypad_.expression());
    showDisplay();
    platform_.message(this, ui::Icon::Critical, QStringLiteral("Calcul impossible"), reason,
                      ui::Buttons::Ok);
    // showDisplay runs again after the message, to give the focus back to the display.
    showDisplay();
}

void CalculatorWindow::computeColumn() {
    // A badly written formula would fail on every row: it is said here, and
    // the column keeps its values and formula.
    if (const auto fault = calculator::formulaSyntaxFault(keypad_.expression())) {
        // The syntax fault is kept in the shared state as the last status, as an evaluation's
        // status would be.
        state_.lastStatus = *fault;
        refuseFormula(*fault);
        return;
    }
    // The rows are computed aside first: a formula that computes no row leaves
    // the column as it was and the window open on the text typed, to be mended.
    const std::string formula = keypad_.expression();
    const calculator::ColumnResult result = calculator::evaluateColumn(
        table_, formula, keypad_.angleUnit, keypad_.displayMode(), state_);
    const calculator::ColumnOutcome& outcome = result.outcome;
    // When nothing was applied, the evaluation's beeps sound before the refusal's own beep; the
    // last row's failure, if there is one, is shown in place of the general message.
    if (!outcome.applied) {
        beep(outcome.beeps);
        if (outcome.lastFailure)
            refuseFormula(*outcome.lastFailure);
        else
            refuseFormula(kNoRowComputed);
        return;
    }
    // The calculator hides and the main window repaints first, so the progress window appears over
    // a freshly drawn main window.
    hide();
    if (QWidget* main = parentWidget())
        main->repaint();
    ComputingWindow progress(parentWidget());
    // Progress steps run from 0 to rowCount - 1, one per row: a 20-row table ends at step 19.
    progress.setLastStep(table_.rowCount() - 1);
    progress.show();
    progress.repaint();
    display->setText(
        QString::fromUtf8(calculator::kWaitingText.data(), calculator::kWaitingText.size()));

    // The callback holds the local progress window by reference, so it is only valid during this
    // call.
    calculator::storeColumn(table_, targetColumn_, formula, result,
                            [&progress](int row) { progress.showProgress(row); });
    beep(outcome.beeps);
    // An empty text gives no message at all.
    const calculator::UncomputedMessage message = calculator::uncomputedMessage(outcome);
    if (!message.text.empty()) {
        // Rows with no values are normal in a table being filled: they are
        // only mentioned, unless a row that holds data failed.
        platform_.message(parentWidget(),
                          message.failed ? ui::Icon::Critical : ui::Icon::Information,
                          QStringLiteral("Calcul terminé"), QString::fromStdString(message.text),
                          ui::Buttons::Ok);
    }
    // Only this path ends the dialog with accept; every refusal returns with the window still
    // open.
    progress.close();
    accept();
}

bool CalculatorWindow::keyTyped(int key, const QString& text) {
    // Return and the keypad Enter both run EXE, in column use as well.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        execute();
        return true;
    }
    const QList<uint> characters = text.toUcs4();
    // Apart from Backspace, the key must carry exactly one character; modifiers alone and text of
    // several characters are passed on untouched.
    if (key != Qt::Key_Backspace && characters.size() != 1)
        return false;
    // Backspace becomes '\b' for the keypad, whatever text the event carried.
    const char32_t typed = key == Qt::Key_Backspace ? U'\b' : char32_t(characters[0]);
    const calculator::Keypad::Typed outcome = keypad_.typeCharacter(typed);
    QPushButton* typedKey =
        outcome.typing == calculator::Keypad::Typing::Key ? button(outcome.key) : nullptr;
    switch (outcome.typing) {
        case calculator::Keypad::Typing::Key:
            // A column key is typed only where the window shows it, enabled.
            if (typedKey && typedKey->isVisibleTo(this) && typedKey->isEnabled()) {
                press(outcome.key);
                return true;
            }
            break;
        // Waiting takes the key and refreshes the display without pressing any key.
        case calculator::Keypad::Typing::Waiting:
            showDisplay();
            return true;
        case calculator::Keypad::Typing::Ignored:
            return true;
        case calculator::Keypad::Typing::Refused:
            break;
    }
    if (QChar::isPrint(typed))
        beep(1);  // a typed character the calculator has no key for
    return false;
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    // The result is dropped and QDialog's own handler is not called, so a key such as Escape gets
    // no dialog handling here.
    keyTyped(event->key(), event->text());
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == display && event->type() == QEvent::KeyPress) {
        // The display is never edited directly: every key goes to the keypad.
        keyTyped(static_cast<QKeyEvent*>(event)->key(), static_cast<QKeyEvent*>(event)->text());
        // Returning true keeps every key from the line edit, whether keyTyped handled it or not.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CalculatorWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The fixed-size background is drawn whole at every paint, whatever region the event names.
    painter.drawImage(0, 0, background_);
}
