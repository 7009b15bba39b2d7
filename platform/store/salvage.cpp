/*
 * Recovers what it can from a damaged store over a read-only connection. It scans the table, then
 * the key index, and looks up by key the rows the first scan missed. Keys met and values read are
 * collected apart, so their difference gives the loss. An SQLite error ends a scan or lookup
 * instead of throwing, keeping the rows gathered so far.
 */
#include <sqlite3.h>

#include "platform/store/preference_file.h"
#include "platform/store/stored_row.h"

namespace store {
namespace {
// The table in storage order, and every key through the key's index: damage rarely hides a row from both.
constexpr const char* kTableScan = "SELECT key, type, value FROM prefs NOT INDEXED";
// Only the key is asked for, so SQLite can answer from the index without touching damaged table
// pages.
constexpr const char* kKeyScan = "SELECT key FROM prefs ORDER BY key";
constexpr const char* kLookup = "SELECT key, type, value FROM prefs WHERE key = ?1";
}  // namespace

PreferenceFile::Salvage PreferenceFile::salvage(const std::filesystem::path& path) {
    Salvage result;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    PreferenceFile file{Database(raw)};
    if (rc != SQLITE_OK) return result;
    file.checkpointOnClose(false);
    try {
        // Only the layout is checked, as the integrity check would reject the very files this is
        // for.
        if (!file.checkLayout()) return result;
    } catch (const std::exception&) {
        return result;
    }
    std::set<std::string> seen;
    const bool wholeTable = file.scanRows(kTableScan, result.values, seen);
    std::set<std::string> keys;
    const bool everyKey = file.scanRows(kKeyScan, result.values, keys);
    // Rows under a damaged page of the table can still be reached from their key.
    for (const std::string& key : keys) {
        if (result.values.count(key) == 0) file.lookUp(key, result.values);
        seen.insert(key);
    }
    // If the table scan reads a and b but not c, and the index adds d whose lookup fails, four
    // keys were seen and two read, so 2 are lost.
    result.lost = seen.size() - result.values.size();
    // One scan that reached its end has met every key it can list, so the count is a minimum only
    // when both stopped early.
    result.incomplete = !wholeTable && !everyKey;
    return result;
}

bool PreferenceFile::scanRows(const char* sql, PreferenceMap& values, std::set<std::string>& seen) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr) != SQLITE_OK) return false;
    Statement rows(raw);
    const bool withValues = sqlite3_column_count(raw) == 3;
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        seen.emplace(textColumn(rows.get(), 0));
        if (withValues) addStoredRow(rows.get(), values);
    }
    return rc == SQLITE_DONE;
}

void PreferenceFile::lookUp(const std::string& key, PreferenceMap& values) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), kLookup, -1, &raw, nullptr) != SQLITE_OK) return;
    Statement row(raw);
    sqlite3_bind_text(raw, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(raw) == SQLITE_ROW) addStoredRow(raw, values);
}

}  // namespace store
