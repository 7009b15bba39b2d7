#pragma once

#include <string>
#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui.h"

namespace game {

/// One web-ad banner: when it is first shown it fetches its picture from the server; a tap opens the web ad
/// page (`ServerDataManager.WebURL`) in the device's browser.
class WebBanner : public engine::Component {
public:
    static constexpr std::string_view typeName = "WebBanner";
    static void describe(engine::ClassBuilder<WebBanner>& c);

    /// Where its picture is; empty when no server is set (the banner keeps its own caption).
    std::string pictureUrl;
    /// Where the picture shows, over the banner's caption once it has arrived.
    engine::Ref<engine::Image> picture;
    /// "hidden", "downloading", "shown" or "failed".
    std::string state = "hidden";

    /// Opens the web ad page.
    void OpenWebPage();

    void start() override;

private:
    engine::Routine fetchPicture();
};

}  // namespace game
