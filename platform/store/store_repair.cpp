/*
 * Opens a store and rebuilds it when opening or loading reports damage. The rebuild salvages rows,
 * writes them to a new file beside the old one, sets the damaged file aside, renames the new one
 * into place and opens it; that order keeps the damaged file where it was until the replacement is
 * ready. A second entry point only reads, falling back to salvage without moving anything.
 */
#include "platform/store/store_repair.h"

#include <system_error>
#include <vector>

#include "platform/engine/log.h"
#include "platform/store/damaged_file.h"
#include "platform/store/preference_file.h"
#include "platform/store/preference_store.h"

namespace store {
namespace {
// The connection is gone before a damaged file is moved aside.
std::unique_ptr<PreferenceFile> openAndLoad(const std::filesystem::path& path, PreferenceMap& values) {
    std::unique_ptr<PreferenceFile> database = PreferenceFile::open(path);
    // Assigned only after a complete load; if loading throws, the map is untouched and the
    // connection closes during unwinding.
    values = database->loadAll();
    return database;
}

// Readable rows that did not reach the new file count as lost: with 10 read and 2 lost, saving 10
// reports 2 lost, and saving 0 reports 12.
std::string savedAndLost(size_t saved, const PreferenceFile::Salvage& salvage) {
    return std::to_string(saved) + " values that could be read (" + (salvage.incomplete ? "at least " : "") +
           std::to_string(salvage.lost + salvage.values.size() - saved) + " lost)";
}

// Writes `values` into a new file beside `path`, whole and without a write-ahead log so it can be moved
// into place; its name, or empty when there was nothing to write or it failed.
std::filesystem::path writeFresh(const std::filesystem::path& path, const PreferenceMap& values) {
    if (values.empty()) return {};
    std::filesystem::path fresh = path;
    fresh += ".salvaged";
    // Leftovers under this name would otherwise be opened as an existing store and mixed with the
    // new rows.
    removeStoreFiles(fresh);
    std::string error;
    try {
        // Scoped to the try block, so the connection is closed before the file is removed here or
        // renamed by repair.
        std::unique_ptr<PreferenceFile> file = PreferenceFile::open(fresh);
        std::vector<PreferenceFile::Entry> entries;
        for (const auto& [key, value] : values) entries.push_back({key, &value});
        error = file->save(entries);
        // repair renames just the main file, so rows still in a log would be left behind.
        if (error.empty()) file->settle();
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (error.empty()) return fresh;
    engine::log("Preference store could not write the readable values to " + fresh.string() + ": " + error);
    removeStoreFiles(fresh);
    return {};
}

std::unique_ptr<PreferenceFile> repair(const std::filesystem::path& path, const DamagedFile& damage,
                                       PreferenceMap& values) {
    // Failing to create a file also arrives as DamagedFile; with no files there is nothing to
    // salvage or set aside.
    if (!storeFilesExist(path)) throw StoreError("cannot create " + path.string() + ": " + damage.what());
    const PreferenceFile::Salvage salvage = PreferenceFile::salvage(path);
    const std::filesystem::path fresh = writeFresh(path, salvage.values);
    std::filesystem::path kept;
    try {
        kept = setAsideDamaged(path);
    } catch (const std::filesystem::filesystem_error& error) {
        if (!fresh.empty()) removeStoreFiles(fresh);
        throw StoreError("cannot set aside the damaged preference file " + path.string() + ": " +
                         error.what());
    }
    std::error_code moved;
    if (!fresh.empty()) std::filesystem::rename(fresh, path, moved);
    // Zero when no new file took the old one's place; the reopening below then creates an empty
    // store.
    const size_t saved = fresh.empty() || moved ? 0 : salvage.values.size();
    std::string message = "Preference store " + path.string() + " is damaged (" + damage.what() +
                          "); kept it as " + kept.string() + " and started a fresh store";
    if (saved > 0 || salvage.lost > 0 || salvage.incomplete)
        message += " with the " + savedAndLost(saved, salvage);
    engine::notice(message);
    try {
        // The values are read back from the new file, so the map matches what is stored.
        return openAndLoad(path, values);
    } catch (const DamagedFile& again) {
        // A second failure ends here instead of starting another repair.
        throw StoreError("cannot create " + path.string() + ": " + again.what());
    }
}
}  // namespace

std::unique_ptr<PreferenceFile> openOrRepair(const std::filesystem::path& path, PreferenceMap& values) {
    try {
        return openAndLoad(path, values);
    } catch (const DamagedFile& damage) {
        return repair(path, damage, values);
    }
}

PreferenceMap loadOrSalvage(const std::filesystem::path& file, const std::filesystem::path& shownAs) {
    PreferenceMap values;
    try {
        // The returned connection is dropped at once; only the loaded values are wanted.
        openAndLoad(file, values);
    } catch (const DamagedFile& damage) {
        PreferenceFile::Salvage salvage = PreferenceFile::salvage(file);
        engine::notice("Preference store " + shownAs.string() + " is damaged (" + damage.what() +
                       "); using the " + savedAndLost(salvage.values.size(), salvage));
        // Moved out only after the message has used their count.
        values = std::move(salvage.values);
    }
    return values;
}

}  // namespace store
