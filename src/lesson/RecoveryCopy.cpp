// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/RecoveryCopy.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextDocument>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "lesson/Lesson.h"
#include "pendulum/Planet.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"
#include "setup/SetupReader.h"
#include "setup/SetupSerializer.h"
#include "setup/SetupWriter.h"

namespace lesson {

namespace {

const QByteArray kMagic = QByteArrayLiteral("TAVORIN-RECUPERATION");
// 2 added the pupils' names, 3 the aids the open exercise turns off, 4 the
// columns' own number formats and Planète X's code, 5 whether the pendulum was
// swinging and the pupil's set-up put aside while a correction shows its own;
// an older copy (left by a previous program) is still restored,
// without them.
constexpr quint32 kVersion = 5;
constexpr quint32 kVersionWithoutNames = 1;
constexpr auto kStreamVersion = QDataStream::Qt_6_4;
constexpr int kColumns = SavedSetup::kColumnCount;

QString lockPath(const QString& copy) {
    return copy.chopped(int(std::char_traits<char16_t>::length(RecoveryCopy::kExtension))) +
           QStringLiteral(".lock");
}

// Everything a copy holds, read whole before anything is applied.
struct Work {
    QDateTime writtenAt;
    SavedSetup setupAndTable;
    std::array<FormulaOptions, kColumns> formulaOptions{};
    QString exercisePath;
    QString exerciseDirectory;
    bool exerciseHasCorrection = false;
    bool textModified = false;
    QString setupFile;
    QByteArray text;  // RTF; empty when the text is nobody's work
    PupilNames pupils;
    ExerciseAids aids;
    // Copies before version 5 gave the pendulum back swinging, as a set-up file does.
    bool swinging = true;
    std::optional<SetupValues> setupBeforeCorrection;
};

void write(QDataStream& out, const Work& w) {
    const SavedSetup& setupAndTable = w.setupAndTable;
    out << w.writtenAt;
    // Planète X's code came later: it follows the columns' formats.
    setup::writeSetup(out, setupAndTable, setup::PlanetCodePlace::Apart);
    out << qint32(setupAndTable.rowCount)
        << QStringList(setupAndTable.cells.begin(), setupAndTable.cells.end());
    for (int column = 0; column < kColumns; ++column)
        out << setupAndTable.formulas[size_t(column)] << w.formulaOptions[size_t(column)].radians
            << w.formulaOptions[size_t(column)].scientific;
    out << setupAndTable.numberFormat << w.exercisePath << w.exerciseDirectory
        << w.exerciseHasCorrection << w.textModified << w.setupFile << w.text << w.pupils.names
        << w.pupils.className << w.aids.periodMeter << w.aids.series << w.aids.gravityLine
        << w.aids.statistics;
    for (const QString& format : setupAndTable.columnFormats)
        out << format;
    out << qint32(setupAndTable.planetCode) << w.swinging << w.setupBeforeCorrection.has_value();
    if (w.setupBeforeCorrection)
        setup::writeSetup(out, *w.setupBeforeCorrection, setup::PlanetCodePlace::BesideThePlace);
}

// The work of a payload, when every value is one the lesson takes.
std::optional<Work> read(const QByteArray& payload, quint32 version) {
    QDataStream in(payload);
    in.setVersion(kStreamVersion);
    Work w;
    SavedSetup& setupAndTable = w.setupAndTable;
    qint32 rows = 0, planetCode = 0;
    QStringList cells;
    in >> w.writtenAt;
    setup::readSetup(in, setupAndTable, setup::PlanetCodePlace::Apart);
    in >> rows >> cells;
    for (int column = 0; column < kColumns; ++column)
        in >> setupAndTable.formulas[size_t(column)] >> w.formulaOptions[size_t(column)].radians >>
            w.formulaOptions[size_t(column)].scientific;
    in >> setupAndTable.numberFormat >> w.exercisePath >> w.exerciseDirectory >>
        w.exerciseHasCorrection >> w.textModified >> w.setupFile >> w.text;
    if (version >= 2)
        in >> w.pupils.names >> w.pupils.className;
    if (version >= 3)
        in >> w.aids.periodMeter >> w.aids.series >> w.aids.gravityLine >> w.aids.statistics;
    if (version >= 4) {
        for (QString& format : setupAndTable.columnFormats)
            in >> format;
        in >> planetCode;
    }
    if (version >= 5) {
        bool setAside = false;
        in >> w.swinging >> setAside;
        if (setAside)
            setup::readSetup(in, w.setupBeforeCorrection.emplace(),
                             setup::PlanetCodePlace::BesideThePlace);
    }
    // Planète X came with the code: an older copy names only the first three places.
    const int lastPlace = version >= 4 ? kPlanetXIndex : kPlanetXIndex - 1;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    setupAndTable.planetCode = planetCode;
    const bool valid = setupAndTable.placeIndex <= lastPlace &&
                       setup::isStoredSetup(setupAndTable) && rows >= 2 && rows <= 101 &&
                       cells.size() == qsizetype(rows) * kColumns && w.writtenAt.isValid();
    if (!valid || (w.setupBeforeCorrection && !setup::isStoredSetup(*w.setupBeforeCorrection)))
        return std::nullopt;
    setupAndTable.rowCount = rows;
    setupAndTable.cells.assign(cells.begin(), cells.end());
    return w;
}

struct Payload {
    QByteArray bytes;
    quint32 version = 0;
};

// The payload of a copy, when its header and its check hold.
std::optional<Payload> payloadOf(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    QByteArray magic, payload, check;
    quint32 version = 0;
    in >> magic >> version >> payload >> check;
    if (in.status() != QDataStream::Ok || magic != kMagic || version < kVersionWithoutNames ||
        version > kVersion ||
        check != QCryptographicHash::hash(payload, QCryptographicHash::Sha256))
        return std::nullopt;
    return Payload{payload, version};
}

std::optional<Work> readCopyBytes(const QByteArray& bytes) {
    const std::optional<Payload> payload = payloadOf(bytes);
    if (!payload)
        return std::nullopt;
    std::optional<Work> work = read(payload->bytes, payload->version);
    if (work && !work->text.isEmpty()) {
        QTextDocument check;
        if (!readRtf(work->text, check))
            return std::nullopt;
    }
    return work;
}

std::optional<Work> readCopy(const QString& copy) {
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readCopyBytes(file.readAll());
}

}  // namespace

std::optional<QDateTime> recoveryCopyTime(const QByteArray& bytes) {
    const std::optional<Work> work = readCopyBytes(bytes);
    if (!work)
        return std::nullopt;
    return work->writtenAt;
}

RecoveryCopy::RecoveryCopy(Lesson& lesson, QString folder, QObject* parent)
    : QObject(parent), lesson_(lesson), folder_(std::move(folder)) {
    QDir().mkpath(folder_);
    // A name of its own for each run: two programs at once never share a copy.
    name_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    removeAbandonedLocks();
    lock_ = std::make_unique<QLockFile>(lockPath(path()));
    lock_->setStaleLockTime(0);
    lock_->tryLock(0);

    delay_.setSingleShot(true);
    delay_.setInterval(kDelayMs);
    connect(&delay_, &QTimer::timeout, this, &RecoveryCopy::writeNow);
    connect(&lesson_, &Lesson::tableChanged, this, &RecoveryCopy::schedule);
    connect(&lesson_, &Lesson::exerciseChanged, this, &RecoveryCopy::schedule);
    connect(&lesson_, &Lesson::pupilsChanged, this, &RecoveryCopy::schedule);
    connect(&lesson_.text(), &QTextDocument::contentsChanged, this, &RecoveryCopy::schedule);
    connect(&lesson_, &Lesson::setupChanged, this, [this] {
        setupChanged_ = true;
        schedule();
    });
    connect(&lesson_, &Lesson::workSaved, this, [this] {
        setupChanged_ = false;
        schedule();
    });
}

RecoveryCopy::~RecoveryCopy() {
    QFile::remove(path());
    lock_->unlock();
}

void RecoveryCopy::removeAbandonedLocks() const {
    const QFileInfoList locks =
        QDir(folder_).entryInfoList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& lock : locks) {
        const QString copy = lock.absoluteFilePath().chopped(int(std::strlen(".lock"))) +
                             QString::fromUtf16(kExtension);
        // A copy keeps its lock until the pupil says what becomes of it.
        if (QFileInfo::exists(copy))
            continue;
        // A lock that can be taken is nobody's: unlocking it removes the file.
        QLockFile owner(lock.absoluteFilePath());
        owner.setStaleLockTime(0);
        if (owner.tryLock(0))
            owner.unlock();
    }
}

