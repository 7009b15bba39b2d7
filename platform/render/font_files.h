#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace render {

/// Folders searched for the UI's font files, in order: $PARKING_FONT_DIR, the user's font folders, then the
/// system's (Debian's fonts-dejavu-core puts DejaVu Sans under /usr/share/fonts/truetype/dejavu).
std::vector<std::string> fontFolders();

/// The path of a font file found in one of the folders, or none.
std::optional<std::string> findFontFile(std::string_view fileName);

}  // namespace render
