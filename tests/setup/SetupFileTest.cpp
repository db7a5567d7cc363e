// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "SetupFixtures.h"
#include "files/AtomicSave.h"
#include "pendulum/PendulumSetup.h"
#include "pendulum/Planet.h"
#include "setup/SetupReader.h"
#include "setup/SetupWriter.h"
#include "table/ValueTable.h"

using setup::LoadOutcome;

namespace {

// A set-up whose table has just been reset. Its bytes are the 68-record reference file used
// throughout.
SavedSetup defaultSavedSetup() {
    ValueTable table;
    table.resetTable();
    SavedSetup c;
    c.takeTable(table);
    return c;
}

// Records count from 1 and are each files::kRecordSize bytes, so record 1 starts at byte 0. Past
// the end of the bytes, mid gives a short or empty result.
QByteArray recordAt(const QByteArray& bytes, int n) {
    return bytes.mid((n - 1) * files::kRecordSize, files::kRecordSize);
}

// A set-up and a table to read files into.
struct SetupAndTable : PendulumSetup {
    // The table sits beside the set-up, so one object can be handed to the loader as both of its
    // targets.
    SetupAndTable() : PendulumSetup(1) {}
    ValueTable table;
};

// Loads from a copy held in a read-only buffer, so the caller's bytes stay untouched and are read
// like a file from the start.
LoadOutcome load(const QByteArray& bytes, SetupAndTable& target) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return setup::loadSetupFrom(buffer, target, target.table);
}

// The header and settings of a file, then the default 11-row table.
QStringList settingsRecords(const char* mast, const char* place, const char* mass,
                            const char* length, const char* angle = " 0") {
    // Records 1 to 6 of a file: the header, mast, place, mass, length and release angle.
    return {"TAVORIN", mast, place, mass, length, angle};
}

// Record 7 is the row count " 11". Then come the 55 cells of 11 rows by 5 columns, row by row.
// Five empty formulas and an empty number format follow, so the list ends on record 68.
QStringList defaultTableRecords() {
    const SavedSetup c = defaultSavedSetup();
    QStringList texts{" 11"};
    for (const QString& cell : c.cells)
        texts << cell;
    return texts << ""
                 << ""
                 << ""
                 << ""
                 << ""
                 << "";
}

// A target that notes each change in the order it comes.
class LoggingTarget : public SetupAndTable {
  public:
    // Each override notes the call before passing it on, so a change the base then refuses still
    // shows in the log.
    std::vector<std::string> log;
    void changeMast(bool tall) override {
        log.push_back(tall ? "mast 4 m" : "mast 2 m");
        SetupAndTable::changeMast(tall);
    }
    bool changePlace(int index) override {
        log.push_back("place " + std::to_string(index));
        return SetupAndTable::changePlace(index);
    }
    bool changePlanetCode(int code) override {
        log.push_back("code " + std::to_string(code));
        return SetupAndTable::changePlanetCode(code);
    }
    bool changeMass(int position) override {
        log.push_back("mass " + std::to_string(position));
        return SetupAndTable::changeMass(position);
    }
    bool changeLength(int length) override {
        log.push_back("length " + std::to_string(length));
        return SetupAndTable::changeLength(length);
    }
    bool releaseAt(double angle) override {
        log.push_back("release");
        return SetupAndTable::releaseAt(angle);
    }
};

}  // namespace

