// SPDX-License-Identifier: GPL-3.0-or-later
// tavorin-exercises SOURCES OUTPUT [TEACHER]
// tavorin-exercises --planete-x CODE...
// Writes the exercises shipped with the program into OUTPUT (the program's
// folder) from their sources: each subfolder of SOURCES that holds an
// "exercice.txt" is one exercise. The tool writes, through the program's own
// writers:
//   - the exercise file named in exercice.txt (".E10", or "TAVORIN.PEM");
//   - FOLDER-enonce.rtf from enonce.html, and FOLDER-correction.rtf from
//     correction.html when there is one;
//   - FOLDER-depart.P07 from depart.txt and FOLDER-correction.P07 from
//     correction.txt when they exist (see SetupText.h).
// The correction's table is measured on the program's pendulum model and its
// formula columns are computed by the program's column computation; the HTML
// texts take its numbers through placeholders:
//   {{C3.2}}               the text of column 3, data row 2
//   {{moyenne C4}}         the mean of column 4, in the table's number format
//   {{proche C3=2 C1}}     column 1 of the row whose column 3 is nearest to 2
//   {{proche C3=2 C1 2}}   the same with 2 decimals
//   {{calcul 9.8*2^2/(4*π^2)}}
//                          a formula worked out by the expression engine, in
//                          the table's number format
//   {{calcul 4*π^2/[a C1 C4] | 3}}
//                          the same with 3 significant figures
//   {{mesure [moyenne C2] ± [u C2]}}
//                          "20,12 ± 0,03": a value and its uncertainty rounded
//                          as the statistics window writes its result (u with
//                          one significant figure, two when the first is a 1)
//   {{fenêtre moyenne C5}} "9,789": the statistics window's line for the mean
//                          (also "s" and "u": its two-figure s, and u), the
//                          mean and u with the figures of its result
//   {{ajustement C1 C4}}   "a = 4,0276 ± 0,0013", the line of the modelling
//                          window for the law y = a·x with C1 as x and C4 as y
//   {{ajustement exponentielle C1 C4 b}}
//                          "b = -0,2003 ± 0,0012", its line for b of the law
//                          y = a·exp(b·x) (also "a")
//   {{parmi C3=2±0.02 minimum C1 2}}
//                          the smallest number of column 1 among the rows whose
//                          column 3 lies within 2 ± 0,02, with 2 decimals (also
//                          "maximum")
//   {{arrondi C1.6 0}}     the number of column 1, data row 6, with 0 decimals
//                          (an angle of 60° that the table shows as 60,000)
//   {{compte rendu}}       the report template that the pupil fills in
//                          (compte-rendu.html beside the exercise folders)
//   {{compte rendu sans hypothèse}}
//                          the same without the paragraphs of these headings
//                          (separated by commas), for a lesson that asks for
//                          no hypothesis
//   {{planète X 0427 3150}}
//                          the teacher's table of Planète X: each code with
//                          its g, in N/kg with three decimals
// Inside a formula, [C3.2] stands for a cell's number; [moyenne C2], [s C2],
// [u C2], [n C2], [min C2] and [max C2] for the statistics of a column (the
// numbers of the statistics window); [a C1 C4] and [ua C1 C4] for the slope of
// y = a·x and its standard uncertainty (the modelling window's), [a
// exponentielle C1 C4], [b ...], [ua ...] and [ub ...] for those of
// y = a·exp(b·x); [exacte Terre 100 30] for the exact period of a 100 cm pendulum released at 30°
// on the Earth (the place's g in the program), [planète X 2026] for the g of Planète X under that
// code; [energie Terre 100 1 20 0.2 10] for the mechanical energy (J) of a 100 cm, 1 kg pendulum
// released at 20° on the Earth after 10 s of the program's swing with a fluid friction of 0,2 s⁻¹,
// and [travail ...] with the same numbers for the work of the friction force
// over those 10 s; all at full precision; so that no number of a correction
// is typed by hand.
//
// A page in English (<html lang="en">) gets its numbers with a decimal point,
// "9.79 ± 0.03", and the teacher's table of Planète X with an English heading;
// its report template is the compte-rendu.html beside its own lesson folders.
//
// "correction = professeur" in exercice.txt keeps the correction for the
// teacher: correction.html is written into TEACHER/corrections/, named after
// the exercise file ("10-PLANETE-X.rtf"), which the program compiles into the
// teacher's space, and never into OUTPUT. Record 3 then names the pupils'
// version, correction-eleve.html, when the folder holds one, and otherwise
// says that the teacher has the correction. The values of Planète X
// ({{planète X ...}} and [planète X ...]) are refused in any text written into
// OUTPUT, where pupils can open it.
//
// exercice.txt may also name files shipped beside the exercise: "script =
// NAME" copies the exercise folder's file NAME into OUTPUT, and "csv = NAME"
// writes the correction's table into OUTPUT/NAME as the table's CSV export
// writes it.
//
// With --planete-x, the tool writes nothing: it prints, for the teacher's
// correction, the g of Planète X for each code given, one line per code.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "SetupText.h"
#include "exercises/ExerciseFile.h"
#include "expression/ExpressionEngine.h"
#include "grapher/CurveFit.h"
#include "grapher/FitText.h"
#include "laboratory/EnergyLoss.h"
#include "pendulum/PendulumState.h"
#include "pendulum/PeriodModel.h"
#include "pendulum/Planet.h"
#include "rtf/RtfWriter.h"
#include "setup/SetupWriter.h"
#include "table/CellNumber.h"
#include "table/ColumnStatistics.h"
#include "table/TableCsv.h"
#include "teacher/PlanetCodes.h"

