// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>

#include "SmallDisk.h"
#include "lesson/Lesson.h"
#include "report/Report.h"
#include "report/ReportPages.h"

using report::Section;

namespace {

const PupilNames kPupils{QStringLiteral("Léa Martin, Hugo Bernard"), QStringLiteral("1re G3")};
const QString kAnswer = QStringLiteral("Réponse 1 : T augmente avec la longueur.");

// A lesson at its end: the answers typed, lengths and squared periods
// measured, their graph drawn and T² = a·L fitted.
void fillLesson(Lesson& lesson) {
    lesson.setPupils(kPupils);
    lesson.setExercisePath(QStringLiteral("/cours/05-LONGUEUR.E10"));
    QTextCursor(&lesson.text()).insertText(kAnswer);
    ValueTable& table = lesson.table();
    table.setCellText(0, 0, QStringLiteral("L (m)"));
    table.setCellText(0, 1, QStringLiteral("T² (s²)"));
    const char* lengths[] = {"0,500", "0,750", "1,000", "1,250", "1,500"};
    const char* squares[] = {"2,03", "2,99", "4,05", "5,01", "6,04"};
    for (int row = 0; row < 5; ++row) {
        table.setCellText(row + 1, 0, QString::fromUtf8(lengths[row]));
        table.setCellText(row + 1, 1, QString::fromUtf8(squares[row]));
    }
    lesson.setLastGraph({0, 1});
    lesson.setLastModel({grapher::Model::Proportional, 0, 1});
    // Five timings of the same swing, and their statistics.
    table.setCellText(0, 2, QStringLiteral("T (s)"));
    const char* timings[] = {"2,01", "2,03", "1,99", "2,02", "2,00"};
    for (int row = 0; row < 5; ++row)
        table.setCellText(row + 1, 2, QString::fromUtf8(timings[row]));
    lesson.setLastStatistics(2, 0);
}

// The laboratory's curves as the report takes them: a figure drawn by its
// routine, here a frame and a diagonal, which a PDF keeps as vectors.
report::Figure drawnCurves() {
    return {QSizeF(600, 400), [](QPainter& painter, const QRectF& place) {
                painter.setPen(QPen(Qt::blue, 0));
                painter.drawRect(place.adjusted(2, 2, -2, -2));
                painter.drawLine(place.bottomLeft(), place.topRight());
                painter.drawText(place, Qt::AlignCenter,
                                 QStringLiteral("θ (°) en fonction de t (s)"));
            }};
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct ReportTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fillLesson(lesson);
    }
    report::ReportInput input() const {
        report::ReportInput in = report::reportInput(
            lesson, QStringLiteral("Période et longueur du fil"), QDate(2026, 12, 13));
        in.laboratoryCurves = drawnCurves();
        return in;
    }
    // The report written as PDF, read back as text by Poppler.
    QString pdfText(const report::SectionChoice& chosen = {}) {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            return {};
        const QString pdf = dir.filePath(QStringLiteral("compte-rendu.pdf"));
        EXPECT_TRUE(report::writeReportPdf(pdf, input(), chosen));
        return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    }

    QTemporaryDir dir;
    Lesson lesson;
};

}  // namespace

// What the teacher reads in the handed-in file can be searched and copied:
// the names, the exercise, the table's values with their decimal comma, the
// law's parameters with their uncertainty, the g it gives, the page numbers.
TEST_F(ReportTest, ThePdfHoldsTheWorkAsSearchableText) {
    const QString text = pdfText();
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the report";
    // The no-break spaces of French typography read as spaces.
    const QString flat = QString(text)
                             .replace(u'\n', u' ')
                             .replace(QChar(0x00A0), u' ')
                             .replace(QChar(0x202F), u' ');
    for (const QString& expected :
         {QStringLiteral("Léa Martin, Hugo Bernard"), QStringLiteral("1re G3"),
          QStringLiteral("Période et longueur du fil"), QStringLiteral("13 décembre 2026"),
          QStringLiteral("T augmente avec la longueur"), QStringLiteral("0,750"),
          QStringLiteral("6,04"), QStringLiteral("y = a·x"), QStringLiteral("Page 1 sur"),
          QStringLiteral("Statistiques de C3 « T (s) »"), QStringLiteral("n = 5"),
          QStringLiteral("T = (2,010 ± 0,007) s"), QStringLiteral("θ (°) en fonction de t (s)"),
          QStringLiteral("En ordonnée, une division correspond à 1 unités")}) {
        EXPECT_TRUE(flat.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
    }
    EXPECT_TRUE(flat.contains(QRegularExpression(QStringLiteral("a = 4,0\\d* ± 0,\\d+"))))
        << text.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral("g = 4π²/a"))) << text.toStdString();
}

