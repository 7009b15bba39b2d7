/*
 * Builds a shared material from a name, colour and glow flag, leaving pattern and gloss at their
 * defaults.
 */
#include "platform/engine/mesh_renderer.h"

namespace engine {

MaterialRef makeMaterial(std::string name, Color color, bool emissive) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    material->color = color;
    material->emissive = emissive;
    return material;
}

}  // namespace engine
