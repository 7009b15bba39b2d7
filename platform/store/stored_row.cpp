/*
 * Turns one SQLite result row into a typed map entry, taking the key, type code and value from
 * columns 0 to 2. A refused row leaves the map unchanged.
 */
#include "platform/store/stored_row.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace store {
namespace {
bool fitsInt32(sqlite3_int64 value) {
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

bool fitsFloat(double value) {
    // Checked before the caller narrows the value: 1e39 is finite as a double but beyond float.
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}
}  // namespace

std::string_view textColumn(sqlite3_stmt* statement, int column) {
    // Fetched before the byte count, so that the count matches the UTF-8 text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

bool addStoredRow(sqlite3_stmt* row, PreferenceMap& values) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return false;
    const std::string_view key = textColumn(row, 0);
    // Taken before the value is read, since SQLite leaves a column's reported type undefined after
    // a conversion.
    const int storage = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int64(row, 1)) {
        case 0: {
            const sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (storage != SQLITE_INTEGER || !fitsInt32(value)) return false;
            // For a duplicate key this is false and the earlier value stays.
            return values.emplace(key, static_cast<int32_t>(value)).second;
        }
        case 1: {
            const double value = sqlite3_column_double(row, 2);
            if ((storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) || !fitsFloat(value)) return false;
            return values.emplace(key, static_cast<float>(value)).second;
        }
        case 2:
            if (storage != SQLITE_TEXT) return false;
            return values.emplace(key, std::string(textColumn(row, 2))).second;
        default:
            return false;
    }
}

}  // namespace store