namespace {

struct Failure {
    QString message;
};

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure{path + QStringLiteral(" : lecture impossible")};
    return QString::fromUtf8(file.readAll());
}

// The "key = value" lines of exercice.txt.
QMultiMap<QString, QString> readDescription(const QString& path) {
    QMultiMap<QString, QString> values;
    const QStringList lines = readText(path).split(u'\n');
    for (const QString& raw : lines) {
        const QString& line = raw;
        // A comment fills its line: '#' is also a character of number formats.
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            throw Failure{path + QStringLiteral(" : « clé = valeur » attendu : ") + raw};
        values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return values;
}

int columnIndex(const QString& text) {
    return text.toInt() - 1;
}

QString cell(const ValueTable& table, int row, int column) {
    const QString text = table.cellText(row, column);
    if (text.isEmpty())
        throw Failure{QStringLiteral("case vide C%1.%2").arg(column + 1).arg(row)};
    return text;
}

double cellNumber(const ValueTable& table, int row, int column) {
    const std::optional<float> value = parseCellNumber(cell(table, row, column));
    if (!value)
        throw Failure{QStringLiteral("pas de nombre en C%1.%2").arg(column + 1).arg(row)};
    return *value;
}

QString mean(const ValueTable& table, int column) {
    double sum = 0;
    int count = 0;
    for (int row = 1; row < table.rowCount(); ++row) {
        if (const std::optional<float> value = parseCellNumber(table.cellText(row, column))) {
            sum += *value;
            ++count;
        }
    }
    if (count == 0)
        throw Failure{QStringLiteral("colonne C%1 sans valeur").arg(column + 1)};
    return formatCellNumber(float(sum / count), table.numberFormat(column));
}

QString nearest(const ValueTable& table, int column, double target, int shown) {
    int best = -1;
    double distance = 0;
    for (int row = 1; row < table.rowCount(); ++row) {
        const std::optional<float> value = parseCellNumber(table.cellText(row, column));
        if (value && (best < 0 || std::fabs(*value - target) < distance)) {
            best = row;
            distance = std::fabs(*value - target);
        }
    }
    if (best < 0)
        throw Failure{QStringLiteral("colonne C%1 sans valeur").arg(column + 1)};
    return cell(table, best, shown);
}

table::Statistics statistics(const ValueTable& table, int column) {
    const table::ColumnStatistics outcome = table::columnStatistics(table, column);
    if (!outcome.statistics)
        throw Failure{QStringLiteral("statistiques de C%1 : ").arg(column + 1) + outcome.error};
    return *outcome.statistics;
}

// The modelling window's fit of a law, the x column first.
grapher::Fit fitOf(grapher::Model model, const ValueTable& table, int xColumn, int yColumn) {
    std::vector<double> x;
    std::vector<double> y;
    for (int row = 1; row < table.rowCount(); ++row) {
        const auto xv = parseCellNumber(table.cellText(row, xColumn));
        const auto yv = parseCellNumber(table.cellText(row, yColumn));
        if (xv && yv) {
            x.push_back(*xv);
            y.push_back(*yv);
        }
    }
    const grapher::FitOutcome outcome = grapher::fitModel(model, x, y);
    if (!outcome.fit || outcome.fit->uncertainties.empty())
        throw Failure{QStringLiteral("ajustement de C%1 en fonction de C%2 impossible : ")
                          .arg(yColumn + 1)
                          .arg(xColumn + 1) +
                      outcome.error};
    return *outcome.fit;
}

// The exact period (elliptic integral) of a pendulum of `lengthCm` released
// at `degrees` on the named place, with the place's g in the program.
double exactPeriod(const QString& place, int lengthCm, int degrees) {
    for (const Planet& planet : planets()) {
        if (planet.name == place)
            return pendulum::smallAnglePeriod(pendulum::metres(lengthCm), planet.gravity) *
                   pendulum::exactPeriodRatio(degrees * std::atan(1.0) / 45);
    }
    throw Failure{QStringLiteral("lieu inconnu : ") + place};
}

double plainNumber(const QString& text) {
    const std::string digits = text.toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        throw Failure{QStringLiteral("nombre illisible : ") + text};
    return value;
}

// [energie ...] and [travail ...]: the program's swing followed with friction.
double energyNumber(const QRegularExpressionMatch& m, int first) {
    for (const Planet& planet : planets()) {
        if (planet.name != m.captured(first + 1))
            continue;
        laboratory::Swing swing;
        swing.gravity = planet.gravity;
        swing.lengthCm = m.captured(first + 2).toInt();
        swing.massKg = plainNumber(m.captured(first + 3));
        swing.releaseDeg = m.captured(first + 4).toInt();
        swing.friction = plainNumber(m.captured(first + 5));
        const laboratory::Outcome outcome =
            laboratory::after(swing, plainNumber(m.captured(first + 6)));
        return m.captured(first) == u"energie" ? outcome.endEnergy : outcome.frictionWork;
    }
    throw Failure{QStringLiteral("lieu inconnu : ") + m.captured(first + 1)};
}

QString numberForFormula(double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const QString text = QString::fromLatin1(buffer, end - buffer);
    return value < 0 ? u'(' + text + u')' : text;
}

// The codes of a list ("0427 3150"), each checked.
std::vector<int> planetCodes(const QStringList& texts) {
    std::vector<int> codes;
    for (const QString& text : texts) {
        const std::optional<int> code = readPlanetCode(text);
        if (!code)
            throw Failure{QStringLiteral("code de planète à quatre chiffres attendu : ") + text};
        codes.push_back(*code);
    }
    if (codes.empty())
        throw Failure{QStringLiteral("au moins un code de planète attendu")};
    return codes;
}

// Replaces the references to statistics and fits by their numbers.
QString withReferences(const QString& formula, const ValueTable* table) {
    static const QRegularExpression reference(
        QStringLiteral("\\[(moyenne|s|u|n|min|max) C([1-5])\\]|\\[(a|ua) C([1-5]) C([1-5])\\]|"
                       "\\[C([1-5])\\.(\\d+)\\]|\\[exacte (\\S+) (\\d+) (\\d+)\\]|"
                       "\\[planète X (\\d{4})\\]|"
                       "\\[(energie|travail) (\\S+) (\\d+) ([\\d.]+) (-?\\d+) ([\\d.]+) "
                       "([\\d.]+)\\]|\\[(a|ua|b|ub) exponentielle C([1-5]) C([1-5])\\]"));
    QString result;
    qsizetype from = 0;
    for (auto it = reference.globalMatch(formula); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        double value = 0;
        if (!m.captured(11).isEmpty()) {
            value = planetXGravityMilli(planetCodes({m.captured(11)}).front()) / 1000.0;
            result += formula.mid(from, m.capturedStart() - from) + numberForFormula(value);
            from = m.capturedEnd();
            continue;
        }
        if (!m.captured(12).isEmpty()) {
            value = energyNumber(m, 12);
            result += formula.mid(from, m.capturedStart() - from) + numberForFormula(value);
            from = m.capturedEnd();
            continue;
        }
        if (!m.captured(8).isEmpty()) {
            value = exactPeriod(m.captured(8), m.captured(9).toInt(), m.captured(10).toInt());
            result += formula.mid(from, m.capturedStart() - from) + numberForFormula(value);
            from = m.capturedEnd();
            continue;
        }
        if (table == nullptr)
            throw Failure{QStringLiteral("nombre demandé sans correction.txt : ") + formula};
        if (!m.captured(6).isEmpty()) {
            value = cellNumber(*table, m.captured(7).toInt(), columnIndex(m.captured(6)));
        } else if (!m.captured(1).isEmpty()) {
            const table::Statistics st = statistics(*table, columnIndex(m.captured(2)));
            const QString what = m.captured(1);
            value = what == u"moyenne" ? st.mean
                    : what == u"s"     ? st.standardDeviation
                    : what == u"u"     ? st.standardUncertainty
                    : what == u"min"   ? st.minimum
                    : what == u"max"   ? st.maximum
                                       : double(st.count);
        } else {
            // [a C1 C4] is y = a·x; [b exponentielle C1 C4] y = a·exp(b·x).
            const bool exponential = !m.captured(19).isEmpty();
            const QString what = m.captured(exponential ? 19 : 3);
            const grapher::Fit fit =
                fitOf(exponential ? grapher::Model::Exponential : grapher::Model::Proportional,
                      *table, columnIndex(m.captured(exponential ? 20 : 4)),
                      columnIndex(m.captured(exponential ? 21 : 5)));
            const size_t k = what.endsWith(u'b') ? 1 : 0;
            value = what.startsWith(u'u') ? fit.uncertainties[k] : fit.parameters[k];
        }
        result += formula.mid(from, m.capturedStart() - from) + numberForFormula(value);
        from = m.capturedEnd();
    }
    result += formula.mid(from);
    if (result.contains(u'['))
        throw Failure{QStringLiteral("référence inconnue : ") + formula};
    return result;
}

double evaluated(const QString& formula, const ValueTable* table) {
    std::string text = setup_text::typedFormula(withReferences(formula, table));
    ExpressionEngine engine;
    const std::optional<double> value =
        engine.evaluateExpression(text, AngleUnit::Degrees) == EvalStatus::Ok ? readNumber(text)
                                                                              : std::nullopt;
    if (!value)
        throw Failure{QStringLiteral("calcul impossible : ") + formula};
    return *value;
}

QString calculation(const QString& what, const ValueTable* table) {
    const qsizetype bar = what.lastIndexOf(u'|');
    if (bar < 0)
        return formatCellNumber(evaluated(what, table),
                                table != nullptr ? table->numberFormat() : QString());
    bool ok = false;
    const int figures = what.mid(bar + 1).trimmed().toInt(&ok);
    if (!ok || figures < 1 || figures > 15)
        throw Failure{QStringLiteral("nombre de chiffres impossible : ") + what};
    return grapher::significantText(evaluated(what.left(bar), table), figures);
}

QString measurement(const QString& what, const ValueTable* table) {
    const QStringList parts = what.split(u'±');
    if (parts.size() != 2)
        throw Failure{QStringLiteral("« valeur ± incertitude » attendu : ") + what};
    const table::MeanText text =
        table::roundedResult(evaluated(parts[0], table), evaluated(parts[1], table));
    return text.mean + QStringLiteral(" ± ") + text.uncertainty;
}

// The statistics window's own line for the mean, s or u of a column: the mean
// and u with the figures of its result, s with two.
QString windowNumber(const QString& what, const ValueTable& table, int column) {
    const table::Statistics st = statistics(table, column);
    const table::MeanText text = table::roundedResult(st.mean, st.standardUncertainty);
    if (what == u"moyenne")
        return text.mean;
    if (what == u"u")
        return text.uncertainty;
    return table::meanWithUncertainty(st.standardDeviation, st.standardDeviation).uncertainty;
}

// The smallest or largest number of a column among the rows whose key column
// lies within target ± margin.
QString among(const ValueTable& table, int keyColumn, double target, double margin, bool largest,
              int shownColumn, int decimals) {
    std::optional<double> found;
    for (int row = 1; row < table.rowCount(); ++row) {
        const auto key = parseCellNumber(table.cellText(row, keyColumn));
        const auto shown = parseCellNumber(table.cellText(row, shownColumn));
        if (!key || !shown || std::fabs(*key - target) > margin + 1e-9)
            continue;
        if (!found || (largest ? *shown > *found : *shown < *found))
            found = *shown;
    }
    if (!found)
        throw Failure{
            QStringLiteral("aucune ligne où C%1 est dans l'intervalle").arg(keyColumn + 1)};
    return grapher::fixedText(*found, decimals);
}

// Planète X's g for a code, as the teacher's table writes it: "12,345".
QString planetXGravityText(int code) {
    return teacher::gravityText(planetXGravityMilli(code));
}

// The teacher's table: one row per code.
QString planetXTable(const QStringList& codeTexts, bool english) {
    QString html =
        QStringLiteral("<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">\n<tr><th>") +
        (english ? QStringLiteral("Planet code") : QStringLiteral("Code de la planète")) +
        QStringLiteral("</th><th>g (N/kg)</th></tr>\n");
    for (const int code : planetCodes(codeTexts))
        html += QStringLiteral("<tr><td align=\"center\">%1</td><td align=\"right\">%2</td></tr>\n")
                    .arg(planetCodeText(code), planetXGravityText(code));
    return html + QStringLiteral("</table>");
}

// The body of the report template, shared by the measuring exercises, less
// the paragraphs headed by the words of `leftOut` (« hypothèse »: a lesson
// that asks for none).
QString reportTemplate(const QString& htmlPath, const QStringList& leftOut) {
    const QString path =
        QFileInfo(htmlPath).absoluteDir().filePath(QStringLiteral("../compte-rendu.html"));
    const QString html = readText(path);
    const qsizetype start = html.indexOf(QStringLiteral("<body>"));
    const qsizetype end = html.indexOf(QStringLiteral("</body>"));
    if (start < 0 || end < start)
        throw Failure{path + QStringLiteral(" : <body> et </body> attendus")};
    QString body = html.mid(start + 6, end - start - 6).trimmed();
    for (const QString& word : leftOut) {
        const QString heading = word.trimmed();
        // « <p><b>Hypothèse :</b> </p> »: its paragraph, to the end of its line.
        const QRegularExpression paragraph(QStringLiteral("<p><b>") +
                                               QRegularExpression::escape(heading) +
                                               QStringLiteral("[\\s\\x{00a0}\\x{202f}]*:.*\\n?"),
                                           QRegularExpression::CaseInsensitiveOption);
        if (!body.contains(paragraph))
            throw Failure{path +
                          QStringLiteral(" : pas de rubrique « %1 » à retirer").arg(heading)};
        body.remove(paragraph);
    }
    return body;
}

// A number's sign as French prose writes it, « −0,512 », not with a hyphen.
QString withTrueMinus(QString text) {
    static const QRegularExpression sign(QStringLiteral("(^|[\\s(=±])-(?=\\d)"));
    return text.replace(sign, QStringLiteral("\\1\u2212"));
}

// A page written in English says so on its root element (<html lang="en">):
// its numbers then take a decimal point.
bool isEnglishPage(const QString& html) {
    static const QRegularExpression english(QStringLiteral("<html[^>]*\\blang=\"en"),
                                            QRegularExpression::CaseInsensitiveOption);
    return english.match(html).hasMatch();
}

// "9,79 ± 0,03" as English writes it, "9.79 ± 0.03".
QString withDecimalPoint(QString text) {
    static const QRegularExpression decimalComma(QStringLiteral("(?<=\\d),(?=\\d)"));
    return text.replace(decimalComma, QStringLiteral("."));
}

QString fillPlaceholders(const QString& html, const ValueTable* table, const QString& source) {
    const bool english = isEnglishPage(html);
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([^}]*)\\}\\}"));
    static const QRegularExpression cellRef(QStringLiteral("^C([1-5])\\.(\\d+)$"));
    static const QRegularExpression meanRef(QStringLiteral("^moyenne C([1-5])$"));
    static const QRegularExpression nearRef(
        QStringLiteral("^proche C([1-5])=([0-9]+(?:,[0-9]+)?) C([1-5])(?: (\\d))?$"));
    static const QRegularExpression fitRef(
        QStringLiteral("^ajustement C([1-5]) C([1-5])$|^ajustement exponentielle C([1-5]) C([1-5]) "
                       "([ab])$"));
    static const QRegularExpression roundRef(QStringLiteral("^arrondi C([1-5])\\.(\\d+) (\\d)$"));
    static const QRegularExpression windowRef(QStringLiteral("^fenêtre (moyenne|s|u) C([1-5])$"));
    static const QRegularExpression amongRef(
        QStringLiteral("^parmi C([1-5])=([0-9.]+)±([0-9.]+) (minimum|maximum) C([1-5]) (\\d)$"));
    QString result;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString what = match.captured(1).trimmed();
        QString value;
        if (what == u"compte rendu") {
            value = reportTemplate(source, {});
        } else if (what.startsWith(QStringLiteral("compte rendu sans "))) {
            value = reportTemplate(source, what.mid(18).split(u',', Qt::SkipEmptyParts));
        } else if (what.startsWith(QStringLiteral("planète X "))) {
            value = planetXTable(what.mid(10).split(u' ', Qt::SkipEmptyParts), english);
        } else if (what.startsWith(QStringLiteral("calcul "))) {
            value = calculation(what.mid(7), table);
        } else if (what.startsWith(QStringLiteral("mesure "))) {
            value = measurement(what.mid(7), table);
        } else if (table == nullptr) {
            throw Failure{source + QStringLiteral(" : nombre demandé sans correction.txt")};
        } else if (const auto m = cellRef.match(what); m.hasMatch()) {
            value = cell(*table, m.captured(2).toInt(), columnIndex(m.captured(1)));
        } else if (const auto m = meanRef.match(what); m.hasMatch()) {
            value = mean(*table, columnIndex(m.captured(1)));
        } else if (const auto m = roundRef.match(what); m.hasMatch()) {
            value = grapher::fixedText(
                cellNumber(*table, m.captured(2).toInt(), columnIndex(m.captured(1))),
                m.captured(3).toInt());
        } else if (const auto m = windowRef.match(what); m.hasMatch()) {
            value = windowNumber(m.captured(1), *table, columnIndex(m.captured(2)));
        } else if (const auto m = amongRef.match(what); m.hasMatch()) {
            value = among(*table, columnIndex(m.captured(1)), m.captured(2).toDouble(),
                          m.captured(3).toDouble(), m.captured(4) == u"maximum",
                          columnIndex(m.captured(5)), m.captured(6).toInt());
        } else if (const auto m = fitRef.match(what); m.hasMatch()) {
            const bool exponential = !m.captured(3).isEmpty();
            value = grapher::fitLines(fitOf(exponential ? grapher::Model::Exponential
                                                        : grapher::Model::Proportional,
                                            *table, columnIndex(m.captured(exponential ? 3 : 1)),
                                            columnIndex(m.captured(exponential ? 4 : 2))))
                        .at(m.captured(5) == u"b" ? 1 : 0);
        } else if (const auto m = nearRef.match(what); m.hasMatch()) {
            value =
                nearest(*table, columnIndex(m.captured(1)),
                        m.captured(2).replace(u',', u'.').toDouble(), columnIndex(m.captured(3)));
            if (const std::optional<float> number = parseCellNumber(value);
                number && !m.captured(4).isEmpty())
                value = grapher::fixedText(*number, m.captured(4).toInt());
        } else {
            throw Failure{source + QStringLiteral(" : repère inconnu {{") + what + "}}"};
        }
        if (what != u"compte rendu")
            value = withTrueMinus(value);
        if (english && !what.startsWith(QStringLiteral("compte rendu")))
            value = withDecimalPoint(value);
        result += html.mid(from, match.capturedStart() - from) + value;
        from = match.capturedEnd();
    }
    return result + html.mid(from);
}

