#pragma once

#include <filesystem>
#include <string>

namespace store {

/// What this process may do with a store file and its folder.
struct FileAccess {
    bool readable = true;
    /// Empty when the store can be written; else which file or folder stops it and why.
    std::string whyNotWritable;
};

/// Checks `file` (with its -wal and -shm companions, where they exist) and the folder `dir` holding it
/// against this process's permissions; a missing file is readable and writable when its folder is.
FileAccess checkAccess(const std::filesystem::path& dir, const std::filesystem::path& file);

/// Copies the store files into a private folder and returns the copy, so a file this process must not
/// change can be opened as usual; the folder is removed with the object.
class PrivateCopy {
public:
    /// Throws std::filesystem::filesystem_error when the files cannot be copied.
    explicit PrivateCopy(const std::filesystem::path& file);
    ~PrivateCopy();
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

}  // namespace store
