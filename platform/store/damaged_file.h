#pragma once

#include <array>
#include <filesystem>

namespace store {

/// Renames `file` (and its -wal and -shm companions) to FILE.damaged-YYYYMMDD-HHMMSS beside it, so the
/// player's old data is kept; returns the new name of the file. Throws std::filesystem::filesystem_error.
std::filesystem::path setAsideDamaged(const std::filesystem::path& file);

/// `file` and its -wal and -shm companions.
std::array<std::filesystem::path, 3> storeFiles(const std::filesystem::path& file);

/// Removes `file` and its companions where they exist.
void removeStoreFiles(const std::filesystem::path& file);

/// True when `file` or one of its companions exists.
bool storeFilesExist(const std::filesystem::path& file);

}  // namespace store
