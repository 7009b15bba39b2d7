#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/preference_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace store {

/// Thrown while opening a file that is not a usable preference store (garbage, not a database, wrong schema).
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The SQLite file behind a preference store: one table, one committed UPSERT per write.
class PreferenceFile {
public:
    /// Opens or creates `path` in WAL mode; throws DamagedFile for a damaged file, StoreError when SQLite
    /// cannot work on it right now (busy, full, out of memory).
    static std::unique_ptr<PreferenceFile> open(const std::filesystem::path& path);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    /// What could be read from a damaged file.
    struct Salvage {
        PreferenceMap values;
        /// Rows that were there but could not be read.
        size_t lost = 0;
        /// True when damage hid part of the table and of its key index, so more rows may have been lost.
        bool incomplete = false;
    };
    /// Reads every readable row of a damaged file without changing it; nothing when the file does not hold
    /// the preference table.
    static Salvage salvage(const std::filesystem::path& path);

    /// One key and its value to save.
    struct Entry {
        std::string_view key;
        const PreferenceValue* value;
    };
    /// Every stored key and value; rows that cannot be read are left out with a log line.
    PreferenceMap loadAll();
    /// Commits the entries, several in one transaction; SQLite's error text on failure (nothing is saved
    /// then), an empty string on success.
    std::string save(std::span<const Entry> entries);
    /// Folds the write-ahead log into the file, so the file alone holds every value (before it is moved).
    void settle();

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    explicit PreferenceFile(Database db);
    Statement prepare(const char* sql);
    /// Runs one statement and returns the first column of its rows as text.
    std::vector<std::string> run(const char* sql);
    /// Throws DamagedFile unless the file is empty or holds the preference table; true when it holds it.
    bool checkContents();
    /// As checkContents without the integrity check.
    bool checkLayout();
    /// Adds every key a query meets to `seen` and, for (key, type, value) rows, the readable rows to
    /// `values`; false when it stopped at an error.
    bool scanRows(const char* sql, PreferenceMap& values, std::set<std::string>& seen);
    /// Adds the row of `key` to `values` when it can be read.
    void lookUp(const std::string& key, PreferenceMap& values);
    std::string saveOne(const Entry& entry);
    /// Runs SQL without rows; false on failure.
    bool exec(const char* sql);
    void switchToWriteAheadLog();
    void checkpointOnClose(bool enabled);
    [[noreturn]] void fail(int rc) const;

    // Declared first so the statement is finalized before the connection closes.
    Database db_;
    Statement upsert_;
};

}  // namespace store
