// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupText.h"

#include <QRegularExpression>
#include <cmath>

#include "calculator/CalculatorState.h"
#include "calculator/ColumnComputation.h"
#include "exercises/PeriodTiming.h"
#include "expression/NumberText.h"
#include "lesson/AutomaticSeries.h"
#include "lesson/Lesson.h"
#include "pendulum/PendulumSetup.h"
#include "pendulum/PendulumState.h"
#include "pendulum/Planet.h"
#include "table/AidColumns.h"
#include "table/CellNumber.h"

namespace setup_text {

namespace {

// Kilograms by mass position, read in measured as kMassKg[position - 1], so position 1 is 0.5 kg.
const double kMassKg[] = {0.5, 1, 2, 5, 10};  // by mass position from 1
// The column quantities parse accepts besides a text starting with "formule ".
const QStringList kQuantities = {QStringLiteral("longueur"),     QStringLiteral("masse"),
                                 QStringLiteral("angle"),        QStringLiteral("gravité"),
                                 QStringLiteral("dix périodes"), QStringLiteral("essai")};

// The place a set-up text names ("Terre", or "Planète X 0427" with its code);
// an index of -1 for none.
void takePlace(RowSetup& row, const QString& text) {
    // Reset first, so a text naming no known place leaves -1 rather than the row's previous place.
    row.placeIndex = -1;
    const QString planetX = planets()[kPlanetXIndex].name;
    // Planète X needs a space and a code after its name; the rest of the text, space included,
    // goes to readPlanetCode, and if no code comes back the index stays -1 without trying the
    // plain names.
    if (text.startsWith(planetX + u' ')) {
        if (const std::optional<int> code = readPlanetCode(text.mid(planetX.size()))) {
            row.placeIndex = kPlanetXIndex;
            row.planetCode = *code;
        }
        return;
    }
    // A plain name must match exactly; the Planète X entry is skipped, so its bare name without a
    // code names no place.
    for (size_t i = 0; i < planets().size(); ++i) {
        if (planets()[i].name == text && int(i) != kPlanetXIndex)
            row.placeIndex = int(i);
    }
}

// The position of the mass a set-up text names ("1 kg"), 0 for none.
int massPosition(const QString& text) {
    // Each position from kMinMass to kMaxMass is tried and its text compared as is, so "1 kg" must
    // match massText exactly.
    for (int position = PendulumSetup::kMinMass; position <= PendulumSetup::kMaxMass; ++position) {
        if (PendulumSetup::massText(position) == text)
            return position;
    }
    return 0;
}

// Sets a pendulum up as the row says, through the operations that the controls
// and the set-up files drive: false when the model refuses one of its values.
bool setUp(PendulumSetup& model, bool tallMast, const RowSetup& row) {
    // The row's fields go through changeAll as the controls' values would; the angle is converted
    // to radians and checked only if changeAll accepted the rest. Example: angle 10 gives 10 /
    // kDegreesPerRadian radians.
    SetupValues values;
    values.tallMast = tallMast;
    values.placeIndex = row.placeIndex;
    values.planetCode = row.planetCode;
    values.massPosition = row.massPosition;
    values.lengthCm = row.lengthCm;
    return model.changeAll(values) &&
           PendulumSetup::isReleaseAngle(row.angleDegrees / pendulum::kDegreesPerRadian);
}

// Writes one key into the row, then checks the whole row on a fresh model; an unknown key fails at
// once with its own message.
bool setParameter(RowSetup& row, const QString& key, const QString& value, QString& error) {
    bool ok = true;
    if (key == u"lieu") {
        takePlace(row, value);
    } else if (key == u"masse") {
        row.massPosition = massPosition(value);
    } else if (key == u"longueur") {
        row.lengthCm = value.toInt(&ok);
    } else if (key == u"angle") {
        row.angleDegrees = value.toDouble(&ok);
    } else if (key == u"retard") {
        // The delay takes a decimal comma or point and must lie within one second either way, late
        // or early.
        row.delaySeconds = QString(value).replace(u',', u'.').toDouble(&ok);
        ok = ok && std::fabs(row.delaySeconds) <= 1;
    } else {
        error = QStringLiteral("paramètre inconnu « %1 »").arg(key);
        return false;
    }
    // The mast is known once the whole text is read: here a length needs only
    // to fit the tall one.
    PendulumSetup model;
    // Checked against the tall mast, so a length that fits only the tall one passes here; parse
    // checks every row again against the chosen mast once all lines are read.
    ok = ok && setUp(model, true, row);
    if (!ok)
        error = QStringLiteral("valeur impossible pour %1 : « %2 »").arg(key, value);
    return ok;
}

// The stopwatch reading for ten periods, in seconds.
std::optional<double> tenPeriods(const RowSetup& row) {
    // Gravity from the row's place and code, length in whole centimetres, angle in radians; no
    // timing gives no reading.
    const float gravity = placeGravity(row.placeIndex, row.planetCode);
    const double angle = row.angleDegrees / pendulum::kDegreesPerRadian;
    const std::optional<int32_t> ms =
        exercises::timeTenPeriodsMs(int16_t(row.lengthCm), gravity, angle);
    if (!ms)
        return std::nullopt;
    // The watch only ever shows whole ticks.
    const double step = pendulum::kTimerIntervalMs;
    // The delay is rounded to whole ticks before it is added: with 60 ms ticks, a delay of 0.08 s
    // is 80 / 60 ≈ 1.33, so one tick, 60 ms, is added.
    return (*ms + std::nearbyint(row.delaySeconds * 1000 / step) * step) / 1000.0;
}

// Maps a quantity name to the row's value; "essai" is answered by fillTable, and any other name
// gives no value.
std::optional<double> measured(const QString& quantity, const RowSetup& row) {
    if (quantity == u"longueur")
        return pendulum::metres(row.lengthCm);
    if (quantity == u"masse")
        return kMassKg[row.massPosition - 1];
    if (quantity == u"angle")
        return row.angleDegrees;
    // Planète X's g stays out of every file a pupil can open.
    if (quantity == u"gravité")
        return gravityShown(row.placeIndex) ? std::optional<double>(placeGravity(row.placeIndex, 0))
                                            : std::nullopt;
    if (quantity == u"dix périodes")
        return tenPeriods(row);
    return std::nullopt;
}

// « pas 0.1, duree 9.9, frottement 0.2 »: each of the three once.
std::optional<EnergyTable> energyTable(const QString& value, QString& error) {
    // Parts are split at commas before any number is read, so "pas 0,1" splits in two and the lone
    // "1" is refused; numbers must use a point here.
    EnergyTable energies;
    QStringList seen;
    for (const QString& part : value.split(u',')) {
        const QStringList words = part.trimmed().split(u' ', Qt::SkipEmptyParts);
        // A part counts only with exactly two words and a name not seen yet; otherwise no number
        // is read and the part is refused.
        bool ok = words.size() == 2 && !seen.contains(words[0]);
        const double number = ok ? QString(words[1]).replace(u',', u'.').toDouble(&ok) : 0;
        if (ok && words[0] == u"pas")
            energies.stepS = number;
        else if (ok && words[0] == u"duree")
            energies.durationS = number;
        else if (ok && words[0] == u"frottement")
            energies.friction = number;
        else
            ok = false;
        if (!ok) {
            error = QStringLiteral("« pas S, duree S, frottement G » attendu : « %1 »")
                        .arg(part.trimmed());
            return std::nullopt;
        }
        seen << words[0];
    }
    // Each accepted name is added once, so three names seen means all of pas, duree and frottement
    // were given.
    if (seen.size() != 3) {
        error = QStringLiteral("« pas S, duree S, frottement G » attendu");
        return std::nullopt;
    }
    // The step must pass lesson::checkEnergyRecording with no message, the duration must not be
    // negative and the friction must lie in [0, 2]; the negated comparisons also refuse NaN.
    if (!lesson::checkEnergyRecording({energies.stepS}).isEmpty() || !(energies.durationS >= 0) ||
        !(energies.friction >= 0 && energies.friction <= 2)) {
        error = QStringLiteral("enregistrement des énergies impossible : « %1 »").arg(value);
        return std::nullopt;
    }
    return energies;
}

// Records the energies as the laboratory does, on a lesson set up as the
// text says and let go at its angle, into the rows after the table's own.
bool recordEnergies(const SetupText& setup, ValueTable& table, QString& error) {
    // Called only when the set-up has energies, so the plan exists.
    const EnergyTable& plan = *setup.energies;
    Lesson lesson;
    PendulumSetup& model = lesson.setup();
    // A release angle of 0 leaves the pendulum at rest, with no energies to record, so it is
    // refused.
    if (!setUp(model, setup.tallMast, setup.base) || setup.base.angleDegrees == 0) {
        error = QStringLiteral("énergies : un angle de lâcher non nul est attendu");
        return false;
    }
    ValueTable& recorded = lesson.table();
    // The lesson's table is given the target table's format, size and every cell, so columns are
    // found by their titles and new rows come after the typed and measured ones.
    recorded.setNumberFormat(table.numberFormat());
    recorded.setRowCount(table.rowCount());
    for (int c = 0; c < ValueTable::kColumnCount; ++c) {
        recorded.setColumnFormat(c, table.columnFormat(c));
        for (int row = 0; row < table.rowCount(); ++row)
            recorded.setCellText(row, c, table.cellText(row, c));
    }
    // Places come back in the order asked, so places[0] to places[3] are t, Ec, Epp and Em below.
    const auto places = lesson.aidColumns().place(
        recorded, {table::AidQuantity::Time, table::AidQuantity::KineticEnergy,
                   table::AidQuantity::PotentialEnergy, table::AidQuantity::MechanicalEnergy});
    for (const table::ColumnPlace& place : places) {
        if (!place.unambiguous()) {
            error = QStringLiteral(
                "énergies : il faut une colonne titrée pour chacune des "
                "grandeurs t (s), Ec (J), Epp (J) et Em (J)");
            return false;
        }
    }
    if (const QString problem = lesson::energyPlaceProblem(lesson); !problem.isEmpty()) {
        error = QStringLiteral("énergies : ") + problem;
        return false;
    }
    // Friction and release are set before the recording is built and ticked.
    lesson.setFriction(plan.friction);
    model.releaseAt(setup.base.angleDegrees / pendulum::kDegreesPerRadian);
    lesson::EnergyRecording recording(lesson);
    // The recording starts on the row after the last filled one.
    const int first = table::lastFilledRow(recorded) + 1;
    // Rows for t = 0 to the duration: 9.9 / 0.1 may come out as 98.999…, and the 1e-9 keeps floor
    // at 99; plus the t = 0 row gives 100.
    const int rows = int(std::floor(plan.durationS / plan.stepS + 1e-9)) + 1;
    // Refused when the recording does not start, when it cannot hold the rows, or when a fixed
    // "lignes" count is too small: 11 rows with first = 1 take at most 10.
    if (!recording.start(
            {plan.stepS, places[0].column, places[1].column, places[2].column, places[3].column}) ||
        rows > recording.capacity() || (setup.rowCount > 0 && first + rows > setup.rowCount)) {
        error = QStringLiteral("énergies : plus de lignes que le tableau n'en a");
        return false;
    }
    // Ticks the lesson until the planned rows are written or the recording stops.
    while (recording.active() && recording.rowsWritten() < rows)
        lesson.tick();
    // A tick may write past the duration: those rows are left out.
    table.setRowCount(std::max(table.rowCount(), first + rows));
    // Only the four energy columns are copied back, for the planned rows, after the table has been
    // grown to hold them.
    for (int row = first; row < first + rows; ++row)
        for (const table::ColumnPlace& place : places)
            table.setCellText(row, place.column, recorded.cellText(row, place.column));
    // Row 0 of the four columns is copied back as the recorded table holds it.
    for (const table::ColumnPlace& place : places)
        table.setCellText(0, place.column, recorded.cellText(0, place.column));
    return true;
}

bool isFormula(const QString& quantity) {
    return quantity.startsWith(QStringLiteral("formule "));
}

std::string formulaText(const QString& quantity) {
    // mid(8) drops the eight characters of "formule ".
    return typedFormula(quantity.mid(8).trimmed());
}

}  // namespace

std::string typedFormula(const QString& formula) {
    QString text = formula;
    // π is replaced by formatNumber of 4·atan(1), the double nearest π, so the formula holds the
    // same digits the calculator's π key types.
    text.replace(QStringLiteral("π"), QString::fromStdString(formatNumber(4 * std::atan(1.0))));
    return text.toStdString();
}

// Reads the lines in order and stops at the first error, numbered from 1; once every line is read,
// the base row and each measured row are checked against the chosen mast.
std::optional<SetupText> parse(const QString& text, QString& error) {
    SetupText setup;
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const auto fail = [&](const QString& why) {
            error = QStringLiteral("ligne %1 : %2").arg(n + 1).arg(why);
            return std::nullopt;
        };
        const QString& line = lines[n];
        // A comment fills its line: '#' is also a character of number formats.
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        // The first '=' splits key from value, so a value may itself contain '='.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            return fail(QStringLiteral("« clé = valeur » attendu"));
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        QString why;
        // C1 to C5 map to column indices 0 to 4; a key such as "C6" matches neither pattern and
        // ends in setParameter as an unknown parameter.
        static const QRegularExpression column(QStringLiteral("^C([1-5])$"));
        static const QRegularExpression columnFormat(QStringLiteral("^format C([1-5])$"));
        if (const auto match = columnFormat.match(key); match.hasMatch()) {
            setup.columns[size_t(match.captured(1).toInt() - 1)].format = value;
        } else if (const auto match = column.match(key); match.hasMatch()) {
            // Title and quantity split at the first '|'; with no bar the quantity stays empty and
            // nothing fills the column.
            const qsizetype bar = value.indexOf(u'|');
            Column& c = setup.columns[size_t(match.captured(1).toInt() - 1)];
            c.title = (bar < 0 ? value : value.left(bar)).trimmed();
            c.quantity = bar < 0 ? QString() : value.mid(bar + 1).trimmed();
            // A quantity must be a known name or a formula, refused at the line that names it.
            if (!c.quantity.isEmpty() && !isFormula(c.quantity) &&
                !kQuantities.contains(c.quantity))
                return fail(QStringLiteral("grandeur inconnue « %1 »").arg(c.quantity));
        } else if (key == u"mat") {
            // Only the exact texts "2 m" and "4 m" are taken.
            if (value != u"2 m" && value != u"4 m")
                return fail(QStringLiteral("mât « 2 m » ou « 4 m » attendu"));
            setup.tallMast = value == u"4 m";
        } else if (key == u"lignes") {
            bool ok = false;
            // The count must read as a whole number within the table's bounds.
            setup.rowCount = value.toInt(&ok);
            if (!ok || setup.rowCount < ValueTable::kMinRowCount ||
                setup.rowCount > ValueTable::kMaxRowCount)
                return fail(QStringLiteral("nombre de lignes impossible"));
        } else if (key == u"format") {
            setup.numberFormat = value;
        } else if (key == u"ligne") {
            // Cells are trimmed but empty ones are kept: "0,50 | | 1,2" gives three cells, the
            // middle one empty.
            QStringList cells = value.split(u'|');
            for (QString& cell : cells)
                cell = cell.trimmed();
            setup.typedRows.push_back(cells);
        } else if (key == u"energies") {
            setup.energies = energyTable(value, why);
            if (!setup.energies)
                return fail(why);
        } else if (key == u"mesure") {
            // A measured row starts from a copy of the base as it stands at this line, so base
            // keys written later do not reach it.
            RowSetup row = setup.base;
            for (const QString& part : value.split(u',')) {
                const QString item = part.trimmed();
                const qsizetype blank = item.indexOf(u' ');
                if (blank < 0 ||
                    !setParameter(row, item.left(blank), item.mid(blank + 1).trimmed(), why))
                    return fail(why.isEmpty() ? QStringLiteral("« paramètre valeur » attendu")
                                              : why);
            }
            setup.measuredRows.push_back(row);
        } else if (!setParameter(setup.base, key, value, why)) {
            return fail(why);
        }
    }
    PendulumSetup model;
    if (!setUp(model, setup.tallMast, setup.base))
        return error = QStringLiteral("longueur trop grande pour le mât"), std::nullopt;
    for (const RowSetup& row : setup.measuredRows) {
        if (!setUp(model, setup.tallMast, row))
            return error = QStringLiteral("longueur d'une mesure trop grande pour le mât"),
                   std::nullopt;
    }
    return setup;
}

