#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/class_registry.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace game {

/// Shows the scene's web-ad banners once ads are on for the run ("isads" 1) and leaves them shown until the
/// scene ends.
class WebManager : public engine::Component {
public:
    static constexpr std::string_view typeName = "WebManager";
    static void describe(engine::ClassBuilder<WebManager>& c);
    /// The last one created.
    static engine::Ref<WebManager>& Instance(engine::Engine& engine);

    /// The banners, set in the scene; they start hidden.
    std::vector<engine::Ref<engine::GameObject>> WebBaner;

    /// Online with ads on: reads "webads", and does nothing with it.
    void ShowWebAds();
    /// Waits, a check a frame, until "isads" is 1, then shows every banner in list order.
    engine::Routine wait();

    void awake() override;
    void start() override;
};

}  // namespace game
