#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/store/preference_value.h"

namespace store {

class DirectoryLock;
class PreferenceFile;
struct FileAccess;

/// Thrown by open() when the store cannot be used (another running copy holds it, the folder cannot be made).
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's key-value store: typed values, reads from memory, every write committed to SQLite at once.
class PreferenceStore {
public:
    /// Opens or creates DIR/preferences.sqlite3 (creating DIR). A damaged file is moved aside (kept beside
    /// it with a timestamp in its name) and a fresh store starts with the rows that could still be read. A
    /// file or folder this user may not write (or read) is left as it is: the store then keeps its values in
    /// memory only. Either is told to the player (log and standard error).
    static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& dataDir);
    /// A store that lives in memory only.
    static std::unique_ptr<PreferenceStore> inMemory();

    /// The integer under `key`; 0 when missing or of another type.
    int32_t getInt(std::string_view key) const;
    /// The float under `key`; 0.0f when missing or of another type.
    float getFloat(std::string_view key) const;
    /// The string under `key`; "" when missing or of another type.
    std::string getString(std::string_view key) const;
    /// Stores an integer, persisted (committed) before returning. A write that fails (full disk, another
    /// program's lock) is logged, kept in memory and written again with the next one.
    void setInt(std::string_view key, int32_t value);
    /// Stores a float as setInt does; a value that is not finite is refused with a log line (false).
    bool setFloat(std::string_view key, float value);
    /// Stores a string as setInt does.
    void setString(std::string_view key, std::string_view value);
    /// True once `key` has been written, whatever its value.
    bool hasKey(std::string_view key) const;
    /// The SQLite file; empty for an in-memory store.
    const std::filesystem::path& file() const { return path_; }
    /// False when values live in memory only (an in-memory store, or a file this user may not write).
    bool savesToFile() const { return database_ != nullptr; }
    /// Keys whose newest value is not yet in the file because writing it failed.
    const std::set<std::string, std::less<>>& unsaved() const { return pending_; }

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

private:
    PreferenceStore(std::filesystem::path path, std::unique_ptr<DirectoryLock> lock,
                    std::unique_ptr<PreferenceFile> database, PreferenceMap values);
    static std::unique_ptr<PreferenceStore> openWithoutWriting(std::filesystem::path path,
                                                               const FileAccess& access);
    template <class T>
    T get(std::string_view key) const;
    void set(std::string_view key, PreferenceValue value);
    /// Commits every pending key in one go; they stay pending when it fails.
    void savePending();

    std::filesystem::path path_;
    std::unique_ptr<DirectoryLock> lock_;
    std::unique_ptr<PreferenceFile> database_;
    PreferenceMap values_;
    std::set<std::string, std::less<>> pending_;
};

/// The installed store; an in-memory one is created on first use if none was installed.
PreferenceStore& prefs();
/// Installs `store` as the one prefs() returns (null removes it); the caller keeps it alive.
void install(PreferenceStore* store);
/// $XDG_DATA_HOME/parking-game, else $HOME/.local/share/parking-game.
std::filesystem::path defaultDataDir();

}  // namespace store