// Resets the table, then writes the size, titles and formats, typed rows, measured rows and
// energies in that order, and last computes the formula columns over everything written.
bool fillTable(const SetupText& setup, ValueTable& table, QString& error) {
    table.resetTable();
    table.setNumberFormat(setup.numberFormat);
    const int dataRows = int(setup.typedRows.size() + setup.measuredRows.size());
    // Without "lignes" the table gets the title row plus the data rows, or its initial count if
    // larger.
    table.setRowCount(setup.rowCount > 0 ? setup.rowCount
                                         : std::max(ValueTable::kInitialRowCount, dataRows + 1));
    // With "lignes" given, the title row and every data row must fit.
    if (dataRows + 1 > table.rowCount()) {
        error = QStringLiteral("plus de lignes de valeurs que le tableau n'en a");
        return false;
    }
    // Every column's format is written, including an empty one; a title is written only when
    // given.
    for (int c = 0; c < ValueTable::kColumnCount; ++c) {
        if (!setup.columns[size_t(c)].title.isEmpty())
            table.setCellText(0, c, setup.columns[size_t(c)].title);
        table.setColumnFormat(c, setup.columns[size_t(c)].format);
    }
    int row = 1;
    for (const QStringList& cells : setup.typedRows) {
        // Written as the table shows a number once the pupil has left its cell,
        // so that a column never mixes "0,2" and "0,200".
        for (int c = 0; c < std::min<int>(int(cells.size()), ValueTable::kColumnCount); ++c) {
            // Text that does not read as a number is kept as typed.
            const std::optional<float> number = parseCellNumber(cells[c]);
            table.setCellText(row, c,
                              number ? formatCellNumber(*number, table.numberFormat(c)) : cells[c]);
        }
        ++row;
    }
    // Trials count the measured rows from 1, whatever typed rows come before them.
    int trial = 0;
    for (const RowSetup& measuredRow : setup.measuredRows) {
        ++trial;
        for (int c = 0; c < ValueTable::kColumnCount; ++c) {
            const QString& quantity = setup.columns[size_t(c)].quantity;
            if (quantity.isEmpty() || isFormula(quantity))
                continue;
            const std::optional<double> value = quantity == u"essai"
                                                    ? std::optional<double>(trial)
                                                    : measured(quantity, measuredRow);
            if (!value) {
                // The row reported counts the title row as 0, so the first data row is 1.
                error = QStringLiteral("mesure impossible de C%1 ligne %2").arg(c + 1).arg(row);
                return false;
            }
            // What the pupil types, normalised as the table does it.
            table.setCellText(row, c, formatCellNumber(float(*value), table.numberFormat(c)));
        }
        ++row;
    }
    if (setup.energies && !recordEnergies(setup, table, error))
        return false;
    // Energies may reach past the typed and measured rows, so the last filled row is taken when it
    // is larger.
    const int filledRows = std::max(dataRows, table::lastFilledRow(table));
    CalculatorState calculator;
    for (int c = 0; c < ValueTable::kColumnCount; ++c) {
        const QString& quantity = setup.columns[size_t(c)].quantity;
        if (!isFormula(quantity))
            continue;
        // Formulas are computed in degrees and standard display, with one calculator state passed
        // to every formula column.
        const calculator::ColumnOutcome outcome =
            calculator::computeColumn(table, c, formulaText(quantity), AngleUnit::Degrees,
                                      calculator::DisplayMode::Standard, calculator);
        // Rows without measures stay empty; every measured row must be computed.
        if (outcome.uncomputed > table.rowCount() - 1 - filledRows) {
            // Only rows after the filled ones may stay uncomputed: with 11 rows and 4 filled, at
            // most 11 - 1 - 4 = 6.
            error = QStringLiteral("la formule de C%1 ne se calcule pas partout").arg(c + 1);
            return false;
        }
    }
    return true;
}

// Fills a fresh table, then stores the base set-up beside it with the release angle in radians.
std::optional<SavedSetup> savedSetup(const SetupText& setup, QString& error) {
    ValueTable table;
    if (!fillTable(setup, table, error))
        return std::nullopt;
    SavedSetup saved;
    saved.tallMast = setup.tallMast;
    saved.placeIndex = setup.base.placeIndex;
    saved.planetCode = setup.base.planetCode;
    saved.massPosition = setup.base.massPosition;
    saved.lengthCm = setup.base.lengthCm;
    saved.releaseAngle = setup.base.angleDegrees / pendulum::kDegreesPerRadian;
    saved.takeTable(table);
    return saved;
}

}  // namespace setup_text