// The graph and the laboratory's curves are their own routines' drawing as
// vectors: the file holds no picture at all (the answers here have none).
TEST_F(ReportTest, TheGraphIsDrawnAsVectors) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        GTEST_SKIP() << "pdfimages (poppler-utils) is needed to list the report's pictures";
    const QString pdf = dir.filePath(QStringLiteral("graphe.pdf"));
    ASSERT_TRUE(report::writeReportPdf(pdf, input(), {}));
    const QStringList listing =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).trimmed().split(u'\n');
    ASSERT_GE(listing.size(), 2) << "no listing";
    EXPECT_EQ(listing.size(), 2) << listing.join(u'\n').toStdString();
    EXPECT_LT(QFileInfo(pdf).size(), 1024 * 1024);
}

// A section the pupil unticked is nowhere in the report; the others stay.
TEST_F(ReportTest, UntickedSectionsAreAbsent) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the report";
    const struct Case {
        const char* name;
        Section unticked;
        QString gone;
    } cases[] = {
        {"answers", Section::Text, QStringLiteral("T augmente")},
        {"table", Section::Table, QStringLiteral("0,750")},
        {"model", Section::Model, QStringLiteral("a =")},
        {"statistics", Section::Statistics, QStringLiteral("n = 5")},
        {"laboratory", Section::LaboratoryWindow, QStringLiteral("θ (°) en fonction")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        report::SectionChoice chosen;
        chosen.set(c.unticked, false);
        const QString text = pdfText(chosen);
        EXPECT_FALSE(text.contains(c.gone)) << text.toStdString();
        EXPECT_FALSE(text.contains(report::sectionTitle(c.unticked)));
        EXPECT_TRUE(text.contains(QStringLiteral("Léa Martin")));
        for (Section other : report::kSections) {
            if (other != c.unticked) {
                EXPECT_TRUE(text.contains(report::sectionTitle(other)))
                    << report::sectionTitle(other).toStdString();
            }
        }
    }
}

// Sections with nothing in them are left out: a lesson just started has no
// answers, no values, no graph and no model; values without a fitted law have
// no model section, and a law that no longer fits the table gives none either.
TEST_F(ReportTest, EmptySectionsAreLeftOut) {
    Lesson fresh;
    EXPECT_TRUE(report::filledSections(report::reportInput(fresh, {}, {})).empty());

    EXPECT_EQ(report::filledSections(input()),
              (std::vector<Section>{Section::Text, Section::Table, Section::Graph, Section::Model,
                                    Section::Statistics, Section::LaboratoryWindow}));
    // Timings cleared down to one leave no statistics; no recorded curves, no
    // laboratory section.
    for (int row = 1; row < lesson.table().rowCount(); ++row) {
        lesson.table().setCellText(row, 1, QString());
        if (row > 1)
            lesson.table().setCellText(row, 2, QString());
    }
    report::ReportInput left = input();
    left.laboratoryCurves.reset();
    EXPECT_EQ(report::filledSections(left), (std::vector<Section>{Section::Text, Section::Table}));
}

// A folder that refuses the file, or a disk that is full, leaves no file and
// no part of one; the old report, when there was one, is kept whole.
TEST_F(ReportTest, AFailedWriteLeavesNoFile) {
    const QString notAFolder = dir.filePath(QStringLiteral("fichier"));
    {
        QFile file(notAFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString refused = notAFolder + QStringLiteral("/compte-rendu.pdf");
    EXPECT_FALSE(report::writeReportPdf(refused, input(), {}));
    EXPECT_FALSE(QFile::exists(refused));

    SmallDisk disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString full = disk.filePath(QStringLiteral("compte-rendu.pdf"));
    {
        QFile old(full);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("ancien compte rendu");
    }
    disk.fill();
    EXPECT_FALSE(report::writeReportPdf(full, input(), {}));
    QFile kept(full);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("ancien compte rendu"));
    EXPECT_EQ(QDir(QFileInfo(full).path()).entryList(QDir::Files).size(), 2)
        << "a partial file was left beside the report";
}
