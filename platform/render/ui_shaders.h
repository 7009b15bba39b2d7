#pragma once

namespace render::shaders {

/// UI quads on the reference canvas, output premultiplied. The fragment shader is built per MODE (0 frames:
/// rounded boxes drawn from their distance, 1 atlas sprites, 2 distance-field glyphs) and RADIAL (1 for
/// radial fills), so no pixel pays for what its quad does not use.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace render::shaders
