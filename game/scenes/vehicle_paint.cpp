#include "game/scenes/vehicle_paint.h"

#include <cstdint>
#include <iterator>

#include "game/data/run_context.h"

namespace game {
namespace {

// Each vehicle's own colour, by vehicle index: car, bus, truck, coupe, taxi, hatchback.
constexpr uint32_t kOwnColours[] = {0xd3302f, 0xf2b705, 0x2f6fd3, 0x2a2a30, 0xf5c518, 0x2f9e52};

}  // namespace

engine::Color vehicleColour(engine::Engine& engine, int index) {
    const auto& painted = context(engine).vehiclePaint;
    if (const auto it = painted.find(index); it != painted.end()) return it->second;
    const bool own = index >= 0 && index < static_cast<int>(std::size(kOwnColours));
    return engine::Color::hex(kOwnColours[own ? index : 0]);
}

}  // namespace game
