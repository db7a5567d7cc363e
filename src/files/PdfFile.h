// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QPdfWriter;

// Writes a PDF named `title`, made by Tavorin, whose pages `paint` draws on the
// writer it is given (setting its page layout and resolution first). The file
// at `path` is replaced only once every page is written: when it cannot be
// written or `paint` returns false, any earlier file stays as it was and the
// result is false.
bool writePdfFile(const QString& path, const QString& title,
                  const std::function<bool(QPdfWriter&)>& paint);
