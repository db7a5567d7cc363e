// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

// The French typography of every page we ship as HTML source: the help, the
// course, the exercises' statements and corrections. A plain space before a
// high sign or between a number and its unit lets the line break there, and
// reads as a mistake to a French teacher.
namespace {

const QChar kNoBreak(0x00A0);

// The text a reader sees: tags, formulas in <code> and entities left out, a
// tag or a comment replaced by nothing so that "<b>2</b> m" is still checked.
QString visibleText(const QString& html) {
    static const QRegularExpression code(QStringLiteral("<code>.*?</code>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.replace(code, QStringLiteral("\u2060"));
    // A letter in italics is a quantity (2 g in a formula), never a unit.
    text.replace(QStringLiteral("<i>"), QStringLiteral("\u2060"));
    text.replace(comment, QString());
    text.replace(tag, QString());
    text.replace(QStringLiteral("&nbsp;"), QString(kNoBreak));
    return text;
}

struct Rule {
    const char* name;
    QRegularExpression pattern;
};

const std::vector<Rule>& rules() {
    static const QString units =
        QStringLiteral("(?:N/kg|s²/m|s²|m/s²|kg|cm|mm|ms|km|rad|Hz|min|s|m|g|N|%)");
    static const std::vector<Rule> list = {
        {"plain space before « : »", QRegularExpression(QStringLiteral(" :"))},
        {"plain space before « ; », « ? » or « ! »", QRegularExpression(QStringLiteral(" [;?!]"))},
        {"plain space inside « »", QRegularExpression(QStringLiteral("« | »"))},
        {"plain space between a number and its unit",
         QRegularExpression(QStringLiteral("(?:\\d|\\}\\}) ") + units +
                            QStringLiteral("(?![\\w²/])"))},
        {"three full stops instead of …", QRegularExpression(QStringLiteral("\\.\\.\\."))},
    };
    return list;
}

// Every fault of a text, as "rule: …context…" lines.
QStringList typographyFaults(const QString& html) {
    QStringList faults;
    const QString text = visibleText(html);
    for (const Rule& rule : rules()) {
        for (auto it = rule.pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString context =
                text.mid(std::max<qsizetype>(0, m.capturedStart() - 25), 50).simplified();
            faults << QString::fromUtf8(rule.name) + QStringLiteral(" : ") + context;
        }
    }
    return faults;
}

TEST(Typography, CatchesEachFaultAndAcceptsItsCorrectForm) {
    struct Case {
        const char* name;
        const char* html;
        int faults;
    };
    const Case cases[] = {
        {"colon", "<p>Objectif : mesurer</p>", 1},
        {"colon after a tag", "<p><b>Objectif</b> : mesurer</p>", 1},
        {"no-break colon", "<p>Objectif\u00a0: mesurer</p>", 0},
        {"question mark", "<p>Est-ce égal ?</p>", 1},
        {"narrow question mark", "<p>Est-ce égal\u202f?</p>", 0},
        {"guillemets", "<p>« Marche »</p>", 2},
        {"no-break guillemets", "<p>«\u00a0Marche\u00a0»</p>", 0},
        {"number and unit", "<p>2,01 s et 9,8 N/kg et 10 %</p>", 3},
        {"bold number and unit", "<p><b>1,00 m</b></p>", 1},
        {"placeholder and unit", "<p>{{C3.1}} s</p>", 1},
        {"no-break number and unit", "<p>2,01\u00a0s, 9,8&nbsp;N/kg</p>", 0},
        {"words that start like units", "<p>5 minutes, 1 seule, 3 mesures</p>", 0},
        {"a quantity in italics", "<p>θ'² = 2 <i>g</i> (cos θ − cos θ<sub>0</sub>)</p>", 0},
        {"three dots", "<p>un, deux...</p>", 1},
        {"formulas and attributes are not prose",
         "<p style=\"font-family: Arial\"><code>C2 / 10 ; 4 * π</code></p>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(typographyFaults(QString::fromUtf8(c.html)).size(), c.faults)
            << typographyFaults(QString::fromUtf8(c.html)).join(u'\n').toStdString();
    }
}

TEST(Typography, ShippedPagesFollowFrenchTypography) {
    int pages = 0;
    QStringList faults;
    for (const char* folder : {"help", "exercises"}) {
        QDirIterator it(QStringLiteral(TAVORIN_RESOURCES "/") + QString::fromLatin1(folder),
                        {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The English pages follow English typography (see EnglishContentTest).
            if (path.contains(QStringLiteral("/en/")))
                continue;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            ++pages;
            for (const QString& fault : typographyFaults(QString::fromUtf8(file.readAll())))
                faults << path.mid(path.indexOf(QStringLiteral("resources/"))) +
                              QStringLiteral(" — ") + fault;
        }
    }
    EXPECT_GT(pages, 20);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace
