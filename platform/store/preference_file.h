#pragma once

#include <filesystem>
#include <memory>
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

    /// Every stored key and value; rows that cannot be read are left out with a log line.
    PreferenceMap loadAll();
    /// Commits one key; returns SQLite's error text on failure, an empty string on success.
    std::string save(std::string_view key, const PreferenceValue& value);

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
    void switchToWriteAheadLog();
    void checkpointOnClose(bool enabled);
    [[noreturn]] void fail(int rc) const;

    // Declared first so the statement is finalized before the connection closes.
    Database db_;
    Statement upsert_;
};

}  // namespace store
