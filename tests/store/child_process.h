#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace store_test {

/// Runs `body` in a forked child process and returns its result as the child's exit code (-1 if it died).
inline int exitCodeOfChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
            code = 98;
        }
        // Skip destructors and atexit handlers: they belong to the parent's test run.
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The user a test drops to when it runs as root, whom file permissions bind.
constexpr uid_t kPlainUser = 65534;

/// Gives `dir` and everything in it to the plain user when the test runs as root (and opens the folders
/// above it to everyone), so permission bits set afterwards bind the child of asPlainUser.
inline void handToPlainUser(const std::filesystem::path& dir) {
    if (geteuid() != 0) return;
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    for (std::filesystem::path up = dir.parent_path(); up != temp && up != up.root_path();
         up = up.parent_path())
        std::filesystem::permissions(up, std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add);
    chown(dir.c_str(), kPlainUser, kPlainUser);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        chown(entry.path().c_str(), kPlainUser, kPlainUser);
}

/// Runs `body` in a child process as the plain user (see handToPlainUser), returning its exit code.
inline int exitCodeAsPlainUser(const std::function<int()>& body) {
    return exitCodeOfChild([&] {
        if (geteuid() == 0 && (setgid(kPlainUser) != 0 || setuid(kPlainUser) != 0)) return 97;
        return body();
    });
}

}  // namespace store_test
