#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/class_registry.h"

namespace game {

/// One level page: its children are the thirty level buttons. Shows which levels are open, highlights the
/// newest one and starts the chosen level's scene.
class LevelSelect : public engine::Component {
public:
    static constexpr std::string_view typeName = "LevelSelect";
    static void describe(engine::ClassBuilder<LevelSelect>& c);

    /// Lock overlay of each level button, by level index.
    std::vector<engine::Ref<engine::GameObject>> Locks;
    /// Picture of the newest unlocked level's button.
    engine::SpriteName SelLevImg = engine::SpriteName::None;
    /// Picture of every other level button.
    engine::SpriteName unSeleImg = engine::SpriteName::None;
    /// Shown while the level scene loads.
    engine::Ref<engine::GameObject> loadingObj;
    /// The mode's unlock counter, read when the page starts.
    int temp = 0;

    /// Records level `id` for the current mode and loads its scene in the background.
    void LoadLevel(int id);

    void start() override;

private:
    void showButton(int level, engine::SpriteName sprite, engine::Color numberColor);
};

}  // namespace game