// Each record is a two-byte length, low byte first, then the text, zero-padded to 128 bytes. For
// example, 7 precedes the seven letters of TAVORIN. Records 8 to 12 are the column titles C1 to
// C5. Record 13, the first empty cell, is all zeros, and so is the empty number format in record
// 68.
TEST(SetupWriter, DefaultStateByteForByte) {
    const std::optional<QByteArray> bytes = setupBytes(defaultSavedSetup());
    ASSERT_TRUE(bytes);
    // 68 = 6 settings records + 1 row count + 55 cells + 5 formulas + 1 number format.
    ASSERT_EQ(bytes->size(), 68 * 128);
    EXPECT_EQ(recordAt(*bytes, 1).left(9), QByteArray("\x07\x00TAVORIN", 9));
    EXPECT_EQ(recordAt(*bytes, 2).left(6), QByteArray("\x04\x00OPT1", 6));
    EXPECT_EQ(recordAt(*bytes, 3).left(4), QByteArray("\x02\x00 0", 4));
    EXPECT_EQ(recordAt(*bytes, 4).left(4), QByteArray("\x02\x00 2", 4));
    EXPECT_EQ(recordAt(*bytes, 5).left(6), QByteArray("\x04\x00 150", 6));
    EXPECT_EQ(recordAt(*bytes, 6).left(4), QByteArray("\x02\x00 0", 4));
    EXPECT_EQ(recordAt(*bytes, 7).left(5), QByteArray("\x03\x00 11", 5));
    EXPECT_EQ(recordAt(*bytes, 8).left(4), QByteArray("\x02\x00"
                                                      "C1",
                                                      4));
    EXPECT_EQ(recordAt(*bytes, 12).left(4), QByteArray("\x02\x00"
                                                       "C5",
                                                       4));
    EXPECT_EQ(recordAt(*bytes, 13).left(2), QByteArray("\x00\x00", 2));
    EXPECT_EQ(recordAt(*bytes, 68), QByteArray(128, '\0'));
}

// Values at the edges: 101 rows, a cell and a formula of 126 characters, accented text, and a
// negative angle that must come back exactly through its text form.
TEST(SetupWriter, AFullSetUpComesBackAsItWasSaved) {
    SavedSetup saved;
    saved.tallMast = true;
    saved.placeIndex = 2;
    saved.massPosition = 5;
    saved.lengthCm = 345;
    saved.releaseAngle = -0.4363323;
    ValueTable table;
    table.setRowCount(101);
    table.setCellText(0, 0, QStringLiteral("Période"));
    table.setCellText(0, 1, QStringLiteral("Longueur (m) à l'été"));
    table.setCellText(1, 0, QStringLiteral("1,25"));
    table.setCellText(100, 4, QString(126, u'9'));
    table.setFormula(1, QStringLiteral("2*PI*RAC(C1/9,8)"));
    table.setFormula(4, QString(126, u'C'));
    table.setNumberFormat(QStringLiteral("########0.00"));
    saved.takeTable(table);

    const std::optional<QByteArray> bytes = setupBytes(saved);
    ASSERT_TRUE(bytes);
    // 518 = 7 + 101 rows × 5 cells + 5 formulas + 1 number format.
    EXPECT_EQ(bytes->size(), 518 * 128);
    SetupAndTable target;
    ASSERT_EQ(load(*bytes, target), LoadOutcome::Applied);
    EXPECT_TRUE(target.tallMast());
    EXPECT_EQ(target.placeIndex(), 2);
    EXPECT_EQ(target.massPosition(), 5);
    EXPECT_EQ(target.lengthCm(), 345);
    EXPECT_EQ(target.pendulum().releaseAngle, -0.4363323);
    // Loading also releases the pendulum at the saved angle, so it is running afterwards.
    EXPECT_TRUE(target.running());
    // Taking the loaded table into a copy of the saved set-up puts it through the same conversion
    // as the save, so only the table parts are compared.
    SavedSetup read = saved;
    read.takeTable(target.table);
    EXPECT_EQ(read.cells, saved.cells);
    EXPECT_EQ(read.formulas, saved.formulas);
    EXPECT_EQ(read.numberFormat, saved.numberFormat);
}

