/*
 * Wraps one SQLite connection: SQL text and values go in, and rows copied out of SQLite come back.
 * A query prepares its statement, binds the values by position, steps until SQLite reports the end
 * and finalizes the statement on leaving, so returned rows stay valid after it is gone. Failures
 * to open, prepare or step surface as DbError carrying SQLite's own message.
 */
#include "server/sqlite_db.h"

#include <sqlite3.h>

#include <memory>

namespace server {
namespace {

// Deleter for the statement's unique_ptr, so a throw in the middle of query still finalizes it.
struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

void bind(sqlite3_stmt* statement, int index, const DbValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the value need not
        // outlive it.
        sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else if (const auto* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement, index, *real);
    } else if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value)) {
        sqlite3_bind_blob(statement, index, bytes->data(), static_cast<int>(bytes->size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_null(statement, index);
    }
}

DbValue column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(statement, index));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, index);
        case SQLITE_TEXT:
            // The length is passed explicitly, so text with a zero byte inside is not cut short.
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)),
                               static_cast<size_t>(sqlite3_column_bytes(statement, index)));
        case SQLITE_BLOB: {
            const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, index));
            // SQLite returns a null pointer and size 0 for an empty blob, which gives an empty
            // vector here.
            return std::vector<std::uint8_t>(data, data + sqlite3_column_bytes(statement, index));
        }
        default:
            return std::monostate{};
    }
}

}  // namespace

SqliteDb::SqliteDb(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle that holds the message, so it is read before
        // the close.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // The destructor does not run when a constructor throws, so the handle is closed here.
        sqlite3_close(db_);
        throw DbError("cannot open database " + path + ": " + message);
    }
    // Waits up to 5000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
}

SqliteDb::~SqliteDb() {
    sqlite3_close(db_);
}

void SqliteDb::prepareServerFile() {
    // Foreign key checking is a setting of the connection, not of the file, so this has to run
    // after each open.
    exec(
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;"
        "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);");
}

bool SqliteDb::seeded(const char* key) {
    return !query("SELECT value FROM meta WHERE key = ?1", {std::string(key)}).empty();
}

void SqliteDb::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw DbError(message);
    }
}

std::vector<DbRow> SqliteDb::query(const char* sql, const std::vector<DbValue>& params) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) throw DbError(sqlite3_errmsg(db_));
    std::unique_ptr<sqlite3_stmt, StatementCloser> statement(raw);
    // SQLite numbers parameters from 1, so params[0] fills ?1.
    for (size_t i = 0; i < params.size(); ++i) bind(raw, static_cast<int>(i + 1), params[i]);
    std::vector<DbRow> rows;
    for (;;) {
        int step = sqlite3_step(raw);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) throw DbError(sqlite3_errmsg(db_));
        DbRow row;
        for (int c = 0, n = sqlite3_column_count(raw); c < n; ++c) row.push_back(column(raw, c));
        rows.push_back(std::move(row));
    }
    return rows;
}

// A column of another type, null included, reads as 0; an index past the row throws
// std::out_of_range.
std::int64_t intAt(const DbRow& row, std::size_t column) {
    const auto* number = std::get_if<std::int64_t>(&row.at(column));
    return number ? *number : 0;
}

// Null and empty text both read as an empty string; isNullAt tells them apart.
std::string textAt(const DbRow& row, std::size_t column) {
    const auto* text = std::get_if<std::string>(&row.at(column));
    return text ? *text : std::string();
}

bool isNullAt(const DbRow& row, std::size_t column) {
    return std::holds_alternative<std::monostate>(row.at(column));
}

}  // namespace server
