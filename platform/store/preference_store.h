#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/store/preference_value.h"

namespace store {

class DirectoryLock;
class PreferenceFile;

/// Thrown by open() when the store cannot be used (another running copy holds it, the folder cannot be made).
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's key-value store: typed values, reads from memory, every write committed to SQLite at once.
class PreferenceStore {
public:
    /// Opens or creates DIR/preferences.sqlite3 (creating DIR). A damaged or unreadable file is moved aside
    /// (kept beside it with a timestamp in its name), a fresh store starts and the debug log says so.
    static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& dataDir);
    /// A store that lives in memory only.
    static std::unique_ptr<PreferenceStore> inMemory();

    /// The integer under `key`; 0 when missing or of another type.
    int32_t getInt(std::string_view key) const;
    /// The float under `key`; 0.0f when missing or of another type.
    float getFloat(std::string_view key) const;
    /// The string under `key`; "" when missing or of another type.
    std::string getString(std::string_view key) const;
    /// Stores an integer, persisted (committed) before returning.
    void setInt(std::string_view key, int32_t value);
    /// Stores a float, persisted before returning.
    void setFloat(std::string_view key, float value);
    /// Stores a string, persisted before returning.
    void setString(std::string_view key, std::string_view value);
    /// True once `key` has been written, whatever its value.
    bool hasKey(std::string_view key) const;
    /// The SQLite file; empty for an in-memory store.
    const std::filesystem::path& file() const { return path_; }

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

private:
    PreferenceStore(std::filesystem::path path, std::unique_ptr<DirectoryLock> lock,
                    std::unique_ptr<PreferenceFile> database, PreferenceMap values);
    template <class T>
    T get(std::string_view key) const;
    void set(std::string_view key, PreferenceValue value);

    std::filesystem::path path_;
    std::unique_ptr<DirectoryLock> lock_;
    std::unique_ptr<PreferenceFile> database_;
    PreferenceMap values_;
};

/// The installed store; an in-memory one is created on first use if none was installed.
PreferenceStore& prefs();
/// Installs `store` as the one prefs() returns (null removes it); the caller keeps it alive.
void install(PreferenceStore* store);
/// $XDG_DATA_HOME/parking-game, else $HOME/.local/share/parking-game.
std::filesystem::path defaultDataDir();

}  // namespace store
