/*
 * Builds the dialogs that open over the menu pages, namely the cash store, settings, information
 * and exit prompt, and separately the loading panel. Each dialog builder follows one pattern:
 * create the panel, store it in GameManager, add widgets whose listeners call back into a
 * component, and store the opening animation. GameManager opens and closes the dialogs, while
 * rewards, sound and control settings, and promotions are handled by components created along the
 * way. The listeners hold raw pointers to the menu and those components, which must therefore
 * outlive the buttons.
 */
#include "game/ads/ads_caller.h"
#include "game/data/run_context.h"
#include "game/level/unity_ads_example.h"
#include "game/menu/sound_manager.h"
#include "game/scenes/menu_scene_parts.h"
#include "game/scenes/menu_widgets.h"
#include "platform/ads/ad_service.h"
#include "platform/engine/sprites.h"

namespace game::menu_scene {
namespace {

using engine::GameObject;
using engine::SpriteName;
using menu_ui::at;
namespace ui = engine::ui;

void buildCashStore(GameManager& menu, GameObject* canvas) {
    GameManager* m = &menu;
    GameObject* store = menu_ui::dialog("CashStorePanel", canvas, 640, 340);
    menu.cashStoreObj = store;
    // The store pays into the cash balance ("$"), the one the garage spends.
    menu_ui::title("CashStoreTitle", store, at(0.5f, 1, 0, -30, 500, 50), "GET CASH");
    ui::text("CashStoreText", store, at(0.5f, 0.62f, 0, 0, 580, 40), "Watch a video to earn $ 200 cash", 28);
    // Free cash is offer 0: the offer is recorded, then a watched video pays it.
    auto* offers = GameObject::create("RewardOffers")->addComponent<UnityAdsExample>();
    offers->noticeTxt = ui::text("NoVideoText", store, at(0.5f, 0.5f, 0, 0, 580, 28),
                                 UnityAdsExample::kNoVideo, 20, menu_ui::palette::gold);
    // The notice line takes its place in the layout now but stays hidden until there is something
    // to report.
    offers->noticeTxt->gameObject().setActive(false);
    auto* caller = offers->gameObject().addComponent<AdsCaller>();
    engine::Button* watch = menu_ui::action(
        "FreeCoinsButton", store, at(0.5f, 0.22f, -150, 0, 260, 90), "WATCH VIDEO",
        [offers] {
            offers->buttonIndexShow(0);
            offers->FreeCashMenu();
        },
        menu_ui::palette::gold);
    engine::Button* special = menu_ui::action(
        "OfferAdButton", store, at(0.5f, 0.22f, 150, 0, 260, 90), "SPECIAL OFFER", [caller, offers] {
            // The check below runs in the same press, directly after the request. It relies on the
            // overlay already counting as showing when IntAdsShow returns; an ad that opened later
            // would be answered with the notice as well.
            caller->IntAdsShow();
            // Offline, without a fill or within the frequency cap nothing shows: the press is still answered.
            if (!ads::adService(caller->engine()).overlay().showing())
                offers->showNotice("No offer right now: try again in a moment");
        });
    // Both captions on one line with room about them, the longer one setting the size.
    for (engine::Button* offer : {watch, special}) menu_ui::captionOf(*offer)->fontSize = 28;
    menu_ui::icon("CashStoreCloseButton", store, at(1, 1, -12, -12, 60, 60), SpriteName::Close,
                  [m] { m->CashStoreHide(); });
    menu.cashStoreAnim = menu_ui::popIn(store);
}

/// One control scheme's button in its chosen and its not-chosen look; both choose the scheme.
void schemeButton(GameObject* panel, std::string name, std::string caption, float x,
                  void (SoundManager::*choose)(), SoundManager* settings, SoundManager::ObjectRef& on,
                  SoundManager::ObjectRef& off) {
    // Both looks share one place and one action, so which of them the player sees depends on which
    // object is active. The two references are outputs: they hand the objects to SoundManager,
    // which can then swap them. The method pointer lets this one helper serve all three schemes.
    const menu_ui::Place place = at(0.5f, 0.5f, x, 0, 220, 80);
    on = &menu_ui::action(
              name + "ON", panel, place, caption, [settings, choose] { (settings->*choose)(); },
              menu_ui::palette::confirm)
              ->gameObject();
    off = &menu_ui::action(
               name + "OFF", panel, place, caption, [settings, choose] { (settings->*choose)(); },
               menu_ui::palette::dim)
               ->gameObject();
}

void buildSettings(GameManager& menu, GameObject* canvas) {
    GameManager* m = &menu;
    GameObject* panel = menu_ui::dialog("SettingsPanel", canvas, 820, 440);
    menu.soundMenuObj = panel;
    // SoundManager lives on the dialog itself, alongside the widgets whose listeners point to it,
    // so component and buttons belong to the same panel.
    auto* settings = panel->addComponent<SoundManager>();
    menu_ui::title("SettingsTitle", panel, at(0.5f, 1, 0, -30, 500, 50), "SETTINGS");
    ui::text("VolumeCaption", panel, at(0.5f, 0.74f, -300, 0, 160, 36), "VOLUME", 28);
    settings->soundvol = ui::slider("VolumeSlider", panel, at(0.5f, 0.74f, 60, 0, 480, 36), 1.0f);
    // Attached after the slider has been built, so the starting value of 1.0 does not run
    // setSoundVol. The value passed to the listener is ignored; the component has the slider
    // itself in soundvol.
    settings->soundvol->onValueChanged.push_back([settings](float) { settings->setSoundVol(); });
    // The three schemes stand 240 apart and are 220 wide, which leaves gaps of 20. The last two
    // arguments must be the fields of the same scheme as the method, or a choice would light up
    // the wrong button.
    schemeButton(panel, "WheelSteer", "WHEEL", -240, &SoundManager::ControllMenuWheel, settings,
                 settings->wheelSteerON, settings->wheelSteerOFF);
    schemeButton(panel, "ArrowSteer", "BUTTONS", 0, &SoundManager::ControllMenuTouch, settings,
                 settings->ArrowSteerON, settings->ArrowSteerOFF);
    schemeButton(panel, "Tilt", "TILT", 240, &SoundManager::ControllMenuTilt, settings, settings->TiltON,
                 settings->TiltOFF);
    // Filled before the loop below, which reads one colour per quality button by index; an empty
    // list there would be read out of range.
    settings->qualitycol = {engine::Color::hex(0x8fb3d9), engine::Color::hex(0x8fb3d9),
                            engine::Color::hex(0x8fb3d9)};
    // The level is the number given to SetQualityLevel, not the position in this table: rows 0, 1
    // and 2 stand for levels 2, 3 and 5. The image pointer names the SoundManager field that
    // receives the button's picture.
    const struct {
        const char* name;
        const char* caption;
        int level;
        SoundManager::ImageRef* image;
    } qualities[] = {{"QualityGood", "GOOD", 2, &settings->goodImg},
                     {"QualityBest", "BEST", 3, &settings->bestImg},
                     {"QualityFantastic", "FANTASTIC", 5, &settings->FantasticImg}};
    // Subtracting 1 centres the row: the buttons land at -240, 0 and 240.
    for (int i = 0; i < 3; ++i) {
        // Copied into a local so that the listener can capture it by value; the table is gone once
        // this function returns, long before a press.
        const int level = qualities[i].level;
        engine::Button* button = menu_ui::action(
            qualities[i].name, panel, at(0.5f, 0.15f, 240.0f * static_cast<float>(i - 1), 0, 220, 70),
            qualities[i].caption, [settings, level] { settings->SetQualityLevel(level); },
            settings->qualitycol[static_cast<size_t>(i)]);
        *qualities[i].image = button->getComponent<engine::Image>();
    }
    menu_ui::icon("SettingsCloseButton", panel, at(1, 1, -12, -12, 60, 60), SpriteName::Close,
                  [m] { m->OptionMenu(); });
    menu.soundAnim = menu_ui::popIn(panel);
}

void buildInfo(GameManager& menu, GameObject* canvas) {
    GameManager* m = &menu;
    GameObject* panel = menu_ui::dialog("InfoPanel", canvas, 640, 320);
    menu.InfomenuObj = panel;
    menu_ui::title("InfoTitle", panel, at(0.5f, 1, 0, -30, 500, 50), "ABOUT");
    ui::text("InfoText", panel, at(0.5f, 0.6f, 0, 0, 580, 96),
             "Drive, avoid the obstacles and park in the marked spot.", 26);
    // Created blank, with no version written here; GameManager gets the text object and can fill
    // it in.
    menu.infovrTxt =
        ui::text("VersionText", panel, at(0.5f, 0, 0, 56, 400, 36), "", 26, menu_ui::palette::dim);
    menu_ui::icon("InfoCloseButton", panel, at(1, 1, -12, -12, 60, 60), SpriteName::Close,
                  [m] { m->InfoMenu(); });
    menu.infoMenuAnim = menu_ui::popIn(panel);
}

void buildExitPrompt(GameManager& menu, GameObject* canvas) {
    GameManager* m = &menu;
    GameObject* panel = menu_ui::dialog("ExitPanel", canvas, 760, 520);
    menu.exitMenuObj = panel;
    // Five promotion backgrounds; a tap on the one shown opens the promoted game.
    const uint32_t tints[] = {0x3a7bd5, 0xd5703a, 0x3ad57b, 0xa33ad5, 0xd5c23a};
    GameManager::ObjectRef* backgrounds[] = {&menu.BgImg1, &menu.BgImg2, &menu.BgImg3, &menu.BgImg4,
                                             &menu.BgImg5};
    // Starts as null pointers and is filled by index in the loop. buildExitAds reads every slot,
    // so the loop's five rounds have to match Exit_Ads::kPromotions.
    std::array<engine::Image*, Exit_Ads::kPromotions> pictures{};
    // The five backgrounds lie on the same spot, so they are alternatives and not a list. BgImg1
    // to BgImg5 let the menu choose which one is active; index 0 becomes ExitAd1 and BgImg1.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "ExitAd" + std::to_string(i + 1);
        engine::Button* promotion = ui::button(
            name, panel, at(0.5f, 1, 0, -20, 720, 280), SpriteName::Panel, "PLAY OUR OTHER GAME",
            [m] { m->GameAds1(); }, engine::Color::hex(tints[i]));
        // captionOf can come back empty, in which case the size is simply left alone.
        if (engine::Text* caption = menu_ui::captionOf(*promotion))
            caption->fontSize = menu_ui::kLargestCaption;
        *backgrounds[i] = &promotion->gameObject();
        // The downloaded promotion (the server's are twice as wide as high), over the button's own picture
        // once it has arrived.
        engine::Image* picture = ui::image(name + "Picture", &promotion->gameObject(),
                                           at(0.5f, 0.5f, 0, 0, 524, 262), SpriteName::None);
        // The picture covers most of the button. Without this it could catch the tap itself and
        // keep it from the button underneath.
        picture->raycastTarget = false;
        // While it is off, the button's tint and its caption remain visible, so the prompt looks
        // complete even if no picture ever comes.
        picture->setEnabled(false);
        pictures[static_cast<size_t>(i)] = picture;
    }
    // Has to follow the loop, since it copies the picture pointers into the Exit_Ads fields. The
    // array itself is local and is not needed after the call.
    buildExitAds(pictures);
    ui::text("ExitQuestion", panel, at(0.5f, 0, 0, 150, 700, 44), "Do you really want to quit?", 32);
    menu_ui::action(
        "ExitYesButton", panel, at(0.5f, 0, -180, 40, 220, 80), "YES", [m] { m->quietgame(); },
        menu_ui::palette::warning);
    menu_ui::action(
        "ExitNoButton", panel, at(0.5f, 0, 80, 40, 220, 80), "NO", [m] { m->cancelMenu(); },
        menu_ui::palette::confirm);
    // Unlike the promotion buttons above, which call GameAds1, this one leads to GameAds2.
    menu_ui::icon("ExitMoreGamesButton", panel, at(0.5f, 0, 280, 44, 72, 72), SpriteName::Play,
                  [m] { m->GameAds2(); });
    menu.exitAnim = menu_ui::popIn(panel);
}

}  // namespace

