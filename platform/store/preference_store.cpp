/*
 * Serves typed reads from a map and sends each write on to the SQLite file. A write changes the
 * map first, then adds its key to the pending set, and the whole set is saved; a failed save
 * leaves the keys there for the next write or the destructor. Opening takes the folder's lock and
 * loads or repairs the file, or, where writing is not possible, only reads what it can. A null
 * database marks a store that lives in memory, for which writes stop at the map.
 */
#include "platform/store/preference_store.h"

#include <cmath>
#include <csignal>
#include <set>
#include <system_error>

#include "platform/engine/log.h"
#include "platform/store/directory_lock.h"
#include "platform/store/file_access.h"
#include "platform/store/preference_file.h"
#include "platform/store/store_repair.h"

namespace store {
namespace {
constexpr const char* kFileName = "preferences.sqlite3";

void createFolder(const std::filesystem::path& dir) {
    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(dir, error);
    if (error) throw StoreError("cannot create the data folder " + dir.string() + ": " + error.message());
}

// What a file this process must not change holds, read from a private copy.
PreferenceMap readWithoutChanging(const std::filesystem::path& file) {
    try {
        // Opening a store can write to it, by switching the journal mode or creating the table, so
        // that happens to the copy, which must live until loading is done.
        const PrivateCopy copy(file);
        // The second path only names the original in messages; the data comes from the copy.
        return loadOrSalvage(copy.file(), file);
    } catch (const std::exception& error) {
        // A failed read gives an empty map instead of an exception, so the game can still start.
        engine::log("Preference store could not read " + file.string() + ": " + error.what());
        return {};
    }
}

// Keys come out sorted and quoted: b and a become "a", "b".
std::string joinedKeys(const std::set<std::string, std::less<>>& keys) {
    std::string joined;
    for (const std::string& key : keys) joined += (joined.empty() ? "\"" : ", \"") + key + "\"";
    return joined;
}
}  // namespace

// A null lock and database make a memory-only store. Members are destroyed in reverse order of
// declaration, so the database closes before the folder's lock is released.
PreferenceStore::PreferenceStore(std::filesystem::path path, std::unique_ptr<DirectoryLock> lock,
                                 std::unique_ptr<PreferenceFile> database, PreferenceMap values)
    : path_(std::move(path)),
      lock_(std::move(lock)),
      database_(std::move(database)),
      values_(std::move(values)) {}

PreferenceStore::~PreferenceStore() {
    if (!database_ || pending_.empty()) return;
    // The last attempt for values whose earlier writes failed; what is still pending after it
    // exists only in this object.
    savePending();
    if (!pending_.empty()) {
        engine::notice("Preference store could not save " + joinedKeys(pending_) + " to " + path_.string() +
                       " before closing; those values are lost");
    }
}

std::unique_ptr<PreferenceStore> PreferenceStore::open(const std::filesystem::path& dataDir) {
    // Past a file-size limit a write must fail like one on a full disk, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    createFolder(dataDir);
    std::filesystem::path path = dataDir / kFileName;
    // Checked once the folder exists and before the lock is taken, as a folder that cannot be
    // written takes the other path.
    const FileAccess access = checkAccess(dataDir, path);
    if (!access.whyNotWritable.empty()) return openWithoutWriting(std::move(path), access);
    // Taken before openOrRepair, which may rename and recreate the files, and kept by the store
    // for its whole life.
    auto lock = std::make_unique<DirectoryLock>(dataDir);
    PreferenceMap values;
    std::unique_ptr<PreferenceFile> database = openOrRepair(path, values);
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<PreferenceStore>(
        new PreferenceStore(std::move(path), std::move(lock), std::move(database), std::move(values)));
}

// Nothing can be written, so there is nothing to guard with the folder's lock.
std::unique_ptr<PreferenceStore> PreferenceStore::openWithoutWriting(std::filesystem::path path,
                                                                     const FileAccess& access) {
    const char* kept = "; progress is kept in memory for this run and the file is left as it is";
    PreferenceMap values;
    if (!access.readable) {
        engine::notice("Preference store " + path.string() + " cannot be read: " + access.whyNotWritable +
                       "; the game starts from nothing" + kept);
    } else {
        values = readWithoutChanging(path);
        engine::notice("Preference store " + path.string() + " cannot be written: " + access.whyNotWritable +
                       "; read " + std::to_string(values.size()) + " values" + kept);
    }
    return std::unique_ptr<PreferenceStore>(
        new PreferenceStore(std::move(path), nullptr, nullptr, std::move(values)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::inMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore({}, nullptr, nullptr, {}));
}

// A key of another type reads like a missing one: after setInt("a", 5), getFloat("a") gives 0 and
// getString("a") gives "", without any conversion.
template <class T>
T PreferenceStore::get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return T{};
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : T{};
}

int32_t PreferenceStore::getInt(std::string_view key) const {
    return get<int32_t>(key);
}

float PreferenceStore::getFloat(std::string_view key) const {
    return get<float>(key);
}

std::string PreferenceStore::getString(std::string_view key) const {
    return get<std::string>(key);
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceStore::setInt(std::string_view key, int32_t value) {
    set(key, value);
}

bool PreferenceStore::setFloat(std::string_view key, float value) {
    // Refused before the map is touched, which is why the old value stays. SQLite would store a
    // NaN as NULL.
    if (!std::isfinite(value)) {
        engine::log("Preference store refused " + std::to_string(value) + " for \"" + std::string(key) +
                    "\": only finite numbers are stored; the key keeps its value");
        return false;
    }
    set(key, value);
    return true;
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void PreferenceStore::set(std::string_view key, PreferenceValue value) {
    // The map's transparent hash finds the key from the view; a std::string is built only for a
    // new key.
    auto found = values_.find(key);
    if (found == values_.end()) {
        found = values_.emplace(std::string(key), std::move(value)).first;
    } else {
        found->second = std::move(value);
    }
    if (!database_) return;
    // A key that is already waiting stays in the set once, and since only the key is kept, the
    // next save writes its newest value.
    pending_.emplace(found->first);
    savePending();
}

void PreferenceStore::savePending() {
    std::vector<PreferenceFile::Entry> entries;
    // Each pending key is in the map, because set() stores the value first and nothing erases
    // entries. The entries point into pending_ and values_, so neither may change before save()
    // returns.
    for (const std::string& key : pending_) entries.push_back({key, &values_.find(key)->second});
    const std::string error = database_->save(entries);
    if (!error.empty()) {
        engine::log("Preference store could not save " + joinedKeys(pending_) + " to " + path_.string() +
                    " (" + error + "); the values are kept in memory and written at the next commit");
        return;
    }
    // One key is the ordinary write and stays quiet. If "a" failed earlier and "b" is set now,
    // both are committed together and the line reports 2.
    if (pending_.size() > 1) {
        engine::log("Preference store saved the " + std::to_string(pending_.size()) +
                    " values that were waiting to " + path_.string());
    }
    pending_.clear();
}

}  // namespace store
