/*
 * Recolours the current vehicle from a button whose object name is the colour's index in
 * `newcolor`. The colour goes to that vehicle's material and to the run's paint record, both by
 * vehicle index.
 */
#include "game/menu/change_materials.h"

#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "platform/engine/log.h"

namespace game {
namespace {

/// The colour number a button's name spells, or -1.
int colourNumber(const std::string& name) {
    // Compares the whole text, so "3" gives 3 while "03" gives -1, as does a number of
    // `kColourCount` or more.
    for (int n = 0; n < ChangeMaterials::kColourCount; ++n)
        if (name == std::to_string(n)) return n;
    return -1;
}

}  // namespace

void ChangeMaterials::describe(engine::ClassBuilder<ChangeMaterials>& c) {
    c.op("changeCol", &ChangeMaterials::changeCol)
        .field("newcolor", &ChangeMaterials::newcolor)
        .computed("materialColors", [](ChangeMaterials& m) {
            std::vector<engine::Color> colours;
            // A missing material adds a default colour, so positions in the result still match the
            // vehicle indexes.
            for (const auto& material : m.materials)
                colours.push_back(material ? material->color : engine::Color{});
            return colours;
        });
}
PARKING_REGISTER_CLASS(ChangeMaterials);

void ChangeMaterials::changeCol() {
    const int colour = colourNumber(gameObject().name());
    if (colour < 0 || static_cast<size_t>(colour) >= newcolor.size()) return;
    const int vehicle = context(engine()).prefs().get(keys::CarID);
    // Returns before either write, so material and paint record change together or not at all.
    if (vehicle < 0 || static_cast<size_t>(vehicle) >= materials.size() ||
        !materials[static_cast<size_t>(vehicle)]) {
        engine::log("ChangeMaterials: no material for vehicle " + std::to_string(vehicle));
        return;
    }
    materials[static_cast<size_t>(vehicle)]->color = newcolor[static_cast<size_t>(colour)];
    // What is painted here is what the levels drive.
    context(engine()).vehiclePaint[vehicle] = newcolor[static_cast<size_t>(colour)];
}

}  // namespace game