// The width of text the main window's text area shows, in pixels (the area is
// 361 pixels wide, less its frame, its scroll bar and the document's margins).
constexpr int kTextAreaTextWidth = 320;

// Gives every table the column widths it takes in the text area. A table
// without widths would be written spread over a whole page, which the text
// area then shows with a sideways scroll.
void fitTablesToTheTextArea(QTextDocument& document) {
    document.setTextWidth(kTextAreaTextWidth);
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr)
            continue;
        QList<QTextLength> widths(table->columns(), QTextLength(QTextLength::FixedLength, 0));
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.columnSpan() != 1)
                    continue;
                const qreal width =
                    layout->blockBoundingRect(cell.firstCursorPosition().block()).width();
                if (width > widths[c].rawValue())
                    widths[c] = QTextLength(QTextLength::FixedLength, std::ceil(width));
            }
        }
        QTextTableFormat format = table->format();
        format.setColumnWidthConstraints(widths);
        table->setFormat(format);
    }
}

// A text for the program's folder, which pupils can open, must not give the
// g of any Planète X.
void refuseTeacherValues(const QString& htmlPath) {
    static const QRegularExpression planetValue(QStringLiteral("\\{\\{\\s*planète X|\\[planète X"));
    if (planetValue.match(readText(htmlPath)).hasMatch())
        throw Failure{htmlPath + QStringLiteral(" : le g de la planète X est réservé au professeur "
                                                "(« correction = professeur » dans exercice.txt)")};
}

