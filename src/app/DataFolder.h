// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's folder: where the photographs, the exercises and the help are
// looked up. In the build tree every data file lies beside the executable; once
// installed, they lie in the data folder given relative to the executable's
// folder (for instance "../share/tavorin"), so that the installed tree can be
// moved anywhere. The first of the two that holds the photograph of the Earth is
// taken; when neither does, the executable's folder, so that the message about
// the missing photograph names the place beside the program.
QString locateDataFolder(const QString& executableFolder, const QString& installedRelative);

// The same, for this program: its executable's folder and the data folder chosen
// when it was built.
QString programDataFolder();
