/*
 * Builds hidden web-ad banners and the manager that holds them; the caller collects the banners
 * and passes them to buildWebManager.
 */
#include "game/scenes/web_banners.h"

#include <string>

#include "game/ads/api_manager.h"
#include "game/ads/web_banner.h"
#include "game/ads/web_manager.h"
#include "game/data/run_context.h"
#include "platform/engine/sprites.h"

namespace game {

engine::GameObject* buildWebBanner(engine::GameObject* parent, engine::ui::Place place) {
    engine::Button* strip = engine::ui::button("WebBanner", parent, place, engine::SpriteName::Panel,
                                               "MORE GAMES", {}, engine::Color::hex(0x2b3a55));
    engine::GameObject& banner = strip->gameObject();
    auto* component = banner.addComponent<WebBanner>();
    // The callback needs the component, which can only be added once the button exists, so it is
    // attached here and not passed to ui::button.
    strip->addListener([component] { component->OpenWebPage(); });
    // The server's pictures are twice as wide as high.
    engine::Image* picture = engine::ui::image(
        "WebBannerPicture", &banner, {{0.5f, 0.5f}, {0, 0}, {place.size.y * 2 - 8, place.size.y - 4}},
        engine::SpriteName::None);
    // The picture lies over the strip, so it must let taps through to the button. It stays
    // disabled at first to leave the caption visible. On a strip 64 high it measures 120 by 60.
    picture->raycastTarget = false;
    picture->setEnabled(false);
    component->picture = picture;
    component->pictureUrl =
        serviceUrl(context(component->engine()).online.serverUrl, "/promo/creatives/pl-102.png");
    banner.setActive(false);
    return &banner;
}

void buildWebManager(const std::vector<engine::GameObject*>& banners) {
    auto* manager = engine::GameObject::create(std::string(WebManager::typeName))->addComponent<WebManager>();
    for (engine::GameObject* banner : banners) manager->WebBaner.emplace_back(banner);
}

}  // namespace game