void writeRichText(const QString& htmlPath, const QString& output, const ValueTable* table) {
    QTextDocument document;
    // Pictures are found beside the page; unstyled text is in Arial 12 points.
    document.setBaseUrl(
        QUrl::fromLocalFile(QFileInfo(htmlPath).absoluteDir().absolutePath() + u'/'));
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 12));
    // Qt's HTML reader takes the narrow no-break space of French typography
    // (before ";", "?", "!") for a blank and collapses it: it is put back after.
    const QChar narrow(0x202F);
    const QChar marker(0xE000);
    document.setHtml(fillPlaceholders(readText(htmlPath), table, htmlPath).replace(narrow, marker));
    for (QTextCursor found = document.find(QString(marker)); !found.isNull();
         found = document.find(QString(marker), found))
        found.insertText(QString(narrow));
    fitTablesToTheTextArea(document);
    if (!writeRtfFile(output, document))
        throw Failure{output + QStringLiteral(" : écriture impossible")};
}

// Writes a set-up; its table is kept in `table` for the placeholders.
void writeSetup(const QString& source, const QString& output, ValueTable& table) {
    QString error;
    const std::optional<setup_text::SetupText> setup = setup_text::parse(readText(source), error);
    if (!setup)
        throw Failure{source + QStringLiteral(" : ") + error};
    if (!setup_text::fillTable(*setup, table, error))
        throw Failure{source + QStringLiteral(" : ") + error};
    const std::optional<SavedSetup> saved = setup_text::savedSetup(*setup, error);
    if (!saved)
        throw Failure{source + QStringLiteral(" : ") + error};
    if (!writeSetupFile(output, *saved))
        throw Failure{output + QStringLiteral(" : écriture impossible (un texte trop long ou "
                                              "hors de Windows-1252 ?)")};
}