// The columns' own formats ride after the table's format, where a reader that
// stops at the table's format never looks; a file without them, or cut among
// them, gives one format to the whole table.
TEST(SetupWriter, ColumnFormatsComeBackAndOlderFilesReadAsBefore) {
    ValueTable table;
    table.setNumberFormat(QStringLiteral("########0.000"));
    table.setColumnFormat(0, QStringLiteral("########0.00"));
    table.setColumnFormat(1, QStringLiteral("########0.00"));
    SavedSetup saved = defaultSavedSetup();
    saved.takeTable(table);
    const std::optional<QByteArray> withFormats = setupBytes(saved);
    SavedSetup plain = saved;
    plain.columnFormats = {};
    const std::optional<QByteArray> withoutFormats = setupBytes(plain);
    ASSERT_TRUE(withFormats && withoutFormats);
    ASSERT_EQ(withoutFormats->size(), 68 * 128);
    // The five column-format records take the file from 68 to 73 records.
    ASSERT_EQ(withFormats->size(), 73 * 128);
    // The first 68 records must be unchanged by the extra formats, since they are all an older
    // reader takes.
    EXPECT_EQ(withFormats->left(68 * 128), *withoutFormats) << "what older readers read";

    struct Case {
        const char* name;
        qsizetype bytes;
        const char* firstColumn;
    };
    // A cut 3 bytes into record 71 keeps only two of the five column formats. All of them are then
    // dropped, not the first two applied.
    const Case cases[] = {
        {"with the columns' formats", 73 * 128, "########0.00"},
        {"older file", 68 * 128, ""},
        {"cut among the columns' formats", 70 * 128 + 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetupAndTable target;
        // A column format left from an earlier file must be cleared when this file gives none, not
        // kept.
        target.table.setColumnFormat(0, QStringLiteral("0"));  // from a file opened before
        ASSERT_EQ(load(withFormats->left(c.bytes), target), LoadOutcome::Applied);
        EXPECT_EQ(target.table.columnFormat(0), QString::fromUtf8(c.firstColumn));
        // Column index 2 has no format of its own here, so it reports the table's format.
        EXPECT_EQ(target.table.numberFormat(2), QStringLiteral("########0.000"));
    }
}

// The pupils' names and the exercise ride after the columns' formats, which
// are then written even when empty: an older reader takes the five records
// after the table's format for them. Any name fits, whatever its characters
// or length; a file without the lesson's records, or cut among them, opens as
// before, without a lesson.
TEST(SetupWriter, TheLessonComesBackAndOlderFilesReadWithoutIt) {
    SavedSetup saved = defaultSavedSetup();
    saved.columnFormats[2] = QStringLiteral("########0.000");
    // Column formats but no lesson: the 73-record file an older program writes.
    const std::optional<QByteArray> older = setupBytes(saved);
    saved.pupilNames = QStringLiteral("Łukasz Nowak & Nguyễn Văn An = 100 %, ") +
                       QString(150, u'é');  // beyond one record, and beyond Windows-1252
    saved.className = QStringLiteral("1re G3");
    saved.exercisePath = QStringLiteral("/usr/share/tavorin/07-LONGUEUR.E10");
    saved.aidsOff = QStringLiteral("mesure-periode, ligne-g");
    saved.exerciseHasCorrection = true;
    const std::optional<QByteArray> withLesson = setupBytes(saved);
    ASSERT_TRUE(older && withLesson);
    ASSERT_EQ(older->size(), 73 * 128);
    // The lesson only appends records after record 73.
    EXPECT_EQ(withLesson->left(73 * 128), *older) << "what older readers read";

    SavedSetup noFormats = saved;
    noFormats.columnFormats = {};
    const std::optional<QByteArray> lessonOnly = setupBytes(noFormats);
    ASSERT_TRUE(lessonOnly);
    // With no column formats, their five records are still written, empty. Record 69, the first of
    // them, is all zeros.
    EXPECT_EQ(recordAt(*lessonOnly, 69), QByteArray(128, '\0'))
        << "the columns' formats are there, empty, before the lesson";

    const auto read = [](const QByteArray& bytes) {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        // Reads into a ReadSetup without applying anything, so each field can be compared with
        // what was saved.
        return setup::readSetupFrom(buffer, 11);
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        bool lesson;
    };
    const Case cases[] = {
        {"with the lesson", *withLesson, true},
        {"without the columns' formats", *lessonOnly, true},
        {"older file", *older, false},
        {"cut among the lesson's records", withLesson->left(withLesson->size() - 200), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const setup::ReadSetup back = read(c.bytes);
        ASSERT_EQ(back.outcome, LoadOutcome::Applied);
        EXPECT_EQ(back.saved.cells, saved.cells);
        EXPECT_EQ(back.saved.pupilNames, c.lesson ? saved.pupilNames : QString());
        EXPECT_EQ(back.saved.className, c.lesson ? saved.className : QString());
        EXPECT_EQ(back.saved.exercisePath, c.lesson ? saved.exercisePath : QString());
        EXPECT_EQ(back.saved.aidsOff, c.lesson ? saved.aidsOff : QString());
        EXPECT_EQ(back.saved.exerciseHasCorrection, c.lesson);
    }
    // The names run past one record and use characters outside Windows-1252, yet nothing is
    // reported as unstorable.
    EXPECT_FALSE(setup::unstorableText(saved)) << "names are stored in a form that fits";
}

TEST(SetupWriter, ATextTooLongOrNotStorableWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("essai.P07"));
    SavedSetup old = defaultSavedSetup();
    ASSERT_TRUE(writeSetupFile(path, old));
    const QByteArray before = fileBytes(path);

    // 127 characters is one more than the 126 a record can hold, and ω is a character the file
    // cannot hold.
    for (const QString& text : {QString(127, u'x'), QStringLiteral("ω")}) {
        SavedSetup c = defaultSavedSetup();
        // 300 % 55 = 25 for the default 55 cells: the first cell of row index 5.
        c.cells[300 % c.cells.size()] = text;
        // The text is refused when the bytes are built, before any file is touched.
        EXPECT_FALSE(setupBytes(c));
        EXPECT_FALSE(writeSetupFile(path, c));
        EXPECT_EQ(fileBytes(path), before);
        c = defaultSavedSetup();
        c.numberFormat = text;
        EXPECT_FALSE(writeSetupFile(path, c));
        EXPECT_EQ(fileBytes(path), before);
    }
    // The refused saves leave no temporary file beside the original.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"essai.P07"});
}

// A cell index counts row by row, row 0 being the titles. For example, 12 = row 2, column index 2,
// named "ligne 2 de C3", and 4 is the title of C5. The message quotes the whole text, or its first
// 40 characters and an ellipsis when it is too long. A character without a visible form is named
// by its code point.
TEST(SetupWriter, NamesTheTextAndTheCharacterTheFileCannotHold) {
    struct Case {
        const char* name;
        int cell;  // index in the cells, row by row; -1: the first formula
        QString text;
        const char* expected;  // nullptr: the set-up can be saved
    } cases[] = {
        {"accented title", 1, QStringLiteral("Période (s)"), nullptr},
        {"euro and ligature", 7, QStringLiteral("œ€"), nullptr},
        {"greek title", 0, QStringLiteral("θ (°)"),
         "Le texte \"θ (°)\" (titre de la colonne C1) contient le caractère \"θ\", qu'un "
         "fichier de configuration ne peut pas contenir."},
        {"script small l", 4, QStringLiteral("ℓ (m)"),
         "Le texte \"ℓ (m)\" (titre de la colonne C5) contient le caractère \"ℓ\", qu'un "
         "fichier de configuration ne peut pas contenir."},
        {"pasted cell outside the first plane", 12, QStringLiteral("1𝟐"),
         "Le texte \"1𝟐\" (cellule de la ligne 2 de C3) contient le caractère \"𝟐\", qu'un "
         "fichier de configuration ne peut pas contenir."},
        {"invisible character", -1, QStringLiteral("C1\u200B*2"),
         "Le texte \"C1\u200B*2\" (formule de C1) contient le caractère U+200B, qu'un fichier "
         "de configuration ne peut pas contenir."},
        {"long formula", -1, QString(127, u'x'),
         "Le texte \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…\" (formule de C1) est trop long "
         "pour un fichier de configuration (126 caractères au plus)."},
    };
    for (const Case& c : cases) {
        SavedSetup saved = defaultSavedSetup();
        (c.cell < 0 ? saved.formulas[0] : saved.cells[std::size_t(c.cell)]) = c.text;
        const std::optional<QString> problem = setup::unstorableText(saved);
        if (c.expected)
            EXPECT_EQ(problem, QString::fromUtf8(c.expected)) << c.name;
        else
            EXPECT_EQ(problem, std::nullopt) << c.name;
        // Building the bytes must fail exactly when a problem is named.
        EXPECT_EQ(setupBytes(saved).has_value(), !c.expected) << c.name;
    }
}

// Replacing a 518-record file with a 68-record one must leave 68 records. Loading into a 50-row
// table then gives 11 rows, so no leftover record of the longer file is read as data.
TEST(SetupWriter, OverwritingALongerFileLeavesOnlyTheNewRecords) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("essai.P07"));
    ValueTable big;
    big.setRowCount(101);
    SavedSetup c;
    c.takeTable(big);
    ASSERT_TRUE(writeSetupFile(path, c));
    ASSERT_EQ(fileBytes(path).size(), 518 * 128);

    ASSERT_TRUE(writeSetupFile(path, defaultSavedSetup()));
    EXPECT_EQ(fileBytes(path).size(), 68 * 128);
    SetupAndTable target;
    target.table.setRowCount(50);
    ASSERT_EQ(setup::loadSetupFile(path, target, target.table), LoadOutcome::Applied);
    EXPECT_EQ(target.table.rowCount(), 11);
}

