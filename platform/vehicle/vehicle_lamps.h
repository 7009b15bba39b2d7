#pragma once

#include "platform/engine/component.h"
#include "platform/engine/mesh_renderer.h"

namespace vehicle {

/// Lights the tail lamps brighter while its object's VehicleController brakes and the reverse lamps while it
/// is in reverse.
class VehicleLamps : public engine::Component {
public:
    engine::MaterialRef brakeLamps, reverseLamps;
    void update() override;
};

}  // namespace vehicle