// Splits the topics (separated by ';') over the four topic records, each
// followed by ", " but the last, as the chooser joins them without separator.
std::array<QString, exercises::ExerciseFile::kTopicLines> topicRecords(const QString& topics) {
    std::array<QString, exercises::ExerciseFile::kTopicLines> records;
    QStringList items = topics.split(u';', Qt::SkipEmptyParts);
    for (QString& item : items)
        item = item.trimmed();
    if (items.size() > qsizetype(records.size()))
        throw Failure{QStringLiteral("au plus quatre notions : ") + topics};
    for (qsizetype i = 0; i < items.size(); ++i)
        records[size_t(i)] = items[i] + (i + 1 < items.size() ? QStringLiteral(", ") : QString());
    return records;
}

// « sans = mesure-periode, series »: the aids the exercise turns off, each
// word checked, so that a misspelt aid does not stay on unnoticed.
QString aidsOffRecord(const QString& text) {
    const ExerciseAids aids = exercises::aidsFromRecord(text);
    const QString record = exercises::aidsRecord(aids);
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const qsizetype given = text.split(separators, Qt::SkipEmptyParts).size();
    if (given != record.split(separators, Qt::SkipEmptyParts).size())
        throw Failure{QStringLiteral("« sans = » ne connaît que mesure-periode, series, ligne-g et "
                                     "statistiques : ") +
                      text};
    return record;
}

