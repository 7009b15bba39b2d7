#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/store/preference_store.h"

namespace store {
namespace {
constexpr const char* kFolderName = "parking-game";

// Relative values are to be ignored, as the XDG base directory rules say.
std::filesystem::path absoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return {};
    return value;
}

std::filesystem::path homeDir() {
    std::filesystem::path home = absoluteFromEnv("HOME");
    if (!home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? std::filesystem::path(user->pw_dir) : std::filesystem::path(".");
}
}  // namespace

std::filesystem::path defaultDataDir() {
    const std::filesystem::path xdg = absoluteFromEnv("XDG_DATA_HOME");
    if (!xdg.empty()) return xdg / kFolderName;
    return homeDir() / ".local" / "share" / kFolderName;
}

}  // namespace store
