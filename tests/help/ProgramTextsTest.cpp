// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

// The French typography of the texts the program itself writes: captions,
// status tips, questions and messages, read from the string literals of src/.
// The pages shipped as HTML have their own test; this one holds the program's
// windows to the same rules, and instructions to one register (« Cliquez »,
// never « Cliquer »).
namespace {

struct Literal {
    QString text;   // adjacent literals joined, escapes decoded
    QString where;  // file:line of its first piece
};

// Decodes the escapes our sources use (\n, \r, \t, \", \\, \uXXXX, \xHH).
QString decodeEscapes(const QString& raw) {
    QString out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'\\' || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        const QChar c = raw[++i];
        if (c == u'n')
            out += u'\n';
        else if (c == u'r')
            out += u'\r';
        else if (c == u't')
            out += u'\t';
        else if (c == u'u') {
            out += QChar(raw.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
        } else if (c == u'x') {
            // Bytes (a byte-order mark, a file's signature), not words.
            out += QChar::ReplacementCharacter;
            i += 2;
        } else
            out += c;
    }
    return out;
}

// The string literals of one C++ source, comments, character literals and raw
// strings (regular expressions, style sheets) left out. Literals separated only
// by white space or comments are one text, as the compiler joins them.
std::vector<Literal> stringLiterals(const QString& source, const QString& file) {
    std::vector<Literal> literals;
    int line = 1;
    bool joinable = false;  // nothing but space and comments since the last literal
    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = source[i];
        if (c == u'\n') {
            ++line;
            continue;
        }
        if (c.isSpace())
            continue;
        if (source.mid(i, 2) == u"//") {
            while (i < n && source[i] != u'\n')
                ++i;
            --i;
            continue;
        }
        if (source.mid(i, 2) == u"/*") {
            const qsizetype end = source.indexOf(u"*/", i + 2);
            line += int(source.mid(i, end - i).count(u'\n'));
            i = end + 1;
            continue;
        }
        if (c == u'\'') {
            for (++i; i < n && source[i] != u'\''; ++i)
                if (source[i] == u'\\')
                    ++i;
            joinable = false;
            continue;
        }
        if (c == u'R' && source.mid(i, 2) == u"R\"") {
            const qsizetype open = source.indexOf(u'(', i);
            const QString close = u')' + source.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = source.indexOf(close, open);
            line += int(source.mid(i, end - i).count(u'\n'));
            i = end + close.size() - 1;
            joinable = false;
            continue;
        }
        if (c == u'"') {
            qsizetype j = i + 1;
            for (; j < n && source[j] != u'"'; ++j)
                if (source[j] == u'\\')
                    ++j;
            const QString text = decodeEscapes(source.mid(i + 1, j - i - 1));
            if (joinable && !literals.empty())
                literals.back().text += text;
            else
                literals.push_back({text, file + u':' + QString::number(line)});
            joinable = true;
            i = j;
            continue;
        }
        // A prefix (u8, u, U, L) keeps the literal that follows joinable.
        if (!(c.isLetterOrNumber() && i + 1 < n && source[i + 1] == u'"' &&
              (c == u'u' || c == u'U' || c == u'L' || c == u'8')))
            joinable = false;
    }
    return literals;
}

// Whether a literal is words someone reads, not a style sheet, RTF, a regular
// expression or bytes.
bool isProse(const QString& text) {
    static const QRegularExpression styleSheet(
        QStringLiteral("[a-z-]+:\\s*[^;:]+;|^[a-z-]+:\\s|\\{"));
    return !text.contains(QChar::ReplacementCharacter) && !text.contains(u'\\') &&
           !text.contains(QStringLiteral("(?")) && !styleSheet.match(text).hasMatch();
}

struct Rule {
    const char* name;
    QRegularExpression pattern;
};

// Verbs that tell the user what to do with the mouse or the keyboard. A button
// or a menu item names its action in the infinitive (« Imprimer le graphe »),
// as French programs do; an instruction speaks to the user (« Cliquez »).
const QString kGestures = QStringLiteral(
    "(?:cliquer|choisir|entrer|saisir|taper|appuyer|utiliser|sélectionner|lâcher|définir|"
    "déplacer|glisser|cocher|décocher|écrire|attendre|vérifier|corriger|donner|tirer)");