// Where the correction the teacher keeps for an exercise goes: named after the
// exercise file, so that the teacher's space lists them in the lessons' order.
QString teacherCorrectionPath(const QDir& teacher, const QString& exerciseFile,
                              QStringView suffix) {
    return teacher.filePath(QStringLiteral("corrections/") +
                            QFileInfo(exerciseFile).completeBaseName() + suffix.toString());
}

// Writes a correction pupils may open into the program's folder; returns its name.
QString writePupilsCorrection(const QDir& source, const QString& html, const QDir& output,
                              const ValueTable* numbers) {
    const QString name = source.dirName() + QStringLiteral("-correction.rtf");
    refuseTeacherValues(source.filePath(html));
    writeRichText(source.filePath(html), output.filePath(name), numbers);
    return name;
}

// "correction = professeur": correction.html goes to the teacher, and the
// pupils get correction-eleve.html when there is one. Returns record 3.
QString writeReservedCorrection(const QDir& source, const QDir& output, const QDir& teacher,
                                const QString& exerciseFile, const ValueTable* numbers) {
    if (!source.exists(QStringLiteral("correction.html")))
        throw Failure{source.path() +
                      QStringLiteral(" : correction réservée sans correction.html")};
    writeRichText(source.filePath(QStringLiteral("correction.html")),
                  teacherCorrectionPath(teacher, exerciseFile, u".rtf"), numbers);
    // What an earlier build wrote into the program's folder before the
    // correction was reserved.
    const QString stem = source.dirName();
    QFile::remove(output.filePath(stem + QStringLiteral("-correction.P07")));
    QFile::remove(output.filePath(stem + QStringLiteral("-correction.rtf")));
    if (source.exists(QStringLiteral("correction-eleve.html")))
        return writePupilsCorrection(source, QStringLiteral("correction-eleve.html"), output,
                                     numbers);
    return QString::fromUtf16(exercises::kReservedCorrection);
}

