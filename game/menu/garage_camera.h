#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/class_registry.h"
#include "platform/engine/routine.h"

namespace game {

/// The garage's camera: keeps turning towards its target and glides between fixed stations when asked.
class GarageCamera : public engine::Component {
public:
    static constexpr std::string_view typeName = "GarageCamera";
    static void describe(engine::ClassBuilder<GarageCamera>& c);

    /// The object looked at; none keeps the camera still.
    engine::Ref<engine::GameObject> target;
    /// The camera stations, in order.
    std::vector<engine::Vec3> camPosition;
    /// Glide lengths per second.
    float cameraMoveSpeed = 1.0f;
    /// Euler angles (degrees) given to the camera in the last frame.
    engine::Vec3 currentAngle{0, 0, 0};
    /// Index of the current station.
    int targetPosition = 0;

    /// Looks at `transform_t` from now on.
    void SetTarget(engine::Transform* transform_t);
    /// Advances to the next station, wrapping, and glides there.
    void NextTarget();
    /// Glides to the station at `targetPosition`; `number` is what the widget passes and is not used.
    void GoTarget(int number);
    /// From station 1 goes back to station 0; elsewhere does nothing.
    void DeActivateTarget();
    /// Moves `resourceTransform` in a straight line to `endPosition`, `speed` glide lengths per second.
    engine::Routine MoveResource(engine::Transform* resourceTransform, engine::Vec3 endPosition, float speed);

    void start() override;
    void update() override;

private:
    void glideToCurrentStation();
    engine::Routine recordAngleAfterFirstFrame();
};

}  // namespace game
