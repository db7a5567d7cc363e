// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Presentation.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Title gives 18 pt text, centred and not indented; Plain gives black 10 pt text; Blue gives 10 pt
// text in kBlue. Plain and Blue paragraphs are both indented.
enum class Style { Title, Plain, Blue };

struct Piece {
    // Each "\r\n" in the text ends the current paragraph. Text with no break continues the
    // paragraph left open by the previous piece, which is how a blue phrase sits inside a plain
    // sentence.
    const char* text;  // UTF-8, "\r\n" for a line break
    Style style;
};

// The pieces are inserted in this order. Two breaks in a row leave an empty paragraph, which
// serves as the blank line between paragraphs.
const Piece kPieces[] = {
    {"Tavorin\r\n", Style::Title},
    {"\r\nCe simulateur permet de visualiser le mouvement d'un pendule simple, constitué "
     "d'une tige rigide de masse négligeable, de longueur ajustable, et d'une sphère de masse "
     "variable.\r\n\r\n",
     Style::Plain},
    {"On peut étudier l'influence de différents paramètres sur la période du pendule :\r\n\r\n",
     Style::Plain},
    {"- sa longueur ", Style::Blue},
    {"(de 0,20 à 3,80 m),\r\n\r\n", Style::Plain},
    {"- sa masse ", Style::Blue},
    {"(de 0,5 à 10 kg),\r\n\r\n", Style::Plain},
    {"- l'amplitude des oscillations ", Style::Blue},
    {"(de 0 à 180 degrés),\r\n\r\n", Style::Plain},
    {"- le champ de gravitation ", Style::Blue},
    {"(changer de planète dans le champ Lieu).\r\n\r\nVous avez également à votre disposition un "
     "chronomètre et un petit tableur.\r\n\r\n",
     Style::Plain},
    {"Vous pouvez obtenir l'énoncé d'un exercice ", Style::Plain},
    {"dans cette fenêtre en appuyant sur l'onglet ", Style::Plain},
    {"Exercices", Style::Blue},
    {".\r\n\r\n", Style::Plain},
    {"Pour vous familiariser avec ce simulateur, choisissez d'abord l'activité ", Style::Plain},
    {"Prise en main ", Style::Blue},
    {"dans le menu Exercices.", Style::Plain},
};

// Every paragraph but the title's is indented by 20 twips (15 twips per pixel).
constexpr double kIndentPixels = 20.0 / 15.0;
const QColor kBlue(0, 0, 200);

// Sets every character attribute explicitly, so each piece's look comes from its style alone and
// not from the document's default font.
QTextCharFormat charFormat(Style style) {
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(style == Style::Title ? 18 : 10);
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setVerticalAlignment(QTextCharFormat::AlignNormal);
    format.setForeground(style == Style::Plain ? QColor(Qt::black) : kBlue);
    return format;
}

// Only the title is centred and unindented; every other paragraph is left-aligned with the
// kIndentPixels margin.
QTextBlockFormat blockFormat(Style style) {
    QTextBlockFormat format;
    format.setAlignment(style == Style::Title ? Qt::AlignHCenter : Qt::AlignLeft);
    format.setLeftMargin(style == Style::Title ? 0 : kIndentPixels);
    return format;
}

}  // namespace

void fillPresentation(QTextDocument& document) {
    // Clearing first makes a second call replace the text instead of adding to it; the cursor then
    // stands in the single empty block that remains.
    document.clear();
    QTextCursor cursor(&document);
    // The first block receives the title's format, because the title is the first piece.
    cursor.setBlockFormat(blockFormat(Style::Title));
    for (const Piece& piece : kPieces) {
        const QTextCharFormat format = charFormat(piece.style);
        // Splitting on "\r\n" gives one more entry than there are breaks. "Tavorin\r\n" gives
        // ["Tavorin", ""]; a text that starts with a break gives a leading "", which adds nothing
        // to the current block.
        const QStringList lines = QString::fromUtf8(piece.text).split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Every entry after the first opens a new Plain block, so only the first block keeps
            // the title's centring.
            if (i > 0)
                cursor.insertBlock(blockFormat(Style::Plain), format);
            cursor.insertText(lines[i], format);
        }
    }
}
