/*
 * Opens a SQLite file, checks that it is empty or holds the expected table before writing to it,
 * then loads its rows and saves entries through one prepared UPSERT kept as long as the
 * connection. Failures while opening, loading or settling go through fail(), which sorts them into
 * a file that is damaged and one that is only unusable now. Saving returns SQLite's error text
 * instead, so the caller can keep the values and try again.
 */
#include "platform/store/preference_file.h"

#include <sqlite3.h>

#include "platform/engine/log.h"
#include "platform/store/preference_store.h"
#include "platform/store/stored_row.h"

namespace store {
namespace {
// The value column has no declared type, so SQLite converts nothing and keeps an integer, real or
// text as it was bound.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
// Type and value are replaced together, so a key that changes from integer to text never keeps the
// old type code.
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
// The order counts: checkLayout compares this list with the table's columns position by position.
const std::vector<std::string> kColumns = {"key", "type", "value"};

// Errors that say nothing about the file itself: the store cannot be used now, but the file must be kept.
bool isTransient(int rc) {
    // Extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517
    // & 0xff gives 5, SQLITE_BUSY.
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
           primary == SQLITE_FULL;
}

// Text is bound without a copy, so the value must stay alive and unchanged until the statement has
// run and its bindings are cleared.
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
    // Owned before the result is checked, because SQLite usually hands out a connection even when
    // opening fails; it must be closed, and fail() reads the message from it.
    std::unique_ptr<PreferenceFile> file(new PreferenceFile(Database(raw)));
    if (rc != SQLITE_OK) file->fail(rc);
    // Another program holding the write lock is waited for briefly; a write it still blocks then is kept
    // by the store and written at its next commit.
    sqlite3_busy_timeout(file->db_.get(), 250);
    // Checked before anything is written, and without the checkpoint that closing would run, so a damaged
    // file and its write-ahead log are kept exactly as they were found.
    file->checkpointOnClose(false);
    // False means an empty file, new or found that way, which gets its table only after the switch
    // to WAL.
    const bool hasTable = file->checkContents();
    file->switchToWriteAheadLog();
    if (!hasTable) file->run(kCreateTable);
    file->upsert_ = file->prepare(kUpsert);
    // Reached only when every step above worked; an exception before this closes the file with the
    // checkpoint still off.
    file->checkpointOnClose(true);
    return file;
}

void PreferenceFile::checkpointOnClose(bool enabled) {
    // The option is a negative one, so enabling the checkpoint passes 0.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

bool PreferenceFile::checkContents() {
    // A sound database answers with the single row "ok"; otherwise the rows describe the problems
    // found.
    if (run("PRAGMA quick_check") != std::vector<std::string>{"ok"}) {
        throw DamagedFile("integrity check failed");
    }
    return checkLayout();
}

bool PreferenceFile::checkLayout() {
    // A missing table gives no rows here rather than an error, so the schema query below has to
    // tell an empty file from another program's database.
    const std::vector<std::string> columns = run("SELECT name FROM pragma_table_info('prefs')");
    if (columns.empty()) {
        if (!run("SELECT name FROM sqlite_schema").empty()) {
            throw DamagedFile("holds the tables of another program");
        }
        return false;
    }
    // pk is a column's 1-based place in the primary key; the UPSERT's ON CONFLICT(key) depends on
    // that key.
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
    // Every commit reaches the disk before the write returns, so a power cut loses nothing acknowledged.
    run("PRAGMA synchronous=FULL");
}

// One unreadable row is skipped, but an error from stepping throws, so a half-read map is never
// returned as complete.
PreferenceMap PreferenceFile::loadAll() {
    PreferenceMap values;
    Statement rows = prepare("SELECT key, type, value FROM prefs");
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (!addStoredRow(rows.get(), values)) {
            engine::log("Preference store: ignored the unreadable value of key \"" +
                        std::string(textColumn(rows.get(), 0)) + "\"");
        }
    }
    if (rc != SQLITE_DONE) fail(rc);
    return values;
}

// A single entry relies on SQLite's own transaction around each statement. Several get an explicit
// one, and IMMEDIATE takes the write lock at once, so a competing writer is met before any row is
// written.
std::string PreferenceFile::save(std::span<const Entry> entries) {
    const bool batch = entries.size() > 1;
    if (batch && !exec("BEGIN IMMEDIATE")) return sqlite3_errmsg(db_.get());
    for (const Entry& entry : entries) {
        std::string error = saveOne(entry);
        if (error.empty()) continue;
        if (batch) exec("ROLLBACK");
        return error;
    }
    if (batch && !exec("COMMIT")) {
        // Copied before the rollback, which would replace the connection's message. The rollback
        // is needed because a COMMIT that fails as busy leaves the transaction open, and the next
        // BEGIN would then fail.
        std::string error = sqlite3_errmsg(db_.get());
        exec("ROLLBACK");
        return error;
    }
    return {};
}

std::string PreferenceFile::saveOne(const Entry& entry) {
    sqlite3_stmt* statement = upsert_.get();
    // A default string_view has no data pointer, which SQLite would store as NULL instead of "".
    const char* keyText = entry.key.data() ? entry.key.data() : "";
    int rc = sqlite3_bind_text(statement, 1, keyText, static_cast<int>(entry.key.size()), SQLITE_STATIC);
    // The variant's index is the type code: 0 for int32_t, 1 for float, 2 for std::string.
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, static_cast<int>(entry.value->index()));
    if (rc == SQLITE_OK) rc = bindValue(statement, 3, *entry.value);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    std::string error = rc == SQLITE_DONE ? std::string() : std::string(sqlite3_errmsg(db_.get()));
    // The reset makes the shared statement ready for the next entry, after a failure too; clearing
    // then drops the pointers to the caller's text.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return error;
}

// Leaving WAL mode makes SQLite copy the log into the file and delete it, which needs this to be
// the only connection.
void PreferenceFile::settle() {
    run("PRAGMA journal_mode=DELETE");
}

bool PreferenceFile::exec(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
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
    // Copied into a string because the exception outlives the connection that owns the text, as
    // when open() unwinds.
    const std::string message = sqlite3_errmsg(db_.get());
    if (isTransient(rc)) throw StoreError("the preference file cannot be used now: " + message);
    throw DamagedFile(message);
}

}  // namespace store
