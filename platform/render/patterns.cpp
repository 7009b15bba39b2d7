/*
 * Turns a material's pattern name into its enum value by walking a small constexpr table and
 * returning the first exact match.
 */
#include "platform/render/patterns.h"

#include <array>
#include <utility>

namespace render {

Pattern patternFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Pattern>, 14> kNames{{
        {"road", Pattern::Road},
        {"parking", Pattern::Parking},
        {"checker", Pattern::Checker},
        {"grass", Pattern::Grass},
        {"stripes", Pattern::Stripes},
        {"concrete", Pattern::Concrete},
        {"zebra", Pattern::Zebra},
        {"target", Pattern::Target},
        {"brick", Pattern::Brick},
        {"windows", Pattern::Windows},
        {"lit windows", Pattern::LitWindows},
        {"sand", Pattern::Sand},
        {"snow", Pattern::Snow},
        {"kerb", Pattern::Kerb},
    }};
    for (const auto& [text, pattern] : kNames)
        if (text == name) return pattern;
    // The match is case-sensitive, so "Road" ends up here. "plain" has no entry of its own and
    // arrives the same way.
    return Pattern::Plain;
}

}  // namespace render
