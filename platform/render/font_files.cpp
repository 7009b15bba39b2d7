/*
 * Finds a font by file name, trying folders in order of preference: those named by the environment
 * come before the system ones, so a user's copy wins. Folders are listed whether or not they
 * exist.
 */
#include "platform/render/font_files.h"

#include <cstdlib>
#include <filesystem>

namespace render {

std::vector<std::string> fontFolders() {
    std::vector<std::string> folders;
    if (const char* custom = std::getenv("PARKING_FONT_DIR")) folders.emplace_back(custom);
    if (const char* data = std::getenv("XDG_DATA_HOME")) folders.push_back(std::string(data) + "/fonts");
    if (const char* home = std::getenv("HOME")) {
        folders.push_back(std::string(home) + "/.local/share/fonts");
        folders.push_back(std::string(home) + "/.fonts");
    }
    for (const char* system : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                               "/usr/share/fonts/TTF", "/usr/local/share/fonts", "/usr/share/fonts"})
        folders.emplace_back(system);
    return folders;
}

std::optional<std::string> findFontFile(std::string_view fileName) {
    for (const std::string& folder : fontFolders()) {
        std::filesystem::path candidate = std::filesystem::path(folder) / fileName;
        std::error_code error;
        // With an error code, a missing or unreadable folder counts as no match instead of
        // throwing. Subfolders are not searched.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
    }
    return std::nullopt;
}

}  // namespace render
