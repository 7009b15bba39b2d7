/*
 * Treats a SQLite database and its companion files as one set to list, find, remove or rename. One
 * suffix table serves these operations, so they agree on what belongs to a store. Setting a store
 * aside picks one free name first and gives it to every part, which keeps the log matched to its
 * database.
 */
#include "platform/store/damaged_file.h"

#include <array>
#include <ctime>
#include <string>
#include <system_error>

namespace store {
namespace {
// SQLite finds a database's write-ahead log and shared memory by these suffixes, so the kept file keeps them.
constexpr std::array<const char*, 3> kCompanions = {"", "-wal", "-shm"};

std::filesystem::path withSuffix(std::filesystem::path file, const char* suffix) {
    // Appends to the name itself, where the / operator would start a child path: "a.db" becomes
    // "a.db-wal".
    file += suffix;
    return file;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path freeKeptName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + timestamp();
    // The first file kept in a given second has the plain name; the next ones end in -2, -3 and so
    // on.
    std::filesystem::path kept = base;
    // Two damaged files within one second must not overwrite each other.
    for (int n = 2; std::filesystem::exists(kept); ++n) kept = base + "-" + std::to_string(n);
    return kept;
}
}  // namespace

std::array<std::filesystem::path, 3> storeFiles(const std::filesystem::path& file) {
    return {withSuffix(file, kCompanions[0]), withSuffix(file, kCompanions[1]),
            withSuffix(file, kCompanions[2])};
}

void removeStoreFiles(const std::filesystem::path& file) {
    std::error_code ignored;
    // Errors are dropped, for missing and undeletable files alike; storeFilesExist tells whether
    // anything is left.
    for (const std::filesystem::path& part : storeFiles(file)) std::filesystem::remove(part, ignored);
}

bool storeFilesExist(const std::filesystem::path& file) {
    for (const std::filesystem::path& part : storeFiles(file)) {
        if (std::filesystem::exists(part)) return true;
    }
    return false;
}

std::filesystem::path setAsideDamaged(const std::filesystem::path& file) {
    const std::filesystem::path kept = freeKeptName(file);
    for (const char* suffix : kCompanions) {
        const std::filesystem::path from = withSuffix(file, suffix);
        // Each part is tested by itself, as a companion may be absent or may exist without the
        // main file.
        if (std::filesystem::exists(from)) std::filesystem::rename(from, withSuffix(kept, suffix));
    }
    return kept;
}

}  // namespace store