// A save file whose bytes never all reach the disk, as on a full disk.
class FailingSaveFile : public QSaveFile {
  public:
    using QSaveFile::QSaveFile;
    // Bytes still let through. A request is cut to what remains, and once nothing remains each
    // write reports -1, as on a full disk.
    qint64 accepted = 0;

  protected:
    qint64 writeData(const char*, qint64 length) override {
        const qint64 taken = std::min(length, accepted);
        accepted -= taken;
        return taken > 0 ? taken : -1;
    }
};

TEST(SetupWriter, AWriteThatFailsLeavesTheOldFileByteForByte) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("essai.P07"));
    ASSERT_TRUE(putFile(path, "the pupil's earlier set-up"));
    const QByteArray bytes = *setupBytes(defaultSavedSetup());

    // Failure at the first byte, partway through, and on the very last byte must each leave the
    // old content.
    for (qint64 accepted : {qint64(0), qint64(100), qint64(bytes.size() - 1)}) {
        FailingSaveFile file(path);
        file.accepted = accepted;
        EXPECT_FALSE(commitAtomically(file, bytes)) << accepted;
        EXPECT_EQ(fileBytes(path), QByteArray("the pupil's earlier set-up"));
    }
    // The failed commits leave no temporary file beside the original.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"essai.P07"});

    // The same bytes through an ordinary QSaveFile do replace the file, so the failures above come
    // from the refused writes.
    QSaveFile file(path);
    EXPECT_TRUE(commitAtomically(file, bytes));
    EXPECT_EQ(fileBytes(path), bytes);
}

