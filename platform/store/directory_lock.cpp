/*
 * Keeps two stores from using one data folder by holding an exclusive flock on a file inside it.
 * The lock belongs to the open descriptor and ends when the destructor closes it or the process
 * exits. The file stays behind, so its presence alone does not mean the folder is in use.
 */
#include "platform/store/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/store/preference_store.h"

namespace store {
namespace {
int lockRetryingInterrupts(int fd) {
    int rc;
    do {
        rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc;
}
}  // namespace

DirectoryLock::DirectoryLock(const std::filesystem::path& dir) {
    const std::filesystem::path lockFile = dir / "preferences.lock";
    // Close-on-exec keeps a launched program from inheriting the descriptor and holding the lock
    // after the game exits.
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        throw StoreError("cannot create the lock file " + lockFile.string() + ": " + std::strerror(errno));
    }
    if (lockRetryingInterrupts(fd_) == 0) return;
    // Saved first, because close may overwrite errno.
    const int error = errno;
    ::close(fd_);
    if (error == EWOULDBLOCK) throw StoreError("another running copy of the game is using " + dir.string());
    throw StoreError("cannot lock " + lockFile.string() + ": " + std::strerror(error));
}

DirectoryLock::~DirectoryLock() {
    ::close(fd_);
}

}  // namespace store
