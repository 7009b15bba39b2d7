#pragma once

#include <string_view>

#include "game/menu/car_select.h"
#include "platform/engine/camera.h"
#include "platform/engine/class_registry.h"

namespace game {

/// Where the vehicle list's camera stands for a vehicle: how far back along its line of sight, and the height
/// over the floor it looks at.
struct ShowroomFraming {
    float distance = 0;
    float lookHeight = 0;
};

/// The framing that shows a body of `size` (standing `clearance` off the floor) whole, from any heading, in a
/// view of `verticalFov` degrees and width over height `aspect`, with room around it for the list's buttons.
ShowroomFraming showroomFraming(engine::Vec3 size, float clearance, float verticalFov, float aspect);

/// Frames the vehicle the list shows: the list's camera moves back along its line of sight as far as that
/// vehicle's size asks, so that a bus or a truck shows whole as a car does; between two vehicles it eases.
class ShowroomCamera : public engine::Component {
public:
    static constexpr std::string_view typeName = "ShowroomCamera";
    static void describe(engine::ClassBuilder<ShowroomCamera>& c);

    /// The vehicle list whose shown vehicle is framed.
    engine::Ref<CarSelect> list;
    /// Where the shown vehicle stands.
    engine::Ref<engine::GameObject> point;

    void start() override;
    void lateUpdate() override;

private:
    ShowroomFraming wanted() const;
    void place();
    bool ready() const;

    ShowroomFraming shown_;
};

}  // namespace game
