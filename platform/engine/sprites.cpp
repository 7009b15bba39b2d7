/*
 * Converts between sprites and their names through one table, by index one way and by linear
 * search the other.
 */
#include "platform/engine/sprites.h"

namespace engine {
namespace {

// Checked at compile time because nameOf uses the enum value directly as an index into the table.
constexpr bool inEnumOrder() {
    for (size_t i = 0; i < kSpriteNames.size(); ++i)
        if (static_cast<size_t>(kSpriteNames[i].first) != i) return false;
    return static_cast<size_t>(SpriteName::Video) + 1 == kSpriteNames.size();
}
static_assert(inEnumOrder(), "the name table lists every sprite once, in enum order");

}  // namespace

std::string_view nameOf(SpriteName sprite) {
    const auto index = static_cast<size_t>(sprite);
    return index < kSpriteNames.size() ? kSpriteNames[index].second : std::string_view{};
}

std::optional<SpriteName> spriteNamed(std::string_view name) {
    for (const auto& [sprite, spelled] : kSpriteNames)
        if (spelled == name) return sprite;
    return std::nullopt;
}

}  // namespace engine
