// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Installs Qt's own French texts (standard buttons "Annuler", "Oui", "Non"...).
// Returns false when the translation file is not installed.
bool installQtFrench(QCoreApplication& application);