const std::vector<Rule>& rules() {
    static const std::vector<Rule> list = {
        {"plain space before « : »", QRegularExpression(QStringLiteral(" :(?!:)"))},
        {"plain space before « ; », « ? » or « ! »",
         QRegularExpression(QStringLiteral(" [;?!](?![=\\w])"))},
        {"no no-break space before « : », « ; », « ? » or « ! »",
         QRegularExpression(QStringLiteral("[\\p{Ll}\\p{Lu}»)][;?!](?=\\s|$)|"
                                           "[\\p{Ll}\\p{Lu}»)]:(?=\\s|$)"))},
        // A guillemet alone is a piece of a quotation put together in code.
        {"no no-break space inside « »",
         QRegularExpression(QStringLiteral("«(?![\u00a0\u202f]|$)|(?<![\u00a0\u202f]|^)»"))},
        {"three full stops instead of …", QRegularExpression(QStringLiteral("\\.\\.\\."))},
        {"ordinal written « 100e » instead of « 100ᵉ »",
         QRegularExpression(QStringLiteral("(?<![\\w.%])\\d+(?:e|ème|eme)(?=[\\s\u00a0,.]|$)"))},
        // Inside a sentence (« Aucune colonne vide : effacer une colonne »)
        // any verb is an instruction, unless it asks (« Remplacer le tableau ? »);
        // at its start only a gesture is.
        {"instruction in the infinitive",
         QRegularExpression(
             QStringLiteral("[.:!?]\\s+(?:effacer|vider|ouvrir|fermer|enregistrer|"
                            "arrêter|relancer|recommencer|remplacer|modifier|"
                            "changer|nommer|calculer|régler|réduire|augmenter|"
                            "diminuer|supprimer|ajouter|insérer|mesurer|noter|"
                            "lancer|refaire|revoir|réinstaller)\\s+\\S(?![^.:!]*\\?)"),
             QRegularExpression::CaseInsensitiveOption)},
        {"instruction in the infinitive",
         QRegularExpression(QStringLiteral("(?:^|[.:!?]\\s+|\\bpuis\\s+|\\bet\\s+)") + kGestures +
                                QStringLiteral("\\s+(?:sur|le|la|les|l'|l’|un|une|des|du|d'|d’|"
                                               "ce|cette|ces|en|votre|vos)\\b"),
                            QRegularExpression::CaseInsensitiveOption)},
    };
    return list;
}

