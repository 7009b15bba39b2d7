#pragma once

#include <filesystem>

namespace store {

/// An exclusive lock on the data folder, held for the lifetime of the object.
class DirectoryLock {
public:
    /// Locks DIR/preferences.lock; throws StoreError when another process (or store) already holds it.
    explicit DirectoryLock(const std::filesystem::path& dir);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace store