// None of the four builders reads what another has made; each fills its own GameManager fields.
void buildOverlays(GameManager& menu, GameObject* canvas) {
    buildCashStore(menu, canvas);
    buildSettings(menu, canvas);
    buildInfo(menu, canvas);
    buildExitPrompt(menu, canvas);
}

GameObject* buildLoadingPanel() {
    // Order 50 puts this canvas above the menu's others, which use 0, 10 and 20, so the panel
    // covers open dialogs and prompts too.
    GameObject* canvas = ui::canvas("LoadingCanvas", 50);
    GameObject* panel = menu_ui::page("LoadingPanel", canvas, false);
    // An alpha of 0.92 darkens the menu almost completely but lets a trace of it show through.
    panel->getComponent<engine::Image>()->color = {0.02f, 0.03f, 0.06f, 0.92f};
    ui::text("LoadingText", panel, at(0.5f, 0.4f, 0, 0, 400, 50), "LOADING...", 40);
    menu_ui::pulse(&ui::image("LoadingSpinner", panel, at(0.5f, 0.58f, 0, 0, 96, 96), SpriteName::RoundButton)
                        ->gameObject());
    // The panel is returned and not stored in GameManager, because the level pages take it as an
    // argument and pass it to their LevelSelect.
    return panel;
}

}  // namespace game::menu_scene