// The texts of the program's first version, which teachers and their classes
// know from its screens and its worksheets: they stay word for word, faults
// included, and are the only exceptions to the rules above.
const QStringList& firstVersionTexts() {
    static const QStringList texts = {
        QStringLiteral("    Patience... Calculs en cours.     "),
        QStringLiteral("Patience: calculs en cours..."),
        QStringLiteral("Veuillez patienter quelques instants..."),
        QStringLiteral("Nombre de lignes..."),
        QStringLiteral("Modifier le nombre de lignes, obtenir une représentation graphique..."),
        QStringLiteral("Placer l'image ou le tableaudans le presse-papiers puis coller depuis "
                       "Word, Paint..."),
        QStringLiteral("Fermer ce simulateur ?"),
        QStringLiteral("Lieu :"),
        QStringLiteral("Masse du pendule :"),
        QStringLiteral("Hauteur du mât :"),
        QStringLiteral("Longueur du pendule, mesurée entre l'axe de rotation et le centre de la "
                       "sphère :"),
        QStringLiteral("Notions abordées :"),
        QStringLiteral("Niveau de difficulté :"),
        QStringLiteral("Angle entre la tige du pendule et la verticale : "),
        QStringLiteral("On peut étudier l'influence de différents paramètres sur la période du "
                       "pendule :"),
        QStringLiteral("Définir la valeur de l'angle, au degré près, avec le curseur puis cliquer "
                       "sur « Lâcher »."),
        QStringLiteral("Cliquer sur une cellule pour l'activer et saisir une valeur."),
        QStringLiteral("Cliquer sur la première cellule d'une colonne pour calculer, effacer, "
                       "nommer ou classer."),
        QStringLiteral("Choisir des grandeurs valides pour l'abscisse et l'ordonnée"),
        QStringLiteral("Utiliser la souris sur la figure pour écarter le pendule de sa position "
                       "d'équilibre"),
        QStringLiteral("Utiliser le curseur pour modifier la longueur du pendule"),
        QStringLiteral("Utiliser ce curseur pour modifier la longueur du pendule"),
        QStringLiteral("Saisir le texte à afficher pour la colonne "),
        QStringLiteral("Sélectionner un fichier"),
        QStringLiteral("Vérifier l'état du lecteur et le nom du fichier."),
        QStringLiteral("Fichier introuvable. Revoir l'installation du logiciel."),
        QStringLiteral("Erreur saisie: revoir les parenthèses"),
        QStringLiteral("Erreur saisie: incompréhension sur opérateurs: ^ * / + -"),
        QStringLiteral("Echelles:"),
        QStringLiteral("Attention: perte des données."),
        QStringLiteral("Attention: perte des modifications du texte."),
        QStringLiteral("Ce n'est pas le cas actuellement: sortie de l'application."),
        QStringLiteral("L'image est copiée: vous pouvez la retrouver depuis toute application "
                       "Windows (coller)"),
        QStringLiteral("Scientifique1: 3 chiffres significatifs"),
        QStringLiteral("Scientifique2: 4 chiffres significatifs"),
        QStringLiteral("Standard1: 2 chiffres après la virgule"),
        QStringLiteral("Standard2: 3 chiffres après la virgule"),
        QStringLiteral("Standard3: libre"),
        QStringLiteral("Patience: chargement du fichier"),
        QStringLiteral("Ce fichier existe déjà!"),
        QStringLiteral("Il faut donner un nom au fichier!"),
        QStringLiteral("Abandon des données?"),
        QStringLiteral("Ecraser l'ancien?"),
        QStringLiteral("Ecraser le fichier existant?"),
        QStringLiteral("Ecraser le fichier?"),
        QStringLiteral("Calculer: C"),
        QStringLiteral("Vérifier:"),
        QStringLiteral("Texte:"),
        QStringLiteral("Liste des exercices:"),
        QStringLiteral("Répertoire:"),
        QStringLiteral("Nom du fichier:"),
        QStringLiteral("Grandeurs:"),
        QStringLiteral("Options:"),
        QStringLiteral("Abscisse:"),
        QStringLiteral("Ordonnée:"),
        QStringLiteral("Imprimante:"),
        QStringLiteral("Nombre d'exemplaires:"),
        QStringLiteral("Première valeur:"),
        QStringLiteral("Dernière valeur:"),
        QStringLiteral("Incrément (raison):"),
    };
    return texts;
}

// Whether the fault at [start, end) of text lies inside one of the first
// version's texts.
bool excused(const QString& text, qsizetype start, qsizetype end) {
    for (const QString& known : firstVersionTexts())
        for (qsizetype at = text.indexOf(known); at >= 0; at = text.indexOf(known, at + 1))
            if (at <= start && end <= at + known.size())
                return true;
    return false;
}

// Every fault of one text, as "rule : …context…".
QStringList typographyFaults(const QString& text) {
    QStringList faults;
    if (!isProse(text))
        return faults;
    for (const Rule& rule : rules()) {
        for (auto it = rule.pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (excused(text, m.capturedStart(), m.capturedEnd()))
                continue;
            const QString context =
                text.mid(std::max<qsizetype>(0, m.capturedStart() - 25), 50).simplified();
            faults << QString::fromUtf8(rule.name) + QStringLiteral(" : ") + context;
        }
    }
    return faults;
}

