// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SetupWriter.h"

#include <QSaveFile>
#include <algorithm>

#include "files/AtomicSave.h"
#include "files/RecordNumber.h"
#include "setup/LessonRecords.h"
#include "setup/SetupSerializer.h"
#include "table/ValueTable.h"

// Cells are stored row by row, five per row, with row 0 as the title row, so row 2 column 3 lands
// at index 2*5+3 = 13.
void SavedSetup::takeTable(const ValueTable& table) {
    rowCount = table.rowCount();
    // Without the clear, calling this on a SavedSetup that already holds cells would leave the old
    // cells before the new ones.
    cells.clear();
    cells.reserve(size_t(rowCount) * kColumnCount);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            cells.push_back(table.cellText(row, column));
        }
    }
    for (int column = 0; column < kColumnCount; ++column) {
        formulas[size_t(column)] = table.formula(column);
    }
    numberFormat = table.numberFormat();
    for (int column = 0; column < kColumnCount; ++column)
        columnFormats[size_t(column)] = table.columnFormat(column);
}

// Any non-empty lesson text, or the correction flag, makes setupBytes write the column formats and
// the lesson records.
bool SavedSetup::hasLesson() const {
    return !pupilNames.isEmpty() || !className.isEmpty() || !exercisePath.isEmpty() ||
           !aidsOff.isEmpty() || exerciseHasCorrection;
}

// When every column format is empty, the whole table uses numberFormat and a file may stop after
// that record.
bool SavedSetup::hasColumnFormats() const {
    return std::any_of(columnFormats.begin(), columnFormats.end(),
                       [](const QString& format) { return !format.isEmpty(); });
}

SavedSetup savedSetup(const PendulumSetup& setup, const ValueTable& table) {
    SavedSetup saved;
    // Copies only the SetupValues base into saved; the table part comes from takeTable.
    static_cast<SetupValues&>(saved) = setup.values();
    saved.takeTable(table);
    return saved;
}

namespace setup {

namespace {

QString quoted(const QString& text) {
    constexpr qsizetype kShown = 40;
    // A 50-character text is shown as its first 40 characters followed by "…".
    const QString shown = text.size() > kShown ? text.left(kShown) + QStringLiteral("…") : text;
    return QStringLiteral("\"") + shown + QStringLiteral("\"");
}

// A character as the user can find it: itself, and its code when it cannot be
// seen (a blank or a control character pasted from elsewhere).
QString characterName(char32_t code) {
    // fromUcs4 with a count of 1 also builds a character outside the BMP as a surrogate pair.
    const QString character = QString::fromUcs4(&code, 1);
    // The code is upper-case hex padded to at least four digits: a tab becomes "0009", and 0x1F600
    // keeps its five digits.
    const QString hex = QString::number(uint(code), 16).toUpper().rightJustified(4, u'0');
    if (QChar::isPrint(code) && !QChar::isSpace(code))
        return QStringLiteral("\"") + character + QStringLiteral("\"");
    return QStringLiteral("U+") + hex;
}

}  // namespace

QString titleDescription(int column) {
    // Columns are counted from 0 here but named from 1, so column 0 is "C1".
    return QStringLiteral("titre de la colonne C%1").arg(column + 1);
}

std::optional<QString> unstorableText(const QString& text, const QString& what) {
    const files::EncodedText encoded = files::encodeText(text);
    // The encoder alone decides whether a text can be stored; the rest of the function only words
    // the reason.
    if (!encoded.error)
        return std::nullopt;
    const QString named = QStringLiteral("Le texte ") + quoted(text) + QStringLiteral(" (") + what +
                          QStringLiteral(")");
    // When no single character is to blame, the sentence gives the length limit instead.
    if (const auto code = files::firstUnencodableCharacter(text)) {
        return named + QStringLiteral(" contient le caractère ") + characterName(*code) +
               QStringLiteral(", qu'un fichier de configuration ne peut pas contenir.");
    }
    return named + QStringLiteral(
                       " est trop long pour un fichier de configuration (%1 caractères au plus).")
                       .arg(files::kMaxTextBytes);
}

std::optional<QString> unstorableText(const SavedSetup& saved) {
    constexpr int kColumns = SavedSetup::kColumnCount;
    // Index i maps to row i/5 and column i%5, so i=7 is row 1 of C3. Row 0 is worded as a title,
    // and data rows keep their index as their number.
    for (std::size_t i = 0; i < saved.cells.size(); ++i) {
        const int row = int(i) / kColumns;
        const int column = int(i) % kColumns;
        const QString what =
            row == 0 ? titleDescription(column)
                     : QStringLiteral("cellule de la ligne %1 de C%2").arg(row).arg(column + 1);
        if (auto problem = unstorableText(saved.cells[i], what))
            return problem;
    }
    // The first failing text is returned and the texts after it are not checked.
    for (int column = 0; column < kColumns; ++column) {
        if (auto problem = unstorableText(saved.formulas[std::size_t(column)],
                                          QStringLiteral("formule de C%1").arg(column + 1)))
            return problem;
    }
    for (int column = 0; column < kColumns; ++column) {
        if (auto problem = unstorableText(saved.columnFormats[std::size_t(column)],
                                          QStringLiteral("format de C%1").arg(column + 1)))
            return problem;
    }
    // Returns nothing when every text passes.
    return unstorableText(saved.numberFormat, QStringLiteral("format d'écriture des données"));
}

}  // namespace setup

std::optional<QByteArray> setupBytes(const SavedSetup& saved) {
    QStringList texts{QStringLiteral("TAVORIN")};
    texts.append(setup::setupRecords(saved));
    // This is record 7; the cells follow from record 8 in the same order takeTable stored them.
    texts.append(files::numberText(saved.rowCount));
    for (const QString& cell : saved.cells)
        texts.append(cell);
    for (const QString& formula : saved.formulas)
        texts.append(formula);
    texts.append(saved.numberFormat);
    // The lesson's records come after the five formats, which are written
    // (empty) for them: an older reader takes the five records after the
    // table's format for the columns' formats.
    if (saved.hasColumnFormats() || saved.hasLesson()) {
        // Without column formats or a lesson, the file ends at the table's format, the way older
        // files did.
        for (const QString& format : saved.columnFormats)
            texts.append(format);
    }
    if (saved.hasLesson())
        texts.append(setup::lessonRecords(saved));

    files::RecordWriter writer;
    for (const QString& text : texts) {
        // A true result from append means the text cannot be stored in a record, so the whole save
        // is dropped; the bytes are built in memory, so no file has been touched yet.
        if (writer.append(text))
            return std::nullopt;
    }
    return writer.bytes();
}

bool writeSetupFile(const QString& path, const SavedSetup& saved) {
    const std::optional<QByteArray> bytes = setupBytes(saved);
    if (!bytes)
        return false;
    // QSaveFile writes elsewhere and replaces path only on commit, so a failed write leaves the
    // old file as it was.
    QSaveFile file(path);
    return commitAtomically(file, *bytes);
}
