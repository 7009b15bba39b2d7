#pragma once

#include <cstdint>
#include <vector>

namespace app {

/// The game's icon, `size` pixels square: straight (not premultiplied) RGBA, top row first.
std::vector<uint8_t> paintGameIcon(int size);

}  // namespace app