QString RecoveryCopy::path() const {
    return QDir(folder_).filePath(name_ + QString::fromUtf16(kExtension));
}

void RecoveryCopy::schedule() {
    delay_.start();
}

bool RecoveryCopy::holdsUnsavedWork() const {
    return setupChanged_ || lesson_.table().hasUnsavedValues() || lesson_.textModified() ||
           !lesson_.exercisePath().isEmpty();
}

QByteArray RecoveryCopy::contents() const {
    Work w;
    w.writtenAt = QDateTime::currentDateTime();
    w.setupAndTable = savedSetup(lesson_.setup(), lesson_.table());
    for (int column = 0; column < kColumns; ++column)
        w.formulaOptions[size_t(column)] = lesson_.table().formulaOptions(column);
    const ExerciseState& exercise = lesson_.exercise();
    w.exercisePath = exercise.path;
    w.exerciseDirectory = exercise.exerciseDirectory;
    w.exerciseHasCorrection = exercise.exerciseHasCorrection;
    w.textModified = exercise.textModified;
    w.setupFile = lesson_.setupFile();
    w.pupils = lesson_.pupils();
    w.aids = exercise.aids;
    w.swinging = lesson_.setup().pendulum().running;
    w.setupBeforeCorrection = exercise.setupBeforeCorrection;
    // The presentation shown when no exercise is open is nobody's work.
    if (!exercise.path.isEmpty())
        w.text = writeRtf(lesson_.text());
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        write(out, w);
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << kVersion << payload
        << QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
    return bytes;
}

