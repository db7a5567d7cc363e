// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "app/Presentation.h"

namespace {

// Finds the first case-sensitive match from the start of the document and returns the cursor's
// format, which is the format of the match's last character, since the cursor ends after the
// selection; a missing match is reported with the words but still returns.
QTextCharFormat formatAt(QTextDocument& document, const QString& words) {
    QTextCursor cursor = document.find(words, 0, QTextDocument::FindCaseSensitively);
    EXPECT_FALSE(cursor.isNull()) << words.toStdString();
    return cursor.charFormat();
}

}  // namespace

TEST(Presentation, TitleThenIndentedTextWithBlueKeyWords) {
    QTextDocument document;
    fillPresentation(document);

    const QString text = document.toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Tavorin\n\nCe simulateur permet de visualiser")));
    EXPECT_TRUE(text.endsWith(
        QStringLiteral("choisissez d'abord l'activité Prise en main dans le menu Exercices.")));
    // Blocks are joined by one newline in the plain text, so "\n\n" means an empty block between
    // two list items.
    EXPECT_TRUE(text.contains(QStringLiteral("- sa longueur (de 0,20 à 3,80 m),\n\n- sa masse ")));
    EXPECT_TRUE(text.contains(QStringLiteral("en appuyant sur l'onglet Exercices.\n\nPour")));

    const QTextBlock title = document.firstBlock();
    EXPECT_EQ(title.text(), QStringLiteral("Tavorin"));
    // Only the horizontal bits are compared, so any vertical alignment flag in the block format
    // does not matter.
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(title.blockFormat().leftMargin(), 0);
    const QTextCharFormat titleFormat = formatAt(document, QStringLiteral("Tavorin"));
    EXPECT_EQ(titleFormat.fontPointSize(), 18);
    EXPECT_EQ(titleFormat.foreground().color(), QColor(0, 0, 200));

    for (const char* blue :
         {"- sa longueur", "- le champ de gravitation", "Exercices.", "Prise en main"}) {
        // Only the first eight characters are searched, e.g. "Exercice" for "Exercices.", so the
        // colour and size checked are those of the eighth character of the first match.
        const QTextCharFormat f = formatAt(document, QString::fromUtf8(blue).left(8));
        EXPECT_EQ(f.foreground().color(), QColor(0, 0, 200)) << blue;
        EXPECT_EQ(f.fontPointSize(), 10) << blue;
    }
    const QTextCharFormat plain = formatAt(document, QStringLiteral("(de 0,5 à 10 kg)"));
    EXPECT_EQ(plain.foreground().color(), QColor(Qt::black));
    EXPECT_FALSE(plain.fontWeight() > QFont::Normal || plain.fontItalic() || plain.fontUnderline());
    EXPECT_TRUE(plain.fontFamilies().toStringList().contains(QStringLiteral("Arial")));

    // Every block after the title, empty ones included, must be left-aligned with a margin of
    // 20/15, about 1.33.
    for (QTextBlock block = title.next(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_NEAR(block.blockFormat().leftMargin(), 20.0 / 15.0, 1e-9);
    }
}
