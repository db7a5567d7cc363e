// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace setup {

inline constexpr char16_t kExtension[] = u".P07";

// The full name a set-up is saved under, from the name typed in the save
// window: everything from the first "." of the file's own name on is removed
// (the name trimmed after each cut; the dots of its folders are kept), the
// directory shown is put in front of a name that holds no directory separator,
// and ".P07" is appended. Nothing when no file name is left.
std::optional<QString> saveFileName(QString typed, const QString& directory);

// A file of a directory: the directory, a separator unless it ends with one,
// and the name.
QString pathInDirectory(const QString& directory, const QString& name);

// The part of a name after its last directory separator.
QString bareName(const QString& name);

}  // namespace setup
