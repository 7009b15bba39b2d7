/*
 * Picks the per-user folder from an environment variable, else from the home folder; it only
 * builds paths and creates nothing on disk.
 */
#include "platform/engine/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {
constexpr const char* kFolderName = "parking-game";

// Relative values are to be ignored, as the XDG base directory rules say.
std::filesystem::path absoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    // An empty value fails this test too and counts as unset.
    if (!value || value[0] != '/') return {};
    return value;
}

std::filesystem::path homeDir() {
    std::filesystem::path home = absoluteFromEnv("HOME");
    if (!home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    // With no home in the user database either, the path is relative to the working directory.
    return user && user->pw_dir ? std::filesystem::path(user->pw_dir) : std::filesystem::path(".");
}
}  // namespace

std::filesystem::path userFolder(const char* variable, const char* underHome) {
    const std::filesystem::path xdg = absoluteFromEnv(variable);
    if (!xdg.empty()) return xdg / kFolderName;
    return homeDir() / underHome / kFolderName;
}

std::filesystem::path cacheFolder() {
    return userFolder("XDG_CACHE_HOME", ".cache");
}

}  // namespace engine
