// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

struct SavedSetup;
namespace files {
class RecordReader;
}

// The lesson's records of a set-up file: the pupils' names and class, the
// exercise open and its aids. They follow the columns' formats: a marker, the
// number of records that follow, then the fields as "key=value" pairs joined
// by "&", each value in UTF-8 with every byte but a letter, a digit and
// "-._~" written as "%" and two hexadecimal digits, cut into records of 126
// characters. Any name, in any script and of any length, fits the records'
// Windows-1252 texts that way; unknown keys are skipped, so that later fields
// never trouble this reader.
namespace setup {

inline constexpr char16_t kLessonMarker[] = u"LECON";

QStringList lessonRecords(const SavedSetup& saved);

// Reads the lesson's records from record `first` on into saved; false, and
// saved unchanged, when the file holds none or they are cut or unreadable.
bool readLessonRecords(files::RecordReader& reader, int first, SavedSetup& saved);

}  // namespace setup
