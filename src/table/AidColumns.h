// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <vector>

class ValueTable;

// Where the measuring aids (the period meter's « Noter », the series and the
// recording) write into the value table. A lesson's table has its own
// conventions (ten periods in one column, T computed from them in another), so
// an aid writes a quantity only into a column meant for it: the column whose
// title names the quantity, else the first empty column that has no formula
// and no title of its own. It never writes into a column computed from a
// formula, nor into one titled for something else (« 10 T (s) », « T² »).
namespace table {

enum class AidQuantity {
    Length,
    Period,
    Time,
    Angle,
    AngularVelocity,
    KineticEnergy,
    PotentialEnergy,
    MechanicalEnergy
};
inline constexpr int kQuantityCount = 8;

// The title an aid gives the column it writes a quantity into: « L (m) »,
// « T (s) », « t (s) », « θ (°) », « ω (rad/s) », « Ec (J) », « Epp (J) »,
// « Em (J) ».
QString quantityTitle(AidQuantity quantity);
// The quantity named in words, for a question: « la période T ».
QString quantityWords(AidQuantity quantity);

// Whether a column title names the quantity: its symbol alone or followed by
// a qualifier (« T », « T (s) », « T mesurée (s) », « T_exp »), or its name
// (« Période », « longueur du fil »). A coefficient or a power makes it
// another quantity (« 10 T (s) », « T² (s²) »). The case of the symbol counts:
// t is a time, T a period.
bool titleNames(const QString& title, AidQuantity quantity);

// Where one quantity goes.
struct ColumnPlace {
    int column = -1;           // the column; -1 when unclear or when none fits
    std::vector<int> choices;  // when unclear: the columns to ask the pupil about
    // The quantity has its column, without asking the pupil.
    bool unambiguous() const { return column >= 0; }
    bool noRoom() const { return column < 0 && choices.empty(); }
};

// The columns chosen for a lesson, with the pupil's answers to remember: the
// choice is not clear when several free columns name the quantity, or when the
// only ones that name it are computed by a formula; then the pupil is asked
// once and the answer holds while its column still suits the quantity.
class AidColumns {
  public:
    AidColumns();
    // One place per quantity, in order, each in its own column.
    std::vector<ColumnPlace> place(const ValueTable& table,
                                   const std::vector<AidQuantity>& quantities) const;
    void remember(AidQuantity quantity, int column);
    // A new lesson or exercise: the answers given for the last one no longer hold.
    void forget();

  private:
    std::array<int, kQuantityCount> remembered_;
};

// A column may take the quantity: no formula, and a title that names it or
// the column's own title (« C3 ») or none.
bool suits(const ValueTable& table, int column, AidQuantity quantity);
// Gives a column the quantity's title unless it already has a title of its own.
void titleColumn(ValueTable& table, int column, AidQuantity quantity);

// The last data row where any column holds a text; 0 when none does.
int lastFilledRow(const ValueTable& table);
// A measured period with the figures the meter has: four significant ones.
double periodFigures(double seconds);
// A value rounded to a number of decimals, as a sampled reading is shown.
double decimalFigures(double value, int decimals);
// Writes a value into a cell with the table's number format.
void writeValue(ValueTable& table, int row, int column, double value);

}  // namespace table
