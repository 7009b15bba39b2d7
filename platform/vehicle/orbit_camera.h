#pragma once

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rigidbody.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace vehicle {

class VehicleController;

/// Circles the vehicle under a one-finger drag and zooms with a two-finger pinch; stands still while a
/// panel is open and does not orbit while a driving control is held.
class OrbitCamera : public engine::Component {
public:
    /// Name and members for scripts (the class registry).
    static constexpr std::string_view typeName = "OrbitCamera";
    static void describe(engine::ClassBuilder<OrbitCamera>& c);

    /// The vehicle orbited (its root object); the level's vehicle (levelVehicle) when not wired.
    engine::Ref<engine::GameObject> target;
    /// Metres from the orbit centre.
    float distance = 10.0f;
    /// Degrees of yaw and pitch per pixel of drag, per physics step's worth (0.02).
    float xSpeed = 250.0f;
    float ySpeed = 120.0f;
    /// Lowest and highest pitch, degrees.
    float yMinLimit = -20.0f;
    float yMaxLimit = 80.0f;
    /// Yaw and pitch, degrees.
    float x = 0.0f;
    float y = 0.0f;
    /// A driving control is held: no orbiting this frame (one value for the run of an engine).
    static bool& isCameramoving(engine::Engine& engine);
    /// The orbited vehicle's driving component, and its body (kept current every frame).
    engine::Ref<VehicleController> playerSr;
    engine::Ref<engine::Rigidbody> playerRigid;
    /// Degrees of field of view per pixel of pinch.
    float perspectiveZoomSpeed = 0.5f;

    /// Takes the level's vehicle when not wired, and its own angles as yaw and pitch.
    void start() override;
    /// Orbits `vehicle` (its root object) from now on, with its driving component and body.
    void follow(engine::GameObject* vehicle);
    /// Keeps playerRigid equal to the target's body.
    void update() override;
    /// Orbits by touch unless a panel is open or a control is held, then places the camera.
    void lateUpdate() override;
    /// Wraps once into -360..360, then limits to min..max.
    float ClampAngle(float angle, float min, float max);

private:
    bool controlHeld() const;
    void readTouches();
};

}  // namespace vehicle
