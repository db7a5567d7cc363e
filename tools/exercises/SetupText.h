// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "setup/SetupWriter.h"
#include "table/ValueTable.h"

// The set-ups of the exercises, written as small text files of "key = value"
// lines (a line starting with '#' is a comment):
//
//   mat = 2 m                 "2 m" or "4 m"
//   lieu = Terre              Terre, Lune or Mars, or Planète X with its
//                             four-digit code: "Planète X 0427"
//   masse = 1 kg              500 g, 1 kg, 2 kg, 5 kg or 10 kg
//   longueur = 100            in centimetres
//   angle = 10                the release angle in degrees (0: at rest)
//   lignes = 11               rows of the table, title row included
//   format = ########0.000    the table's number format
//   format C1 = ########0.00  a column's own number format (lengths in « 0,20 »)
//   C1 = L (m) | longueur     a column's title and what fills it in a correction
//   ligne = 0,50 | | 1,2      cell texts of the next data row, as typed
//   mesure = longueur 50, angle 5
//                             one measured data row: the set-up of the row
//   mesure = angle 10, retard 0.08
//                             the same, timed by a pupil whose stop comes
//                             0.08 s later than the start (a hand timing)
//   energies = pas 0.1, duree 9.9, frottement 0.2
//                             the laboratory's recording of the energies
//                             against time, every 0.1 s from t = 0 to 9.9 s,
//                             with a fluid friction of 0.2 per second: the
//                             pendulum of the set-up let go at its angle and
//                             recorded at once, after the rows above, into the
//                             columns titled for t, Ec, Epp and Em
//
// What fills a column: "longueur" (m), "masse" (kg), "angle" (degrees),
// "gravité" (N/kg of the row's place; refused on Planète X, whose g no file
// shows), "dix périodes" (the stopwatch reading,
// in seconds, for ten periods timed on the program), "essai" (the number of
// the measured row: 1, 2, ...), or "formule TEXT", a
// formula over C1 to C5 computed by the program's column computation, as the
// calculator's "EXE" would ("π" stands for the text the calculator's π key types).
namespace setup_text {

struct RowSetup {
    int placeIndex = 0;
    int planetCode = 0;  // Planète X's
    int massPosition = 2;
    int lengthCm = 150;
    double angleDegrees = 0;
    // What the pupil's hands add to a timing, in seconds: stopping late minus
    // starting late. The reading stays on the stopwatch's 60 ms steps.
    double delaySeconds = 0;
};

struct Column {
    QString title;
    QString quantity;  // empty: nothing fills the column
    QString format;    // empty: the table's number format
};

// The laboratory's recording of the energies, in seconds and per second.
struct EnergyTable {
    double stepS = 0.2;
    double durationS = 0;
    double friction = 0;
};

struct SetupText {
    bool tallMast = false;
    RowSetup base;
    int rowCount = 0;  // 0: the default
    QString numberFormat;
    std::vector<Column> columns = std::vector<Column>(ValueTable::kColumnCount);
    std::vector<QStringList> typedRows;
    std::vector<RowSetup> measuredRows;
    std::optional<EnergyTable> energies;
};

// The parsed file, or the error (in French, with the line number) in `error`.
std::optional<SetupText> parse(const QString& text, QString& error);

// Fills a table from the set-up: titles, typed rows, measured rows and their
// computed columns. False, with the reason in `error`, when a value cannot be
// measured or computed.
bool fillTable(const SetupText& setup, ValueTable& table, QString& error);

// A formula as the calculator's keys type it: "π" becomes the π key's text.
std::string typedFormula(const QString& formula);

// The whole set-up file to write.
std::optional<SavedSetup> savedSetup(const SetupText& setup, QString& error);

}  // namespace setup_text
