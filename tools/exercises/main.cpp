// tavorin-exercises SOURCES OUTPUT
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
//   {{calcul 9.8*2^2/(4*π^2)}}
//                          a formula worked out by the expression engine, in
//                          the table's number format
// so that no number of a correction is typed by hand.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <cmath>
#include <cstdio>

#include "SetupText.h"
#include "config/ConfigurationWriter.h"
#include "exercises/ExerciseFile.h"
#include "expression/ExpressionEngine.h"
#include "rtf/RtfWriter.h"
#include "table/CellNumber.h"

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
    return formatCellNumber(float(sum / count), table.numberFormat());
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

QString calculation(const QString& formula, const QString& format) {
    std::string text = setup_text::typedFormula(formula);
    ExpressionEngine engine;
    const std::optional<double> value =
        engine.evaluateExpression(text, AngleUnit::Degrees) == EvalStatus::Ok ? readNumber(text)
                                                                              : std::nullopt;
    if (!value)
        throw Failure{QStringLiteral("calcul impossible : ") + formula};
    return formatCellNumber(*value, format);
}

QString fillPlaceholders(const QString& html, const ValueTable* table, const QString& source) {
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([^}]*)\\}\\}"));
    static const QRegularExpression cellRef(QStringLiteral("^C([1-5])\\.(\\d+)$"));
    static const QRegularExpression meanRef(QStringLiteral("^moyenne C([1-5])$"));
    static const QRegularExpression nearRef(
        QStringLiteral("^proche C([1-5])=([0-9]+(?:,[0-9]+)?) C([1-5])$"));
    QString result;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString what = match.captured(1).trimmed();
        QString value;
        if (what.startsWith(QStringLiteral("calcul "))) {
            value = calculation(what.mid(7), table != nullptr ? table->numberFormat() : QString());
        } else if (table == nullptr) {
            throw Failure{source + QStringLiteral(" : nombre demandé sans correction.txt")};
        } else if (const auto m = cellRef.match(what); m.hasMatch()) {
            value = cell(*table, m.captured(2).toInt(), columnIndex(m.captured(1)));
        } else if (const auto m = meanRef.match(what); m.hasMatch()) {
            value = mean(*table, columnIndex(m.captured(1)));
        } else if (const auto m = nearRef.match(what); m.hasMatch()) {
            value =
                nearest(*table, columnIndex(m.captured(1)),
                        m.captured(2).replace(u',', u'.').toDouble(), columnIndex(m.captured(3)));
        } else {
            throw Failure{source + QStringLiteral(" : repère inconnu {{") + what + "}}"};
        }
        result += html.mid(from, match.capturedStart() - from) + value;
        from = match.capturedEnd();
    }
    return result + html.mid(from);
}

void writeRichText(const QString& htmlPath, const QString& output, const ValueTable* table) {
    QTextDocument document;
    // Pictures are found beside the page; unstyled text is in Arial 12 points.
    document.setBaseUrl(
        QUrl::fromLocalFile(QFileInfo(htmlPath).absoluteDir().absolutePath() + u'/'));
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 12));
    document.setHtml(fillPlaceholders(readText(htmlPath), table, htmlPath));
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
    const std::optional<SavedConfiguration> saved = setup_text::configuration(*setup, error);
    if (!saved)
        throw Failure{source + QStringLiteral(" : ") + error};
    if (!writeConfiguration(output, *saved))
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

void writeExercise(const QDir& source, const QDir& output) {
    const QString stem = source.dirName();
    const QMultiMap<QString, QString> description =
        readDescription(source.filePath(QStringLiteral("exercice.txt")));
    const QString fileName = description.value(QStringLiteral("fichier"));
    if (fileName.isEmpty())
        throw Failure{source.path() + QStringLiteral(" : « fichier = » manque")};

    exercises::ExerciseFile exercise;
    exercise.title = description.value(QStringLiteral("titre"));
    exercise.difficulty = description.value(QStringLiteral("difficulte"));
    exercise.topics = topicRecords(description.value(QStringLiteral("notions")));

    ValueTable correctionTable;
    const ValueTable* numbers = nullptr;
    if (source.exists(QStringLiteral("correction.txt"))) {
        exercise.correctionConfiguration = stem + QStringLiteral("-correction.P07");
        writeSetup(source.filePath(QStringLiteral("correction.txt")),
                   output.filePath(exercise.correctionConfiguration), correctionTable);
        numbers = &correctionTable;
    }
    if (source.exists(QStringLiteral("depart.txt"))) {
        ValueTable table;
        exercise.configuration = stem + QStringLiteral("-depart.P07");
        writeSetup(source.filePath(QStringLiteral("depart.txt")),
                   output.filePath(exercise.configuration), table);
    }
    exercise.statement = stem + QStringLiteral("-enonce.rtf");
    writeRichText(source.filePath(QStringLiteral("enonce.html")),
                  output.filePath(exercise.statement), numbers);
    if (source.exists(QStringLiteral("correction.html"))) {
        exercise.correction = stem + QStringLiteral("-correction.rtf");
        writeRichText(source.filePath(QStringLiteral("correction.html")),
                      output.filePath(exercise.correction), numbers);
    }
    if (!exercises::writeExerciseFile(output.filePath(fileName), exercise))
        throw Failure{fileName + QStringLiteral(" : écriture impossible (texte trop long ?)")};
}

}  // namespace

int main(int argc, char** argv) {
    // Runs at build time without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "utilisation : tavorin-exercises SOURCES SORTIE\n");
        return 1;
    }
    const QDir sources(args[1]);
    const QDir output(args[2]);
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "tavorin-exercises: %s : dossier impossible\n", qPrintable(args[2]));
        return 1;
    }
    try {
        for (const QString& name :
             sources.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QDir folder(sources.filePath(name));
            if (folder.exists(QStringLiteral("exercice.txt")))
                writeExercise(folder, output);
        }
    } catch (const Failure& failure) {
        std::fprintf(stderr, "tavorin-exercises: %s\n", qPrintable(failure.message));
        return 1;
    }
    return 0;
}
