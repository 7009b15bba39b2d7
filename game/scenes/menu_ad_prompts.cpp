#include "game/ads/consent_prompt.h"
#include "game/ads/start_promp.h"
#include "game/level/unity_ads_example.h"
#include "game/scenes/menu_scene_parts.h"
#include "game/scenes/menu_widgets.h"
#include "platform/engine/ui_builder.h"

namespace game::menu_scene {
namespace {

using engine::GameObject;
using menu_ui::at;
namespace ui = engine::ui;

// The splash's buttons also take it off the screen: on their own they only mark it done, and a splash left
// up would cover the menu for the rest of the run.
void buildSplash(GameObject* canvas) {
    GameObject* splash = menu_ui::page("SplashScreen", canvas, true);
    // Over the home page, whose title and buttons must not show through.
    splash->getComponent<engine::Image>()->color = {0.04f, 0.06f, 0.11f, 0.98f};
    auto* promp = splash->addComponent<StartPromp>();
    promp->splashScreen = splash;
    // Not on the splash, which its own button hides: the offer's video and notice come after it has gone.
    auto* offers = GameObject::create("SplashOffers")->addComponent<UnityAdsExample>();
    // Over the home page where its notices show, as the splash has gone by the time it is needed.
    offers->noticeTxt = ui::text("SplashNoVideoText", canvas, at(0.5f, 0, 0, 160, 900, 36),
                                 UnityAdsExample::kNoVideo, 24, menu_ui::palette::gold);
    offers->noticeTxt->gameObject().setActive(false);
    menu_ui::title("SplashTitle", splash, at(0.5f, 0.72f, 0, 0, 900, 70), "FREE CASH TO START");
    ui::text("SplashText", splash, at(0.5f, 0.58f, 0, 0, 900, 44), "Watch a short video and get $ 200 cash",
             30);
    menu_ui::action(
        "SplashYesButton", splash, at(0.5f, 0.36f, 160, 0, 280, 90), "YES, SURE",
        [promp, offers, splash] {
            promp->Yes_sure();
            splash->setActive(false);
            offers->buttonIndexShow(0);
            offers->ShowRewardedAd();
        },
        menu_ui::palette::gold);
    menu_ui::action(
        "SplashNoButton", splash, at(0.5f, 0.36f, -160, 0, 280, 90), "NO, THANKS",
        [promp, splash] {
            promp->Nothanks();
            splash->setActive(false);
        },
        menu_ui::palette::dim);
}

void buildConsent(GameObject* canvas) {
    GameObject* panel = menu_ui::dialog("ConsentPanel", canvas, 760, 400);
    // The question starts hidden, so the component that decides whether to show it sits on the canvas.
    auto* prompt = canvas->addComponent<ConsentPrompt>();
    prompt->consentPanel = panel;
    menu_ui::title("ConsentTitle", panel, at(0.5f, 1, 0, -34, 660, 50), "ADS AND YOUR DATA");
    ui::text("ConsentText", panel, at(0.5f, 0.6f, 0, 0, 680, 90),
             "May our ad partners use data from this device to show ads that suit you?", 26);
    menu_ui::action(
        "ConsentYesButton", panel, at(0.5f, 0.22f, 150, 0, 240, 80), "YES", [prompt] { prompt->Agree(); },
        menu_ui::palette::confirm);
    menu_ui::action(
        "ConsentNoButton", panel, at(0.5f, 0.22f, -150, 0, 240, 80), "NO", [prompt] { prompt->Refuse(); },
        menu_ui::palette::dim);
}

}  // namespace

void buildAdPrompts(GameObject* canvas) {
    buildSplash(canvas);
    buildConsent(canvas);
}

}  // namespace game::menu_scene
