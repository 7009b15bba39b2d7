/*
 * Connects the buttons and keys of a built level scene to the components that act on them.
 * wireButtons is the entry: it wires the driving display, the settings, the result panels and the
 * video offers, then the keyboard shortcuts. Handlers hold a Ref to their target and test it at
 * click time, so a click that outlives its target does nothing. The buttons themselves are used
 * without a test and must exist before the wiring starts.
 */
#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "game/level/change_cam_view.h"
#include "game/level/level_manager.h"
#include "game/level/reverse_gear_sr.h"
#include "game/level/unity_ads_example.h"
#include "game/scenes/level_control_view.h"
#include "game/scenes/level_key_bindings.h"
#include "game/scenes/level_scene_parts.h"
#include "platform/engine/sprites.h"

namespace game::levels {
namespace {

using engine::GameObject;
using engine::Key;
using engine::Ref;

/// A click on the button calls the operation on the target while the target lives.
template <class T>
void bind(const Ref<engine::Button>& button, T* target, void (T::*operation)()) {
    Ref<T> ref = target;
    button->addListener([ref, operation] {
        if (T* live = ref.get()) (live->*operation)();
    });
}

Ref<GameObject> objectOf(const Ref<engine::Button>& button) {
    return &button->gameObject();
}

// The caption comes from the stored preference, and a value that is neither buttons nor tilt reads
// as WHEEL.
void showControlScheme(engine::Text& caption) {
    switch (context(caption.engine()).prefs().get(keys::controll)) {
        case TouchButtonControl:
            caption.text = "BUTTONS";
            break;
        case TiltControl:
            caption.text = "TILT";
            break;
        default:
            caption.text = "WHEEL";
            break;
    }
}

void wireSettings(const SettingsPanel& s, LevelManager* m) {
    bind(s.musicOff, m, &LevelManager::gameSoundToOFF);
    bind(s.musicOn, m, &LevelManager::gameSoundToON);
    bind(s.vehicleSoundOff, m, &LevelManager::vehicleSoundToOFF);
    bind(s.vehicleSoundOn, m, &LevelManager::vehicleSoundToON);
    bind(s.controls, m, &LevelManager::ControllMenu);
    Ref<engine::Text> caption = s.controlsCaption;
    showControlScheme(*caption);
    // This listener is added after the ControllMenu one. If that operation changes the stored
    // scheme, the caption is right only when listeners run in the order they were added.
    s.controls->addListener([caption] {
        if (caption) showControlScheme(*caption);
    });
    bind(s.close, m, &LevelManager::OptionMenu);
}

void wireDriving(const LevelScene& scene, LevelManager* m) {
    const LevelHud& h = scene.hud;
    bind(h.display.pause, m, &LevelManager::PauseMenu1);
    bind(h.display.settings, m, &LevelManager::OptionMenu);
    bind(h.display.engineStart, m, &LevelManager::startEngineButton);
    bind(h.display.seatBelt, m, &LevelManager::SeatBeltButton);
    bind(h.display.view, scene.viewSwitch, &ChangeCamView::CameraViewChange);
    bind(h.controls.horn, scene.sound, &SoundController::PlayHornSound);
    // The reverse image's object must already carry a Button, because bind below uses the result
    // of getComponent without a test.
    auto* reverse = h.controls.reverseImage->gameObject().addComponent<ReverseGearSR>();
    reverse->gearSP = {engine::SpriteName::GearDrive, engine::SpriteName::GearReverse};
    bind(reverse->gameObject().getComponent<engine::Button>(), reverse, &ReverseGearSR::showReverse);
    // The view sits on the root of the controls and switches the wheel and arrows beneath it. Its
    // driving field is left empty here, so its start looks the vehicle up.
    auto* view = h.controls.root->addComponent<ControlSchemeView>();
    view->wheel = &h.controls.wheel->gameObject();
    view->arrows = h.controls.arrows;
}

// Retry and home on the pause panel have operations of their own, while the complete and failed
// panels share RetryLev and BacktoHome. A change to the shared pair affects both result panels.
void wirePanels(const LevelHud& h, LevelManager* m) {
    bind(h.pause.resume, m, &LevelManager::ResumeMenu);
    bind(h.pause.retry, m, &LevelManager::PauseRetryLev);
    bind(h.pause.settings, m, &LevelManager::OptionMenu);
    bind(h.pause.home, m, &LevelManager::PauseTotoHome);
    bind(h.complete.next, m, &LevelManager::NextLev);
    bind(h.complete.retry, m, &LevelManager::RetryLev);
    bind(h.complete.home, m, &LevelManager::BacktoHome);
    bind(h.failed.retry, m, &LevelManager::RetryLev);
    bind(h.failed.home, m, &LevelManager::BacktoHome);
}

// Each offer is recorded with its index, then a watched video pays it (UnityAdsExample.HandleShowResult).
void wireOffers(const LevelScene& scene) {
    const LevelHud& h = scene.hud;
    auto* offers = scene.manager->gameObject().addComponent<UnityAdsExample>();
    offers->levelFailedObj = h.failed.root;
    offers->controllObj = h.controls.root;
    // The energy bar is used when the display has one, otherwise the fuel bar.
    offers->progressBarImg = h.display.energyFill ? h.display.energyFill : h.display.fuelFill;
    offers->noticeTxt = h.failed.noVideo;
    Ref<UnityAdsExample> ref = offers;
    // Calling offer(2) returns a click handler that remembers 2. The handler records the index
    // before it asks for the ad, because the payout depends on the recorded index.
    auto offer = [ref](int index) {
        return [ref, index] {
            if (!ref) return;
            ref->buttonIndexShow(index);
            ref->ShowRewardedAd();
        };
    };
    h.failed.continueOffer->addListener(offer(1));
    h.failed.skipOffer->addListener(offer(2));
}

void bindKeys(const LevelHud& h, GameObject& holder) {
    std::vector<Ref<GameObject>> panels = {h.pause.root, h.settings.root, h.complete.root, h.failed.root,
                                           h.loading};
    // P gets this shorter list, without the pause panel, because P also targets the resume button
    // that belongs to that panel. The other keys get the full list.
    std::vector<Ref<GameObject>> results = {h.settings.root, h.complete.root, h.failed.root, h.loading};
    auto* keys = holder.addComponent<LevelKeyBindings>();
    keys->bindings = {
        {Key::E, {objectOf(h.display.engineStart)}, panels},
        {Key::B, {objectOf(h.display.seatBelt)}, panels},
        {Key::C, {objectOf(h.display.view)}, panels},
        {Key::R, {&h.controls.reverseImage->gameObject()}, panels},
        {Key::H, {objectOf(h.controls.horn)}, panels},
        {Key::P, {objectOf(h.pause.resume), objectOf(h.display.pause)}, results},
    };
}

}  // namespace

// Call this once per scene: a second call would add the components and listeners again.
void wireButtons(const LevelScene& scene) {
    LevelManager* m = scene.manager;
    wireDriving(scene, m);
    wireSettings(scene.hud.settings, m);
    wirePanels(scene.hud, m);
    wireOffers(scene);
    // The shortcuts live on the controller's object, which stays active while the controls hide.
    bindKeys(scene.hud, m->gameObject());
}

}  // namespace game::levels