TEST(ProgramTexts, ReadsTheLiteralsAsTheCompilerJoinsThem) {
    const QString source = QString::fromUtf8(
        "// \"a comment\"\n"
        "auto a = QStringLiteral(\"Période \" /* note */ \"\\u00a0: %1\");\n"
        "auto b = u\"deux\" u\"\\u202f?\"; char c = '\"';\n"
        "auto d = QRegularExpression(R\"(\\d+ : \"x\")\"); auto e = \"fin\";\n");
    const std::vector<Literal> literals = stringLiterals(source, QStringLiteral("f.cpp"));
    ASSERT_EQ(literals.size(), 3u);
    EXPECT_EQ(literals[0].text, QStringLiteral("Période \u00a0: %1"));
    EXPECT_EQ(literals[1].text, QStringLiteral("deux\u202f?"));
    EXPECT_EQ(literals[2].text, QStringLiteral("fin"));
    EXPECT_EQ(literals[2].where, QStringLiteral("f.cpp:4"));
}

TEST(ProgramTexts, CatchesEachFaultAndAcceptsItsCorrectForm) {
    struct Case {
        const char* name;
        const char* text;
        int faults;
    };
    const Case cases[] = {
        {"plain space before a colon", "Période : %1", 1},
        {"no space before a colon", "Période: %1", 1},
        {"no-break colon", "Période\u00a0: %1", 0},
        {"plain question mark", "Remplacer la colonne ?", 1},
        {"glued question mark", "Remplacer la colonne?", 1},
        {"narrow question mark", "Remplacer la colonne\u202f?", 0},
        {"guillemets", "le titre « T (s) »", 2},
        {"glued guillemets", "le titre «T (s)»", 2},
        {"no-break guillemets", "le titre «\u00a0T (s)\u00a0»", 0},
        {"three dots", "Exporter le tableau (CSV)...", 1},
        {"ellipsis", "Exporter le tableau (CSV)…", 0},
        {"ordinal", "au-delà de la 100e", 1},
        {"raised ordinal", "au-delà de la 100ᵉ", 0},
        {"printf exponent", "%.2e", 0},
        {"infinitive instruction", "Choisir des colonnes du tableau.", 1},
        {"infinitive after a colon", "Rien\u00a0: lâcher le pendule.", 1},
        {"imperative instruction", "Choisissez des colonnes du tableau.", 0},
        {"action named by a button", "Imprimer le graphe", 0},
        {"infinitive inside a sentence", "Aucune colonne vide\u00a0: effacer une colonne.", 1},
        {"question in the infinitive", "Déjà rempli. Remplacer tout le tableau\u00a0?", 0},
        {"one-word button", "Choisir", 0},
        {"one-word label before its field", "lâcher à", 0},
        {"formula", "C2 / 10 != 0", 0},
        {"style sheet", "QLabel { color: white; }", 0},
        {"guillemets put together in code", "«", 0},
        {"text of the first version kept as it was", "Echelles:", 0},
        {"fault beside a text of the first version", "Lieu :\nLieu :", 0},
        {"fault after a text of the first version", "Echelles: et encore : ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList faults = typographyFaults(QString::fromUtf8(c.text));
        EXPECT_EQ(faults.size(), c.faults) << faults.join(u'\n').toStdString();
    }
}

std::vector<Literal> programLiterals() {
    std::vector<Literal> all;
    QDirIterator it(QStringLiteral(TAVORIN_SOURCES),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString name = path.mid(path.lastIndexOf(QStringLiteral("src/")));
        for (Literal& literal : stringLiterals(QString::fromUtf8(file.readAll()), name))
            all.push_back(std::move(literal));
    }
    return all;
}

TEST(ProgramTexts, ProgramTextsFollowFrenchTypography) {
    const std::vector<Literal> literals = programLiterals();
    ASSERT_GT(literals.size(), 500u) << "the sources were not found in " TAVORIN_SOURCES;
    QStringList faults;
    for (const Literal& literal : literals)
        for (const QString& fault : typographyFaults(literal.text))
            faults << literal.where + QStringLiteral(" — ") + fault;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A text of the first version that the program no longer writes would excuse a
// fault nobody asked to keep.
TEST(ProgramTexts, EveryKeptTextIsStillWritten) {
    const std::vector<Literal> literals = programLiterals();
    for (const QString& known : firstVersionTexts()) {
        const bool found = std::any_of(literals.begin(), literals.end(),
                                       [&](const Literal& l) { return l.text.contains(known); });
        EXPECT_TRUE(found) << known.toStdString();
    }
}

}  // namespace
