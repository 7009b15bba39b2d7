// Draws the game's icon for the desktop: parking-icon FOLDER SIZE... writes
// FOLDER/SIZExSIZE/apps/parking-game.png for each size, the layout of an icon theme.
#include <stb_image_write.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "app/icon/game_icon.h"

// Sizes are handled in the order given, so a bad one ends the run with the icons before it already
// written.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: parking-icon FOLDER SIZE...\n";
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        std::string_view text = argv[i];
        int size = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        // from_chars stops at the first character that is no digit, so "48px" is caught by `end`
        // falling short, and a number too large for int by `error`.
        if (error != std::errc() || end != text.data() + text.size() || size < 8 || size > 1024) {
            std::cerr << "error: icon size must be a whole number from 8 to 1024, not " << text << "\n";
            return 2;
        }
        std::string side = std::to_string(size);
        std::filesystem::path dir = std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
        std::filesystem::create_directories(dir);
        std::filesystem::path file = dir / "parking-game.png";
        // The painted pixels are a temporary that lives until the call returns; each row takes
        // four bytes a pixel.
        if (!stbi_write_png(file.c_str(), size, size, 4, app::paintGameIcon(size).data(), size * 4)) {
            std::cerr << "error: cannot write " << file.string() << "\n";
            return 1;
        }
    }
    return 0;
}
