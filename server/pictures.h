#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace server {

/// Width and height of the promotion pictures the server draws.
inline constexpr int kPictureWidth = 512;
inline constexpr int kPictureHeight = 256;

/// A PNG promotion picture: the title in large letters over a band in the colour of picture `slot` (1 to 5).
std::vector<std::uint8_t> drawPromotionPicture(const std::string& title, int slot);

}  // namespace server
