/*
 * Finds out whether a store can be read and written, wording any refusal for the player, and makes
 * temporary copies of a store. checkAccess stops at the first obstacle: an unreadable part ends it
 * at once, then the folder and the parts are tested for writing. A PrivateCopy owns its temporary
 * folder and removes it when destroyed.
 */
#include "platform/store/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/store/damaged_file.h"

namespace store {
namespace {
// Permission bits and owner, so the player sees what to change.
std::string permissions(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::strerror(errno);
    char text[64];
    // The mask drops the file type bits, so an ordinary file reads as, say, mode 0644.
    std::snprintf(text, sizeof text, "mode %04o, owner uid %u", static_cast<unsigned>(info.st_mode & 07777),
                  static_cast<unsigned>(info.st_uid));
    return text;
}

// Empty when this process may use `path` that way; else what stops it.
std::string refusal(const std::filesystem::path& path, int mode, const std::string& what) {
    // AT_EACCESS tests the effective user, the one that opening a file goes by; the default would
    // test the real user.
    if (::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0) return {};
    const int error = errno;
    // Changing permissions would not help on a read-only file system, so this message leaves them
    // out.
    if (error == EROFS) return what + " " + path.string() + " is on a read-only file system";
    const char* kind = mode == R_OK ? "readable" : "writable";
    return what + " " + path.string() + " is not " + kind + " for this user (" + permissions(path) + ")";
}
}  // namespace

FileAccess checkAccess(const std::filesystem::path& dir, const std::filesystem::path& file) {
    FileAccess access;
    for (const std::filesystem::path& part : storeFiles(file)) {
        if (!std::filesystem::exists(part)) continue;
        if (std::string why = refusal(part, R_OK, "the file"); !why.empty()) {
            access.readable = false;
            // The read refusal travels in whyNotWritable too, so a caller has to look at readable
            // to tell the two cases apart.
            access.whyNotWritable = why;
            return access;
        }
    }
    // The folder itself must be writable because SQLite creates and deletes companion files beside
    // the database.
    access.whyNotWritable = refusal(dir, W_OK, "the folder");
    for (const std::filesystem::path& part : storeFiles(file)) {
        if (!access.whyNotWritable.empty()) break;
        if (std::filesystem::exists(part)) access.whyNotWritable = refusal(part, W_OK, "the file");
    }
    return access;
}

PrivateCopy::PrivateCopy(const std::filesystem::path& file) {
    // mkdtemp replaces the X characters in place, so the string must be writable and afterwards
    // holds the real folder name. The folder it makes is open to this user only.
    std::string pattern = (std::filesystem::temp_directory_path() / "parking-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::filesystem::filesystem_error("cannot make a private folder", pattern,
                                                std::error_code(errno, std::generic_category()));
    }
    folder_ = pattern;
    file_ = folder_ / file.filename();
    try {
        // The write-ahead log holds the newest commits; the shared-memory index is rebuilt from it.
        for (const char* suffix : {"", "-wal"}) {
            std::filesystem::path from = file;
            from += suffix;
            std::filesystem::path to = file_;
            to += suffix;
            if (std::filesystem::exists(from)) std::filesystem::copy_file(from, to);
        }
    } catch (...) {
        // The destructor does not run when the constructor throws, so a half-made copy is removed
        // here. The error code overload keeps a failed cleanup from hiding the original exception.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        throw;
    }
}

PrivateCopy::~PrivateCopy() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace store
