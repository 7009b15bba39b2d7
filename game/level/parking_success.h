#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"

namespace game {

class ParkingDestination;

/// Keeps a reference to the level's parking goal.
class ParkingSuccess : public engine::Component {
public:
    static constexpr std::string_view typeName = "ParkingSuccess";
    static void describe(engine::ClassBuilder<ParkingSuccess>& c);

    engine::Ref<ParkingDestination> parkDestObj;

    void start() override;
};

}  // namespace game
