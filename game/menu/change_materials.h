#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/class_registry.h"
#include "platform/engine/mesh_renderer.h"

namespace game {

/// A colour button: repaints the chosen vehicle's material with the colour its object's name gives
/// ("0"-"13").
class ChangeMaterials : public engine::Component {
public:
    static constexpr std::string_view typeName = "ChangeMaterials";
    static void describe(engine::ClassBuilder<ChangeMaterials>& c);

    /// The body material of each vehicle, by vehicle index.
    std::vector<engine::MaterialRef> materials;
    /// The colours, by colour number.
    std::vector<engine::Color> newcolor;

    /// Colour buttons there are.
    static constexpr int kColourCount = 14;

    /// Paints the material of "CarID" in this button's colour, for the levels of this run too; the colour is
    /// not stored.
    void changeCol();
};

}  // namespace game
