#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/engine/component.h"

namespace game {

/// The start-up splash of the menu: shown on the menu's first visit of a run, gone after at most `timer`
/// seconds or as soon as a rewarded video is ready, and not shown again in the same run.
class StartPromp : public engine::Component {
public:
    static constexpr std::string_view typeName = "StartPromp";
    static void describe(engine::ClassBuilder<StartPromp>& c);
    /// Set once the splash is done, for the rest of the run.
    static bool& startup(engine::Engine& engine);

    engine::Ref<engine::GameObject> splashScreen;
    float timer = 10.0f;

    void start() override;
    void update() override;
    void onDestroy() override;
    void Nothanks();
    void Yes_sure();

private:
    void done();
};

}  // namespace game
