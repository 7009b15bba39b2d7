#pragma once

#include "game/menu/garage_camera.h"

namespace game {

/// Sends the garage camera back to its first station, the view behind the menu's pages, whenever the garage
/// closes (its back button, the back key, a purchase), so that the pages never show a vehicle close up.
class GarageHomeStation : public engine::Component {
public:
    engine::Ref<GarageCamera> camera;

    void onDisable() override;
};

}  // namespace game