bool RecoveryCopy::writeNow() {
    delay_.stop();
    if (!holdsUnsavedWork()) {
        QFile::remove(path());
        return true;
    }
    // Written whole beside the old copy, then put in its place: a power cut
    // while writing leaves the previous copy.
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(contents());
    return file.commit();
}

std::vector<QString> RecoveryCopy::abandonedCopies() const {
    std::vector<std::pair<QDateTime, QString>> found;
    const QFileInfoList files = QDir(folder_).entryInfoList(
        {QStringLiteral("*") + QString::fromUtf16(kExtension)}, QDir::Files);
    for (const QFileInfo& file : files) {
        const QString copy = file.absoluteFilePath();
        if (copy == QFileInfo(path()).absoluteFilePath())
            continue;
        // A lock that can be taken belongs to a program that is no longer running.
        QLockFile owner(lockPath(copy));
        if (!owner.tryLock(0))
            continue;
        owner.unlock();
        found.emplace_back(file.lastModified(), copy);
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<QString> copies;
    for (auto& [when, copy] : found)
        copies.push_back(std::move(copy));
    return copies;
}

std::optional<QDateTime> RecoveryCopy::writtenAt(const QString& copy) {
    const std::optional<Work> work = readCopy(copy);
    if (!work)
        return std::nullopt;
    return work->writtenAt;
}

RecoveryCopy::Restore RecoveryCopy::restore(const QString& copy) {
    const std::optional<Work> work = readCopy(copy);
    if (!work) {
        QFile::remove(setAsidePath(copy));
        QFile::rename(copy, setAsidePath(copy));
        QFile::remove(lockPath(copy));
        return Restore::Damaged;
    }
    setup::putSavedSetup(work->setupAndTable, lesson_.setup(), lesson_.table());
    // The set-up is put back as a file's is, released at its angle; a
    // pendulum that was at rest stays at rest.
    if (!work->swinging)
        lesson_.setup().stop();
    for (int column = 0; column < kColumns; ++column)
        lesson_.table().setFormula(column, work->setupAndTable.formulas[size_t(column)],
                                   work->formulaOptions[size_t(column)]);
    ExerciseState& exercise = lesson_.exercise();
    exercise.exerciseDirectory = work->exerciseDirectory;
    // Before the path, whose signal shows the aids.
    exercise.aids = work->aids;
    lesson_.setExercisePath(work->exercisePath);
    exercise.exerciseHasCorrection = work->exerciseHasCorrection;
    // After the path, which would give back a set-up put aside before.
    exercise.setupBeforeCorrection = work->setupBeforeCorrection;
    if (!work->text.isEmpty())
        readRtf(work->text, lesson_.text());
    lesson_.setTextModified(work->textModified);
    lesson_.setSetupFile(work->setupFile);
    if (!work->pupils.isEmpty())
        lesson_.setPupils(work->pupils);
    discard(copy);
    writeNow();
    return Restore::Restored;
}

void RecoveryCopy::discard(const QString& copy) {
    QFile::remove(copy);
    QFile::remove(lockPath(copy));
}

QString RecoveryCopy::setAsidePath(const QString& copy) {
    return copy + QStringLiteral(".endommagee");
}

}  // namespace lesson
