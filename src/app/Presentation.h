// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTextDocument;

// Fills the document with the program's presentation text: a centred title and
// an introduction whose key words stand out in blue.
void fillPresentation(QTextDocument& document);
