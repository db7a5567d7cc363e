// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QTextDocument>

#include "lesson/Lesson.h"
#include "pendulum/Planet.h"
#include "report/Report.h"

// Each bench's report is told from the others' by its file's name and by the
// place, and on Planète X the code, that it was measured on.
TEST(ReportName, ThePdfIsProposedUnderThePupilsNamesMadeSafe) {
    struct Case {
        const char* name;
        const char* pupils;
        const char* fileName;
    };
    // The names follow "Compte rendu - ". Slash, colon and each of \*?"<>| become '-'; line breaks
    // and tabs become single spaces and are trimmed at the ends. A final dot is dropped before
    // ".pdf". Blank names, or names made only of dots, give "Compte rendu.pdf".
    const Case cases[] = {
        {"two pupils", "Léa Martin, Hugo Bernard", "Compte rendu - Léa Martin, Hugo Bernard.pdf"},
        {"no names", "  ", "Compte rendu.pdf"},
        {"a slash and a colon", "Léa/Hugo : G3", "Compte rendu - Léa-Hugo - G3.pdf"},
        {"every character Windows refuses", "a\\b*c?d\"e<f>g|h",
         "Compte rendu - a-b-c-d-e-f-g-h.pdf"},
        {"lines and tabs", "Léa\n\tHugo\r\n", "Compte rendu - Léa Hugo.pdf"},
        {"a final dot, which Windows drops", "Léa M. et Hugo B.",
         "Compte rendu - Léa M. et Hugo B.pdf"},
        {"nothing but dots", "...", "Compte rendu.pdf"},
    };
    // The second member, the class, is left empty, and the expected names show that it does not
    // appear in the file name.
    for (const Case& c : cases)
        EXPECT_EQ(report::reportFileName({QString::fromUtf8(c.pupils), {}}),
                  QString::fromUtf8(c.fileName))
            << c.name;

    // A whole class typed in: the name stays far within the systems' 255 bytes.
    const QString many = QStringLiteral("Éloïse Dupont-Lefèvre, ").repeated(20);
    const QString name = report::reportFileName({many, {}});
    EXPECT_TRUE(name.startsWith(QStringLiteral("Compte rendu - Éloïse")));
    EXPECT_LT(name.toUtf8().size(), 255);
    EXPECT_TRUE(name.endsWith(QStringLiteral(".pdf")));
}

TEST(ReportName, TheHeaderNamesThePlaceAndThePlanetsCode) {
    struct Case {
        const char* name;
        int place;
        int code;
        QString line;
    };
    // Only Planète X shows its code, zero-padded to four digits, so 427 reads 0427 and 0 reads
    // 0000.
    const Case cases[] = {
        {"the Earth", 0, 0, QStringLiteral("Lieu\u00A0: Terre")},
        {"Mars", 2, 427, QStringLiteral("Lieu\u00A0: Mars")},
        {"Planète X", kPlanetXIndex, 427, QStringLiteral("Lieu\u00A0: Planète X, code 0427")},
        {"Planète X, code 0000", kPlanetXIndex, 0,
         QStringLiteral("Lieu\u00A0: Planète X, code 0000")},
    };
    for (const Case& c : cases) {
        Lesson lesson;
        ASSERT_TRUE(lesson.setup().changePlanetCode(c.code)) << c.name;
        // Changing to place 0 may return false, and the assertion accepts that case.
        ASSERT_TRUE(lesson.setup().changePlace(c.place) || c.place == 0) << c.name;
        const report::ReportInput input = report::reportInput(lesson, QString(), QDate());
        QImage page(600, 800, QImage::Format_RGB32);
        const auto document = report::buildReport(input, {}, page, QSizeF(500, 700));
        // The raw text keeps the no-break spaces.
        const QStringList lines = document->toRawText().split(QChar::ParagraphSeparator);
        EXPECT_TRUE(lines.contains(c.line)) << c.name << "\n"
                                            << document->toPlainText().toStdString();
    }
}