// Returns the names of the exercise files written. `teacher` is where the
// corrections kept for the teacher go.
QStringList writeExercise(const QDir& source, const QDir& output, const QDir* teacher) {
    const QString stem = source.dirName();
    const QMultiMap<QString, QString> description =
        readDescription(source.filePath(QStringLiteral("exercice.txt")));
    // The getting-started exercise is also offered in the chooser, under a second name.
    const QStringList fileNames = description.values(QStringLiteral("fichier"));
    if (fileNames.isEmpty() || fileNames.contains(QString()))
        throw Failure{source.path() + QStringLiteral(" : « fichier = » manque")};

    exercises::ExerciseFile exercise;
    exercise.title = description.value(QStringLiteral("titre"));
    exercise.difficulty = description.value(QStringLiteral("difficulte"));
    exercise.topics = topicRecords(description.value(QStringLiteral("notions")));
    exercise.aidsOff = aidsOffRecord(description.value(QStringLiteral("sans")));

    const QString correctionKeeper = description.value(QStringLiteral("correction"));
    if (!correctionKeeper.isEmpty() && correctionKeeper != u"professeur")
        throw Failure{source.path() + QStringLiteral(" : « correction = professeur » attendu")};
    const bool reserved = !correctionKeeper.isEmpty();
    if (reserved && teacher == nullptr)
        throw Failure{source.path() + QStringLiteral(" : correction réservée sans dossier du "
                                                     "professeur")};

    ValueTable correctionTable;
    const ValueTable* numbers = nullptr;
    if (source.exists(QStringLiteral("correction.txt"))) {
        // A reserved correction's set-up only gives its numbers: the pupils do not get it.
        const QString name = stem + QStringLiteral("-correction.P07");
        if (!reserved)
            exercise.correctionSetupFile = name;
        writeSetup(source.filePath(QStringLiteral("correction.txt")),
                   reserved ? teacherCorrectionPath(*teacher, fileNames.last(), u".P07")
                            : output.filePath(name),
                   correctionTable);
        numbers = &correctionTable;
    }
    if (source.exists(QStringLiteral("depart.txt"))) {
        ValueTable table;
        exercise.setupFile = stem + QStringLiteral("-depart.P07");
        writeSetup(source.filePath(QStringLiteral("depart.txt")),
                   output.filePath(exercise.setupFile), table);
    }
    exercise.statement = stem + QStringLiteral("-enonce.rtf");
    refuseTeacherValues(source.filePath(QStringLiteral("enonce.html")));
    writeRichText(source.filePath(QStringLiteral("enonce.html")),
                  output.filePath(exercise.statement), numbers);
    if (reserved)
        exercise.correction =
            writeReservedCorrection(source, output, *teacher, fileNames.last(), numbers);
    else if (source.exists(QStringLiteral("correction.html")))
        exercise.correction =
            writePupilsCorrection(source, QStringLiteral("correction.html"), output, numbers);
    for (const QString& fileName : fileNames) {
        if (!exercises::writeExerciseFile(output.filePath(fileName), exercise))
            throw Failure{fileName + QStringLiteral(" : écriture impossible (texte trop long ?)")};
    }
    for (const QString& script : description.values(QStringLiteral("script"))) {
        QFile::remove(output.filePath(script));
        if (!QFile::copy(source.filePath(script), output.filePath(script)))
            throw Failure{script + QStringLiteral(" : copie impossible")};
    }
    for (const QString& csv : description.values(QStringLiteral("csv"))) {
        if (numbers == nullptr)
            throw Failure{csv + QStringLiteral(" : tableau demandé sans correction.txt")};
        if (const std::optional<QString> failure =
                table::writeCsvFile(output.filePath(csv), *numbers))
            throw Failure{csv + QStringLiteral(" : ") + *failure};
    }
    return fileNames;
}

