#include "platform/store/preference_file.h"

#include <sqlite3.h>

#include <limits>

#include "platform/engine/log.h"
#include "platform/store/preference_store.h"

namespace store {
namespace {
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
const std::vector<std::string> kColumns = {"key", "type", "value"};

// Errors that say nothing about the file itself: the store cannot be used now, but the file must be kept.
bool isTransient(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
           primary == SQLITE_FULL;
}

std::string_view textColumn(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

// Adds one stored row; false when its key, type code or value does not fit the store.
bool addRow(sqlite3_stmt* row, PreferenceMap& values) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return false;
    const std::string_view key = textColumn(row, 0);
    const int storage = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int64(row, 1)) {
        case 0: {
            const sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (storage != SQLITE_INTEGER || value < std::numeric_limits<int32_t>::min() ||
                value > std::numeric_limits<int32_t>::max()) {
                return false;
            }
            return values.emplace(key, static_cast<int32_t>(value)).second;
        }
        case 1:
            if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return false;
            return values.emplace(key, static_cast<float>(sqlite3_column_double(row, 2))).second;
        case 2:
            if (storage != SQLITE_TEXT) return false;
            return values.emplace(key, std::string(textColumn(row, 2))).second;
        default:
            return false;
    }
}

int bindValue(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return sqlite3_bind_int(statement, index, *number);
    if (const auto* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *real);
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
}
}  // namespace

void PreferenceFile::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

void PreferenceFile::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreferenceFile::PreferenceFile(Database db) : db_(std::move(db)) {}

PreferenceFile::~PreferenceFile() = default;

std::unique_ptr<PreferenceFile> PreferenceFile::open(const std::filesystem::path& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<PreferenceFile> file(new PreferenceFile(Database(raw)));
    if (rc != SQLITE_OK) file->fail(rc);
    sqlite3_busy_timeout(file->db_.get(), 1000);
    // Checked before anything is written, and without the checkpoint that closing would run, so a damaged
    // file and its write-ahead log are kept exactly as they were found.
    file->checkpointOnClose(false);
    const bool hasTable = file->checkContents();
    file->switchToWriteAheadLog();
    if (!hasTable) file->run(kCreateTable);
    file->upsert_ = file->prepare(kUpsert);
    file->checkpointOnClose(true);
    return file;
}

void PreferenceFile::checkpointOnClose(bool enabled) {
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

bool PreferenceFile::checkContents() {
    if (run("PRAGMA quick_check") != std::vector<std::string>{"ok"}) {
        throw DamagedFile("integrity check failed");
    }
    const std::vector<std::string> columns = run("SELECT name FROM pragma_table_info('prefs')");
    if (columns.empty()) {
        if (!run("SELECT name FROM sqlite_schema").empty()) {
            throw DamagedFile("holds the tables of another program");
        }
        return false;
    }
    if (columns != kColumns ||
        run("SELECT name FROM pragma_table_info('prefs') WHERE pk = 1") != std::vector<std::string>{"key"}) {
        throw DamagedFile("unknown layout of the prefs table");
    }
    return true;
}

void PreferenceFile::switchToWriteAheadLog() {
    if (run("PRAGMA journal_mode=WAL") != std::vector<std::string>{"wal"}) {
        throw DamagedFile("cannot switch to write-ahead logging");
    }
    run("PRAGMA synchronous=NORMAL");
}

PreferenceMap PreferenceFile::loadAll() {
    PreferenceMap values;
    Statement rows = prepare("SELECT key, type, value FROM prefs");
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (!addRow(rows.get(), values)) {
            engine::log("Preference store: ignored the unreadable value of key \"" +
                        std::string(textColumn(rows.get(), 0)) + "\"");
        }
    }
    if (rc != SQLITE_DONE) fail(rc);
    return values;
}

std::string PreferenceFile::save(std::string_view key, const PreferenceValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    // A default string_view has no data pointer, which SQLite would store as NULL instead of "".
    const char* keyText = key.data() ? key.data() : "";
    int rc = sqlite3_bind_text(statement, 1, keyText, static_cast<int>(key.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (rc == SQLITE_OK) rc = bindValue(statement, 3, value);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    std::string error = rc == SQLITE_DONE ? std::string() : std::string(sqlite3_errmsg(db_.get()));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return error;
}

PreferenceFile::Statement PreferenceFile::prepare(const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) fail(rc);
    return statement;
}

std::vector<std::string> PreferenceFile::run(const char* sql) {
    Statement statement = prepare(sql);
    std::vector<std::string> values;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        values.emplace_back(textColumn(statement.get(), 0));
    }
    if (rc != SQLITE_DONE) fail(rc);
    return values;
}

void PreferenceFile::fail(int rc) const {
    const std::string message = sqlite3_errmsg(db_.get());
    if (isTransient(rc)) throw StoreError("the preference file cannot be used now: " + message);
    throw DamagedFile(message);
}

}  // namespace store
