// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled help books as the program ships them: their contents, keywords
// and links all lead to pages that exist, and the course's numbers are the model's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <numbers>

#include "ShippedBook.h"
#include "help/HelpFiles.h"
#include "pendulum/PeriodModel.h"
#include "pendulum/Planet.h"

namespace {

// A page exists and, when the address names a place in it, holds that place.
bool resolves(const ShippedBook& book, const QUrl& url) {
    // Drops the fragment so that book.text is asked for the page alone. The fragment is then
    // looked for as an id attribute in that page: "x.html#mesure" passes only if the text of
    // x.html contains id="mesure".
    QUrl page = url;
    page.setFragment(QString());
    const QString text = book.text(page);
    // An empty text counts as a page that is not in the book, whether or not the address has a
    // fragment.
    if (text.isEmpty())
        return false;
    return !url.hasFragment() || text.contains(QStringLiteral("id=\"%1\"").arg(url.fragment()));
}

double frenchNumber(QString text) {
    return text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Each book the program ships: the French ones as the program names them, and
// their English versions beside them.
struct BookCase {
    // name becomes the instantiated test's suffix through the name generator of
    // INSTANTIATE_TEST_SUITE_P, so it must stay a valid test name; fileName is the book that is
    // opened.
    const char* name;
    QString fileName;
};

// googletest calls this to print the parameter in failure messages, so a failure names the book's
// file.
void PrintTo(const BookCase& book, std::ostream* out) {
    *out << book.fileName.toStdString();
}

class HelpBookTest : public ::testing::TestWithParam<BookCase> {};

}  // namespace

TEST_P(HelpBookTest, ContentsAndKeywordsLeadToPagesThatExist) {
    ShippedBook book(GetParam().fileName);
    ASSERT_TRUE(book.ok()) << book.path().toStdString() << ": " << book.error();
    const QList<QUrl> contents = book.contents();
    // Asking for more than five entries makes a book with an empty or almost empty table of
    // contents fail, instead of passing an empty loop.
    ASSERT_GT(contents.size(), 5);
    for (const QUrl& url : contents)
        EXPECT_TRUE(resolves(book, url)) << url.toString().toStdString();

    QHelpIndexModel* index = book.engine().indexModel();
    // The spy is made before createIndex, so a signal sent during the call is not missed. If it
    // has already arrived there is no wait; otherwise the test waits up to 10 s.
    QSignalSpy created(index, &QHelpIndexModel::indexCreated);
    index->createIndex(QString());
    ASSERT_TRUE(!created.isEmpty() || created.wait(10000));
    ASSERT_GT(index->rowCount(), 5);
    for (int row = 0; row < index->rowCount(); ++row) {
        const QString keyword = index->data(index->index(row, 0), Qt::DisplayRole).toString();
        // Every link a keyword leads to is checked, not just the first one.
        for (const QHelpLink& link : book.engine().documentsForKeyword(keyword))
            EXPECT_TRUE(resolves(book, link.url)) << keyword.toStdString();
    }
}

TEST_P(HelpBookTest, EveryLinkAndPictureResolvesAndNoPlaceholderIsLeft) {
    ShippedBook book(GetParam().fileName);
    ASSERT_TRUE(book.ok());
    // Captures the double-quoted value of every href and src attribute, so links and pictures are
    // checked alike.
    static const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
    for (const QUrl& page : book.pages()) {
        const QString text = book.text(page);
        // A "{{" left in a page is a placeholder that was never filled.
        EXPECT_FALSE(text.contains(QLatin1String("{{"))) << page.toString().toStdString();
        for (auto it = reference.globalMatch(text); it.hasNext();) {
            const QString target = it.next().captured(1);
            const QUrl url = page.resolved(QUrl(target));
            EXPECT_EQ(url.scheme(), QStringLiteral("qthelp")) << target.toStdString();
            EXPECT_TRUE(resolves(book, url))
                << page.fileName().toStdString() << " -> " << target.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Books, HelpBookTest,
    ::testing::Values(BookCase{"UserGuide", help::fileName(help::Book::UserGuide)},
                      BookCase{"Course", help::fileName(help::Book::Course)},
                      BookCase{"EnglishUserGuide", QStringLiteral("RZV-en.qch")},
                      BookCase{"EnglishCourse", QStringLiteral("Voirlecours-en.qch")}),
    [](const auto& info) { return std::string(info.param.name); });

// Each table row carries its amplitude in degrees and must have five cells. Cells 1, 2 and 4 are
// compared with the model; cells 0 and 3 are not checked.
TEST(CourseBook, AmplitudeTableHoldsTheModelsPeriods) {
    ShippedBook book(help::Book::Course);
    ASSERT_TRUE(book.ok());
    const QString text = book.text(book.page(QStringLiteral("cours-grands-angles.html")));
    static const QRegularExpression row(
        QStringLiteral("<tr data-amplitude=\"(\\d+)\">((?:<td>[^<]*</td>)+)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<td>([^<]*)</td>"));
    const float g = planets()[0].gravity;
    int rows = 0;
    for (auto it = row.globalMatch(text); it.hasNext(); ++rows) {
        const QRegularExpressionMatch match = it.next();
        // Degrees to radians: a data-amplitude of 30 gives 30·π/180 ≈ 0.5236.
        const double theta = match.captured(1).toInt() * std::numbers::pi / 180;
        QStringList cells;
        for (auto c = cell.globalMatch(match.captured(2)); c.hasNext();)
            cells.append(c.next().captured(1));
        ASSERT_EQ(cells.size(), 5) << match.captured(0).toStdString();
        const std::string amplitude = match.captured(1).toStdString();
        // The 6e-5 tolerance is a little more than half a unit in the fourth decimal place.
        EXPECT_NEAR(frenchNumber(cells[1]), pendulum::exactPeriodRatio(theta), 6e-5) << amplitude;
        EXPECT_NEAR(frenchNumber(cells[2]), pendulum::firstCorrectionRatio(theta), 6e-5)
            << amplitude;
        // The simulated period is divided by smallAnglePeriod(1.0, g), so cell 4 is compared as a
        // ratio, like the other checked cells.
        const double simulated =
            pendulum::simulatedPeriod(100, g, theta, 5) / pendulum::smallAnglePeriod(1.0, g);
        EXPECT_NEAR(frenchNumber(cells[4]), simulated, 6e-5) << amplitude;
    }
    // At least eight rows must match, so a table that lost its data-amplitude markup fails instead
    // of checking nothing.
    EXPECT_GE(rows, 8);
}