// An exercise renamed in the sources leaves its old file in the program's
// folder of a build tree, where the chooser would still list it.
void removeStaleExercises(const QDir& output, const QStringList& written) {
    for (const QString& name : output.entryList({QStringLiteral("*.E10")}, QDir::Files)) {
        if (!written.contains(name))
            QFile::remove(output.filePath(name));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Runs at build time without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args[1] == u"--planete-x") {
        try {
            for (const int code : planetCodes(args.mid(2)))
                std::printf("%s\t%s\n", qPrintable(planetCodeText(code)),
                            planetXGravityText(code).toUtf8().constData());
        } catch (const Failure& failure) {
            std::fprintf(stderr, "tavorin-exercises: %s\n", qPrintable(failure.message));
            return 1;
        }
        return 0;
    }
    if (args.size() != 3 && args.size() != 4) {
        std::fprintf(stderr,
                     "utilisation : tavorin-exercises SOURCES SORTIE [PROFESSEUR]\n"
                     "              tavorin-exercises --planete-x CODE...\n");
        return 1;
    }
    const QDir sources(args[1]);
    const QDir output(args[2]);
    std::optional<QDir> teacher;
    if (args.size() == 4)
        teacher = QDir(args[3]);
    if (!output.mkpath(QStringLiteral(".")) ||
        (teacher && !teacher->mkpath(QStringLiteral("corrections")))) {
        std::fprintf(stderr, "tavorin-exercises: %s : dossier impossible\n",
                     qPrintable(args.mid(2).join(u' ')));
        return 1;
    }
    try {
        QStringList written;
        for (const QString& name :
             sources.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QDir folder(sources.filePath(name));
            if (folder.exists(QStringLiteral("exercice.txt")))
                written += writeExercise(folder, output, teacher ? &*teacher : nullptr);
        }
        removeStaleExercises(output, written);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "tavorin-exercises: %s\n", qPrintable(failure.message));
        return 1;
    }
    return 0;
}
