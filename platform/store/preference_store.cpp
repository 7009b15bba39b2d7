#include "platform/store/preference_store.h"

#include <system_error>

#include "platform/engine/log.h"
#include "platform/store/damaged_file.h"
#include "platform/store/directory_lock.h"
#include "platform/store/preference_file.h"

namespace store {
namespace {
constexpr const char* kFileName = "preferences.sqlite3";

void createFolder(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) throw StoreError("cannot create the data folder " + dir.string() + ": " + error.message());
}

// The connection is gone before a damaged file is moved aside.
std::unique_ptr<PreferenceFile> openAndLoad(const std::filesystem::path& path, PreferenceMap& values) {
    std::unique_ptr<PreferenceFile> database = PreferenceFile::open(path);
    values = database->loadAll();
    return database;
}

// Sets a damaged file aside and opens a fresh one in its place; the player's old data stays beside it.
std::unique_ptr<PreferenceFile> replaceDamaged(const std::filesystem::path& path, const DamagedFile& damage) {
    if (!storeFilesExist(path)) throw StoreError("cannot create " + path.string() + ": " + damage.what());
    std::filesystem::path kept;
    try {
        kept = setAsideDamaged(path);
    } catch (const std::filesystem::filesystem_error& error) {
        throw StoreError("cannot set aside the damaged preference file " + path.string() + ": " +
                         error.what());
    }
    engine::log("Preference store " + path.string() + " is damaged (" + damage.what() + "); kept it as " +
                kept.string() + " and started a fresh store");
    try {
        return PreferenceFile::open(path);
    } catch (const DamagedFile& again) {
        throw StoreError("cannot create " + path.string() + ": " + again.what());
    }
}
}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path path, std::unique_ptr<DirectoryLock> lock,
                                 std::unique_ptr<PreferenceFile> database, PreferenceMap values)
    : path_(std::move(path)),
      lock_(std::move(lock)),
      database_(std::move(database)),
      values_(std::move(values)) {}

PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::open(const std::filesystem::path& dataDir) {
    createFolder(dataDir);
    auto lock = std::make_unique<DirectoryLock>(dataDir);
    std::filesystem::path path = dataDir / kFileName;
    std::unique_ptr<PreferenceFile> database;
    PreferenceMap values;
    try {
        database = openAndLoad(path, values);
    } catch (const DamagedFile& damage) {
        database = replaceDamaged(path, damage);
    }
    return std::unique_ptr<PreferenceStore>(
        new PreferenceStore(std::move(path), std::move(lock), std::move(database), std::move(values)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::inMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore({}, nullptr, nullptr, {}));
}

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

void PreferenceStore::setFloat(std::string_view key, float value) {
    set(key, value);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void PreferenceStore::set(std::string_view key, PreferenceValue value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        found = values_.emplace(std::string(key), std::move(value)).first;
    } else {
        found->second = std::move(value);
    }
    if (!database_) return;
    const std::string error = database_->save(key, found->second);
    if (!error.empty()) {
        engine::log("Preference store could not save \"" + std::string(key) + "\" to " + path_.string() +
                    " (" + error + "); the value is kept for this run only");
    }
}

}  // namespace store
