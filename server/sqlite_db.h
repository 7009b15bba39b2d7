#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value bound to a statement's parameter or read from a row: null, integer, text, bytes or real.
using DbValue = std::variant<std::monostate, std::int64_t, std::string, std::vector<std::uint8_t>, double>;
using DbRow = std::vector<DbValue>;

/// One SQLite connection. Every value reaches SQL through bound parameters; statements are fixed texts.
class SqliteDb {
public:
    explicit SqliteDb(const std::string& path);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    /// The server's settings for its file: write-ahead log, every commit synced, foreign keys; and the table
    /// `meta` of named values, which each part of the server seeds once.
    void prepareServerFile();
    /// True once the named seed has been written to `meta`.
    bool seeded(const char* key);
    /// Runs `work` inside one transaction, rolled back if it throws.
    template <class Work>
    void transaction(Work&& work) {
        exec("BEGIN");
        try {
            work();
            exec("COMMIT");
        } catch (...) {
            exec("ROLLBACK");
            throw;
        }
    }
    /// Runs statements without parameters (schema, pragmas).
    void exec(const char* sql);
    /// Runs one statement with bound parameters and returns its rows.
    std::vector<DbRow> query(const char* sql, const std::vector<DbValue>& params = {});

private:
    sqlite3* db_ = nullptr;
};

/// Readers of a row's columns.
std::int64_t intAt(const DbRow& row, std::size_t column);
std::string textAt(const DbRow& row, std::size_t column);
bool isNullAt(const DbRow& row, std::size_t column);

}  // namespace server
