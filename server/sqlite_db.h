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
