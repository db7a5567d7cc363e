// SPDX-License-Identifier: GPL-3.0-or-later
// The English help books and lessons as the build writes them: no French left
// in them, and the same numbers as their French originals, written with a
// decimal point.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

#include "ShippedBook.h"
#include "exercises/ExerciseFile.h"
#include "pendulum/Planet.h"
#include "rtf/RtfReader.h"
#include "teacher/PlanetCodes.h"
#include "teacher/TeacherMaterial.h"

namespace {

// What gives away a French text in an English one: a word with a French
// accent, a caption of the French windows, a French little word, French
// quotation marks, a space before a colon or a question mark, a decimal comma.
QStringList frenchLeft(const QString& text) {
    static const QRegularExpression accented(
        QStringLiteral("\\w*[àâçéèêëîïôûùüœ]\\w*"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression caption(
        QStringLiteral(
            "\\b(Ouvrir|Enregistrer|Définir|Lâcher|Mesurer la période|Noter|Tableau|Calculatrice|"
            "Voir le cours|Laboratoire|Modélisation|Voir la correction|Planète X|Code de la "
            "planète|"
            "Compte rendu|Marche|Arrêt|Remise à zéro|Paramètres|Lieu|Fermer|Imprimer|Copier|Aide|"
            "Statistiques|Exercices|Prise en main)\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression littleWord(
        QStringLiteral("\\b(le|la|les|des|du|et|est|une|dans|avec|sur|qui|pas)\\b"));
    static const QRegularExpression quotes(QStringLiteral("[«»]"));
    static const QRegularExpression spaceBefore(QStringLiteral("[ \u00a0\u202f][:;?!]"));
    static const QRegularExpression decimalComma(QStringLiteral("\\d,\\d"));
    QStringList found;
    for (const QRegularExpression* pattern :
         {&accented, &caption, &littleWord, &quotes, &spaceBefore, &decimalComma}) {
        for (auto it = pattern->globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            found << text.mid(std::max<qsizetype>(0, match.capturedStart() - 25), 60).simplified();
        }
    }
    return found;
}

// The numbers with decimals of a text, each written with a point, each once,
// in order (a translation may say "0.01 s at a time" for « de 0,01 s en 0,01 s »).
QStringList decimalNumbers(const QString& text) {
    static const QRegularExpression number(QStringLiteral("\\d+[.,]\\d+"));
    QStringList numbers;
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers << it.next().captured(0).replace(u',', u'.');
    numbers.removeDuplicates();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// What one list holds and the other does not, both ways.
QString numbersApart(const QStringList& french, const QStringList& english) {
    QStringList onlyFrench = french;
    QStringList onlyEnglish;
    for (const QString& n : english) {
        if (!onlyFrench.removeOne(n))
            onlyEnglish << n;
    }
    return QStringLiteral("French only: %1; English only: %2")
        .arg(onlyFrench.join(u' '), onlyEnglish.join(u' '));
}

QString visibleText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

QString rtfText(const QString& path) {
    QTextDocument document;
    return readRtfFile(path, document) == RtfReadStatus::Ok ? document.toPlainText() : QString();
}

QString programFile(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// The four lessons given in English, by their folder's name.
const char* const kLessons[] = {"prise-en-main", "longueur", "calcul-g", "planete-x"};

}  // namespace

TEST(EnglishHelp, TheFrenchDetectorFindsWhatItLooksFor) {
    struct Case {
        const char* name;
        const char* text;
        int found;
    };
    const Case cases[] = {
        {"plain English", "Release the pendulum: g = (9.81 ± 0.03) N/kg, “Set” then “OK”.", 0},
        {"accented word", "The period of the pendule à 10°", 1},
        {"caption", "Click “Mesurer la période”", 3},
        {"little words", "the mass et la length", 2},
        {"quotes", "choose « Set »", 2},
        {"French colon", "Aim\u00a0: find g. Why ?", 2},
        {"decimal comma", "T = 2,01 s", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frenchLeft(QString::fromUtf8(c.text)).size(), c.found)
            << frenchLeft(QString::fromUtf8(c.text)).join(u'\n').toStdString();
    }
}

// Each page of an English book in English, with the numbers of the French page
// of the same name.
TEST(EnglishHelp, PagesAreInEnglishWithTheFrenchPagesNumbers) {
    const std::pair<const char*, help::Book> books[] = {{"RZV-en.qch", help::Book::UserGuide},
                                                        {"Voirlecours-en.qch", help::Book::Course}};
    for (const auto& [englishFile, frenchBook] : books) {
        SCOPED_TRACE(englishFile);
        ShippedBook english(QString::fromLatin1(englishFile));
        ShippedBook french(frenchBook);
        ASSERT_TRUE(english.ok()) << english.error();
        ASSERT_TRUE(french.ok()) << french.error();
        const QList<QUrl> pages = english.pages();
        ASSERT_EQ(pages.size(), french.pages().size());
        for (const QUrl& page : pages) {
            const QString text = visibleText(english.text(page));
            const QString frenchText = visibleText(french.text(french.page(page.fileName())));
            ASSERT_FALSE(frenchText.isEmpty()) << page.fileName().toStdString();
            EXPECT_TRUE(frenchLeft(text).isEmpty()) << page.fileName().toStdString() << ":\n"
                                                    << frenchLeft(text).join(u'\n').toStdString();
            EXPECT_EQ(decimalNumbers(text), decimalNumbers(frenchText))
                << page.fileName().toStdString() << ": "
                << numbersApart(decimalNumbers(frenchText), decimalNumbers(text)).toStdString();
        }
    }
}

// The lessons' statements and corrections in the "en" folder, in English, with
// the numbers the French ones take from the model; their exercise files under
// the French names, with an English title and topics.
TEST(EnglishExercises, LessonsAreInEnglishWithTheFrenchLessonsNumbers) {
    for (const char* lesson : kLessons) {
        for (const char* part : {"-enonce.rtf", "-correction.rtf"}) {
            const QString name = QLatin1String(lesson) + QLatin1String(part);
            SCOPED_TRACE(name.toStdString());
            const QString text = rtfText(programFile(QStringLiteral("en/") + name));
            const QString frenchText = rtfText(programFile(name));
            ASSERT_FALSE(text.isEmpty());
            ASSERT_FALSE(frenchText.isEmpty());
            EXPECT_TRUE(frenchLeft(text).isEmpty()) << frenchLeft(text).join(u'\n').toStdString();
            EXPECT_EQ(decimalNumbers(text), decimalNumbers(frenchText))
                << numbersApart(decimalNumbers(frenchText), decimalNumbers(text)).toStdString();
        }
    }
    QStringList exerciseFiles =
        QDir(programFile(QStringLiteral("en"))).entryList({QStringLiteral("*.E10")}, QDir::Files);
    EXPECT_EQ(exerciseFiles, (QStringList{"00-PRISE-EN-MAIN.E10", "07-LONGUEUR.E10",
                                          "08-CALCUL-G.E10", "10-PLANETE-X.E10"}));
    exerciseFiles << QStringLiteral("TAVORIN.PEM");
    for (const QString& name : exerciseFiles) {
        SCOPED_TRACE(name.toStdString());
        const exercises::ExercisePreview english =
            exercises::readPreviewFile(programFile(QStringLiteral("en/") + name));
        const exercises::ExercisePreview french = exercises::readPreviewFile(programFile(name));
        ASSERT_TRUE(english.complete);
        EXPECT_EQ(english.corrected, french.corrected);
        EXPECT_EQ(english.litMarks, french.litMarks);
        EXPECT_TRUE(english.topics.startsWith(QStringLiteral("Year 1")))
            << english.topics.toStdString();
        EXPECT_TRUE(frenchLeft(english.title + u' ' + english.topics).isEmpty())
            << english.title.toStdString();
    }
}

// The English teacher's material is compiled into the program beside the
// French: the reserved correction of Planète X with its table of codes, and the
// teacher's sheets; the "en" folder pupils can open gives no planet's g.
TEST(EnglishExercises, TeachersMaterialIsInEnglishAndKeptFromThePupils) {
    const QDir material(QString::fromUtf16(teacher::kMaterialFolder) + QStringLiteral("/en"));
    const QString correction =
        rtfText(material.filePath(QStringLiteral("corrections/10-PLANETE-X.rtf")));
    ASSERT_FALSE(correction.isEmpty());
    EXPECT_TRUE(frenchLeft(correction).isEmpty())
        << frenchLeft(correction).join(u'\n').toStdString();
    const int codes[] = {427, 1302, 3519, 9935};
    for (const int code : codes) {
        const QString g = teacher::gravityText(planetXGravityMilli(code)).replace(u',', u'.');
        EXPECT_TRUE(correction.contains(planetCodeText(code)) && correction.contains(g)) << code;
    }
    const QStringList sheets =
        QDir(material.filePath(QStringLiteral("fiches"))).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(sheets, (QStringList{"00-PRISE-EN-MAIN.html", "07-LONGUEUR.html", "08-CALCUL-G.html",
                                   "10-PLANETE-X.html"}));
    for (const QString& sheet : sheets) {
        QFile file(material.filePath(QStringLiteral("fiches/") + sheet));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = visibleText(QString::fromUtf8(file.readAll()));
        EXPECT_TRUE(frenchLeft(text).isEmpty()) << sheet.toStdString() << ":\n"
                                                << frenchLeft(text).join(u'\n').toStdString();
    }
    for (QDirIterator it(programFile(QStringLiteral("en")), QDir::Files); it.hasNext();) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const int code : codes) {
            const QByteArray g =
                teacher::gravityText(planetXGravityMilli(code)).replace(u',', u'.').toLatin1();
            EXPECT_FALSE(bytes.contains(planetCodeText(code).toLatin1()) && bytes.contains(g))
                << file.fileName().toStdString() << " gives the g of " << code;
        }
    }
}
