/*
 * Counts a picture's distinct colours: each RGB triple is packed into one integer and a set drops
 * the repeats.
 */
#include "tests/render/gl_fixture.h"

#include <unordered_set>

namespace rendertest {

size_t distinctColours(const render::Picture& picture) {
    std::unordered_set<uint32_t> colours;
    for (size_t i = 0; i + 2 < picture.rgb.size(); i += 3)
        colours.insert(picture.rgb[i] << 16 | picture.rgb[i + 1] << 8 | picture.rgb[i + 2]);
    return colours.size();
}

}  // namespace rendertest
