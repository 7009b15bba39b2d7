#pragma once

#include <string_view>

#include "platform/store/preference_value.h"

struct sqlite3_stmt;

namespace store {

/// Column `column` of the statement's current row as text; "" for NULL.
std::string_view textColumn(sqlite3_stmt* statement, int column);

/// Adds the current (key, type, value) row to `values`; false when its key, type code or value does not fit
/// the store (a float outside the float range or not finite is refused: SQLite keeps NaN as NULL).
bool addStoredRow(sqlite3_stmt* row, PreferenceMap& values);

}  // namespace store
