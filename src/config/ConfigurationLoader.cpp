#include "config/ConfigurationLoader.h"

#include <QFile>
#include <climits>
#include <cmath>
#include <optional>

#include "files/RecordFile.h"
#include "files/RecordNumber.h"
#include "pendulum/PendulumSetup.h"
#include "table/ValueTable.h"

namespace config {

namespace {

// Reads the records one after the other, converting the numbers.
class Cursor {
  public:
    explicit Cursor(QIODevice& device) : reader_(device) {}

    std::optional<QString> text() { return reader_.read(next_++); }

    std::optional<double> number() {
        const std::optional<QString> t = text();
        if (!t)
            return std::nullopt;
        return records::readNumber(*t);
    }

    // A number rounded to the nearest integer, halves to even; nothing when it
    // does not fit an int (a value no control accepts).
    std::optional<int> integer() {
        const std::optional<double> value = number();
        if (!value)
            return std::nullopt;
        const double rounded = std::nearbyint(*value);
        if (!(rounded >= INT_MIN && rounded <= INT_MAX))
            return std::nullopt;
        return static_cast<int>(rounded);
    }

  private:
    records::RecordReader reader_;
    int next_ = 1;
};

bool applySettings(Cursor& in, PendulumSetup& setup) {
    const std::optional<QString> mast = in.text();
    if (!mast)
        return false;
    setup.changeMast(*mast != QLatin1String("OPT1"));

    const std::optional<int> place = in.integer();
    if (!place || !setup.changePlace(*place))
        return false;
    const std::optional<int> mass = in.integer();
    if (!mass || !setup.changeMass(*mass))
        return false;
    const std::optional<int> length = in.integer();
    if (!length || !setup.changeLength(*length))
        return false;
    const std::optional<double> angle = in.number();
    if (!angle)
        return false;
    setup.releaseAt(*angle);
    return true;
}

bool applyTable(Cursor& in, ValueTable& table) {
    const std::optional<double> rows = in.number();
    if (!rows)
        return false;
    if (*rows > 1) {
        // The table cannot hold more rows: the cells that follow would be read
        // from the wrong records.
        const double rounded = std::nearbyint(*rows);
        if (rounded < ValueTable::kMinRowCount || rounded > ValueTable::kMaxRowCount)
            return false;
        table.setRowCount(static_cast<int>(rounded));
    }
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < ValueTable::kColumnCount; ++column) {
            const std::optional<QString> cell = in.text();
            if (!cell)
                return false;
            table.setCellText(row, column, *cell);
        }
    }
    for (int column = 0; column < ValueTable::kColumnCount; ++column) {
        const std::optional<QString> formula = in.text();
        if (!formula)
            return false;
        table.setFormula(column, *formula);
    }
    const std::optional<QString> format = in.text();
    if (!format)
        return false;
    table.setNumberFormat(*format);
    return true;
}

}  // namespace

LoadOutcome applyConfiguration(QIODevice& device, PendulumSetup& setup, ValueTable& table) {
    Cursor in(device);
    // A file too short for a header, or whose first length field is out of
    // range (any text file), is no set-up of this program either.
    const std::optional<QString> header = in.text();
    if (!header || *header != QLatin1String("TAVORIN"))
        return LoadOutcome::NotThisApplication;
    if (!applySettings(in, setup))
        return LoadOutcome::ReadError;
    const ValueTable::UpdateBatch batch(table);
    return applyTable(in, table) ? LoadOutcome::Applied : LoadOutcome::ReadError;
}

LoadOutcome applyConfigurationFile(const QString& path, PendulumSetup& setup, ValueTable& table) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LoadOutcome::ReadError;
    return applyConfiguration(file, setup, table);
}

}  // namespace config