// A path whose parent is a regular file, and a path into a missing folder, must both fail. The
// regular file must stay as it was.
TEST(SetupWriter, APlaceThatCannotHoldTheFileFails) {
    // Checks that hold for every user, root included.
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(QStringLiteral("texte.txt"));
    ASSERT_TRUE(putFile(notAFolder, "old"));
    EXPECT_FALSE(writeSetupFile(notAFolder + QStringLiteral("/essai.P07"), defaultSavedSetup()));
    EXPECT_FALSE(
        writeSetupFile(dir.filePath(QStringLiteral("absent/essai.P07")), defaultSavedSetup()));
    EXPECT_EQ(fileBytes(notAFolder), QByteArray("old"));
}

TEST(SetupWriter, AFolderClosedToNewFilesStillTakesItsWritableFiles) {
    QTemporaryDir dir;
    const QString writable = dir.filePath(QStringLiteral("essai.P07"));
    const QString readOnly = dir.filePath(QStringLiteral("corrige.P07"));
    ASSERT_TRUE(putFile(writable, "old"));
    ASSERT_TRUE(putFile(readOnly, "teacher's"));
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    // The folder can be listed and entered but not written to, so no new file can be created in
    // it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // A user who can still create a file here, such as root, would void the checks. Permissions
    // are restored before skipping so the temporary folder can be removed.
    if (QFile probe(dir.filePath(QStringLiteral("probe"))); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    // An existing writable file is still replaced even though its folder accepts no new files.
    EXPECT_TRUE(writeSetupFile(writable, defaultSavedSetup()));
    EXPECT_FALSE(writeSetupFile(readOnly, defaultSavedSetup()));
    EXPECT_FALSE(writeSetupFile(dir.filePath(QStringLiteral("nouveau.P07")), defaultSavedSetup()));
    // Write permission is restored before the checks, so the temporary folder can be deleted even
    // if a check fails.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(fileBytes(writable), *setupBytes(defaultSavedSetup()));
    EXPECT_EQ(fileBytes(readOnly), QByteArray("teacher's"));
    // Only the two original files remain: no new file and no temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(SetupReader, AppliesTheValuesInFileOrder) {
    LoggingTarget target;
    // The target starts on the tall mast at 350 cm so that the file's values show as changes. The
    // log is then cleared, so only the load's calls are compared.
    target.changeMast(true);
    target.changeLength(350);
    target.log.clear();
    const QByteArray file =
        recordBytes(settingsRecords("OPT1", " 1", " 3", " 150", " .5") + defaultTableRecords());
    ASSERT_EQ(load(file, target), LoadOutcome::Applied);
    // The calls follow the order of the records in the file: mast, place, mass, length, then the
    // release.
    EXPECT_EQ(target.log,
              (std::vector<std::string>{"mast 2 m", "place 1", "mass 3", "length 150", "release"}));
    EXPECT_FALSE(target.tallMast());
    EXPECT_EQ(target.lengthCm(), 150);
    // The release angle record " .5" puts the pendulum at 0.5 and sets it running.
    EXPECT_EQ(target.pendulum().angle, 0.5);
    EXPECT_TRUE(target.running());
}

// A set-up is read whole before anything is applied: a bad file, wherever it
// fails, changes nothing.
TEST(SetupReader, BadFilesGetTheirOutcomeAndChangeNothing) {
    struct Case {
        const char* name;
        QByteArray bytes;
        LoadOutcome outcome;
        // The record counts are checked only for the Incomplete outcome.
        int recordsFound = 0;  // for an incomplete file
        int recordsExpected = 0;
    };
    const QStringList table = defaultTableRecords();
    const auto whole = [&table](const char* mast, const char* place, const char* mass,
                                const char* length, const char* angle = " 0") {
        return recordBytes(settingsRecords(mast, place, mass, length, angle) + table);
    };
    const QByteArray good = whole("OPT1", " 0", " 2", " 150");
    ASSERT_EQ(good.size(), 68 * files::kRecordSize);
    // The first n whole records of the good 68-record file.
    const auto firstRecords = [&good](int n) { return good.left(n * files::kRecordSize); };
    // A header that is not exactly TAVORIN, or a file too short to hold one, is another
    // application's file. A right header with too few records is Incomplete. The expected count
    // stays 0 until the row count has been read and is 68 after it, and a partial record is not
    // counted. An out-of-range value, a length field of 127 or a 5000-row count is a read error.
    const Case cases[] = {
        {"empty file", {}, LoadOutcome::NotThisApplication},
        {"header in lower case", recordBytes(QStringList{"tavorin", "OPT1"}),
         LoadOutcome::NotThisApplication},
        {"text file", QByteArray("Bonjour,\r\nceci est un texte.\r\n"),
         LoadOutcome::NotThisApplication},
        {"one byte", QByteArray(1, '\x07'), LoadOutcome::NotThisApplication},
        {"header only", recordBytes({"TAVORIN"}), LoadOutcome::Incomplete, 1, 0},
        {"settings without the table", firstRecords(7), LoadOutcome::Incomplete, 7, 68},
        {"cut on a record boundary in the cells", firstRecords(40), LoadOutcome::Incomplete, 40,
         68},
        {"cut inside a cell", firstRecords(40) + QByteArray("\x05\x00\x61\x62", 4),
         LoadOutcome::Incomplete, 40, 68},
        {"cut inside a length field", firstRecords(40) + QByteArray(1, '\x05'),
         LoadOutcome::Incomplete, 40, 68},
        {"without its number format", firstRecords(67), LoadOutcome::Incomplete, 67, 68},
        {"planet 7", whole("OPT1", " 7", " 2", " 150"), LoadOutcome::ReadError},
        {"planet beyond an int", whole("OPT1", " 1E+300", " 2", " 150"), LoadOutcome::ReadError},
        {"mass 0", whole("OPT1", " 0", " 0", " 150"), LoadOutcome::ReadError},
        {"350 cm on the short mast", whole("OPT1", " 2", " 5", " 350"), LoadOutcome::ReadError},
        {"angle beyond a double", whole("OPT1", " 0", " 2", " 150", "1E999"),
         LoadOutcome::ReadError},
        {"length field 127 in the table",
         firstRecords(17) + QByteArray("\x7F\x00", 2) + QByteArray(126, 'x'),
         LoadOutcome::ReadError},
        {"5000 rows", recordBytes(settingsRecords("OPT1", " 0", " 2", " 150") << " 5000"),
         LoadOutcome::ReadError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray copy = c.bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        // Reading alone must already give the outcome and, when incomplete, the record counts.
        const setup::ReadSetup read = setup::readSetupFrom(buffer, 11);
        EXPECT_EQ(read.outcome, c.outcome);
        if (c.outcome == LoadOutcome::Incomplete) {
            EXPECT_EQ(read.recordsFound, c.recordsFound);
            EXPECT_EQ(read.recordsExpected, c.recordsExpected);
        }

        LoggingTarget target;
        // The target holds values that any of these files would change, so an untouched log, mast,
        // length, row count, cell and formula show nothing was applied.
        target.changeMast(true);
        target.changeLength(300);
        target.table.setCellText(1, 1, QStringLiteral("7"));
        target.table.setFormula(0, QStringLiteral("C2*2"));
        target.log.clear();
        EXPECT_EQ(load(c.bytes, target), c.outcome);
        EXPECT_TRUE(target.log.empty());
        EXPECT_TRUE(target.tallMast());
        EXPECT_EQ(target.lengthCm(), 300);
        EXPECT_EQ(target.table.rowCount(), 11);
        EXPECT_EQ(target.table.cellText(1, 1), QStringLiteral("7"));
        EXPECT_EQ(target.table.formula(0), QStringLiteral("C2*2"));
    }
    // The last record needs only its length field and its text.
    SetupAndTable target;
    // A final record made of just a zero length field is enough; it need not be padded to 128
    // bytes.
    EXPECT_EQ(load(firstRecords(67) + QByteArray(2, '\0'), target), LoadOutcome::Applied);
}

TEST(SetupReader, TheIncompleteFileMessageSaysWhatIsThere) {
    EXPECT_EQ(setup::incompleteFileText(40, 68),
              QStringLiteral("Ce fichier de configuration est incomplet\u00A0: il ne contient que "
                             "40 des 68 enregistrements attendus (il a peut-être été coupé "
                             "pendant une copie). Rien n'a été modifié."));
    // An expected count of 0 means the file stopped before its row count record.
    EXPECT_TRUE(setup::incompleteFileText(3, 0).contains(
        QStringLiteral("il s'arrête après 3 enregistrements, avant même la taille du tableau")));
}

// Only an exact "OPT1" gives the short mast; an empty, lower-case or space-padded value gives the
// tall one. A row count below 2 leaves the table at its current 30 rows, while 2 and 101 are taken
// as they are.
TEST(SetupReader, MastAndRowCountRecordsAsTheyAreMeant) {
    struct Case {
        const char* mast;
        const char* rows;
        bool tall;
        int rowCount;
    } cases[] = {
        {"OPT1", " 11", false, 11},   {"OPT2", " 11", true, 11},  {"", " 11", true, 11},
        {"opt1", " 11", true, 11},    {"OPT1 ", " 11", true, 11}, {"OPT1", " 1", false, 30},
        {"OPT1", " 0", false, 30},    {"OPT1", "-3", false, 30},  {"OPT1", " 2", false, 2},
        {"OPT1", " 101", false, 101},
    };
    for (const Case& c : cases) {
        // The cells are laid out for the row count the table ends with.
        QStringList texts = settingsRecords(c.mast, " 0", " 2", " 150") << c.rows;
        // Each cell holds its own index, so the last cell's text confirms where the layout ended.
        for (int i = 0; i < c.rowCount * 5; ++i)
            texts << QString::number(i);
        texts << "F1"
              << ""
              << ""
              << ""
              << "F5"
              << "0.00";
        SetupAndTable target;
        target.table.setRowCount(30);
        ASSERT_EQ(load(recordBytes(texts), target), LoadOutcome::Applied) << c.mast << c.rows;
        EXPECT_EQ(target.tallMast(), c.tall) << c.mast;
        EXPECT_EQ(target.table.rowCount(), c.rowCount) << c.rows;
        // The last cell is index rowCount × 5 − 1, so 11 rows end on "54".
        EXPECT_EQ(target.table.cellText(c.rowCount - 1, 4), QString::number(c.rowCount * 5 - 1));
        EXPECT_EQ(target.table.formula(4), QStringLiteral("F5"));
        EXPECT_EQ(target.table.numberFormat(), QStringLiteral("0.00"));
    }
}

// Planète X is kept by its code in the place record: the file never holds its
// g, and the set-up reopens on the same planet.
TEST(SetupWriter, PlanetXIsSavedByItsCodeAndReopensOnIt) {
    SavedSetup saved = defaultSavedSetup();
    saved.placeIndex = kPlanetXIndex;
    saved.planetCode = 427;
    const std::optional<QByteArray> bytes = setupBytes(saved);
    ASSERT_TRUE(bytes);
    // The place record " 3.0427" is place 3 followed by the code as four decimals: 7 characters.
    EXPECT_EQ(recordAt(*bytes, 3).left(9), QByteArray("\x07\x00 3.0427", 9));
    // The planet's g must appear in the file in neither its dotted nor its comma form.
    const QString g = QString::number(planetXGravityMilli(427) / 1000.0);
    EXPECT_FALSE(bytes->contains(g.toLatin1())) << g.toStdString();
    EXPECT_FALSE(bytes->contains(QString(g).replace(u'.', u',').toLatin1()));

    LoggingTarget target;
    // The log is cleared so only the load's calls are compared.
    target.log.clear();
    ASSERT_EQ(load(*bytes, target), LoadOutcome::Applied);
    EXPECT_EQ(target.placeIndex(), kPlanetXIndex);
    EXPECT_EQ(target.planetCode(), 427);
    EXPECT_EQ(target.pendulum().gravity, planetXGravity(427));
    // The code is in place before the place takes its g.
    EXPECT_EQ(target.log, (std::vector<std::string>{"mast 2 m", "code 427", "place 3", "mass 2",
                                                    "length 150", "release"}));
}

// The place record of older files reads as it always did; Planète X's form of
// it ("3." and its code) rounds, in an older program, to a place it refuses.
TEST(SetupReader, PlaceRecordReadsOlderValuesAsBefore) {
    // Places 0 to 2 round half to even, and a value rounding to 3 is refused. " 3" with up to four
    // decimals is Planète X with those digits as its code, and " 3" alone gives code 0. A fifth
    // decimal, place 4 and negative values are refused.
    struct Case {
        const char* name;
        const char* record;
        LoadOutcome outcome;
        int place = 0;
        int code = 0;
    } cases[] = {
        {"Terre", " 0", LoadOutcome::Applied, 0},
        {"Lune", " 1", LoadOutcome::Applied, 1},
        {"Mars", " 2", LoadOutcome::Applied, 2},
        {"rounded down", " 1.4", LoadOutcome::Applied, 1},
        {"half to even", " 2.5", LoadOutcome::Applied, 2},
        {"half to even below", " .5", LoadOutcome::Applied, 0},
        {"rounded up to 3, refused as before", " 2.6", LoadOutcome::ReadError},
        {"Planète X 0427", " 3.0427", LoadOutcome::Applied, kPlanetXIndex, 427},
        {"Planète X 9999", " 3.9999", LoadOutcome::Applied, kPlanetXIndex, 9999},
        {"Planète X 0000", " 3", LoadOutcome::Applied, kPlanetXIndex, 0},
        {"code beyond four digits", " 3.99996", LoadOutcome::ReadError},
        {"place 4", " 4", LoadOutcome::ReadError},
        {"negative", "-1", LoadOutcome::ReadError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetupAndTable target;
        // The target starts on place 1, so a refused file can be seen to keep it.
        target.changePlace(1);
        const QByteArray file =
            recordBytes(settingsRecords("OPT1", c.record, " 2", " 150") + defaultTableRecords());
        ASSERT_EQ(load(file, target), c.outcome);
        if (c.outcome != LoadOutcome::Applied) {
            EXPECT_EQ(target.placeIndex(), 1);
            continue;
        }
        EXPECT_EQ(target.placeIndex(), c.place);
        // Each accepted place must bring its own g, the Planète X one taken from its code.
        EXPECT_EQ(target.pendulum().gravity, placeGravity(c.place, c.code));
        if (c.place == kPlanetXIndex) {
            EXPECT_EQ(target.planetCode(), c.code);
        }
    }
}

// A file that does not exist gives Missing, distinct from a read error.
TEST(SetupReader, AMissingFileIsToldApart) {
    SetupAndTable target;
    EXPECT_EQ(setup::loadSetupFile(QStringLiteral("/nonexistent/essai.P07"), target, target.table),
              LoadOutcome::Missing);
}
