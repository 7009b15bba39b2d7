/*
 * Lays out the driving screen of a level on one canvas and collects references to its widgets in a
 * LevelHud, which then goes on to buildLevelPanels(). Widgets are placed by an anchor on their
 * parent, an offset from there and a size, so the groups keep to the borders of the screen and
 * leave its middle open. The mode decides what shows rather than what is built: the clock, the
 * collision count and both gauges exist in every mode, with the unwanted ones switched off, so
 * their references are set whichever mode runs.
 */
#include "game/scenes/level_hud.h"

#include "game/data/preference_keys.h"
#include "game/scenes/web_banners.h"

#include "platform/engine/sprites.h"
#include "platform/engine/ui_builder.h"

namespace game::levels {
namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteName;
using engine::ui::Place;
namespace ui = engine::ui;

const Color kHudText = Color::hex(0xffffff);
const Color kBarFrame{0.08f, 0.08f, 0.1f, 0.75f};
const Color kButtonTint = Color::hex(0xf4f6f8);

/// A pulse that draws the eye to a button until the button's own step kills it.
engine::TweenAnimation* attentionPulse(GameObject& object) {
    auto* pulse = object.addComponent<engine::TweenAnimation>();
    pulse->kind = engine::TweenKind::Scale;
    pulse->from = {1, 1, 1};
    pulse->to = {1.15f, 1.15f, 1};
    pulse->duration = 0.6f;
    // Ping-pong swings the scale from 1 to 1.15 and back, so the button does not jump at the end
    // of a 0.6-second pass.
    pulse->loop = engine::TweenLoop::PingPong;
    pulse->playOnStart = true;
    return pulse;
}

/// An on-screen control with an analogue value.
vehicle::ControlButton* controlButton(const char* name, GameObject* parent, Place place,
                                      engine::SpriteName sprite) {
    engine::Image* image = ui::image(name, parent, place, sprite, kButtonTint);
    return image->gameObject().addComponent<vehicle::ControlButton>();
}

/// A hint beside the start-ritual buttons.
GameObject* hint(const char* name, GameObject* parent, const char* text) {
    GameObject* box = &ui::image(name, parent, {{0, 1}, {320, -295}, {330, 64}}, SpriteName::Panel,
                                 {0.05f, 0.05f, 0.08f, 0.8f})
                           ->gameObject();
    // The hint is only there to be read, so it must not catch presses meant for something it
    // covers.
    box->getComponent<engine::Image>()->raycastTarget = false;
    ui::stretch(&ui::text("Text", box, {}, text, 24, Color::hex(0xffd23f))->gameObject(), 6);
    return box;
}

engine::Text* readout(const char* name, GameObject* parent, Place place, const char* text, float size,
                      engine::TextAlign align = engine::TextAlign::Left) {
    engine::Text* label = ui::text(name, parent, place, text, size, kHudText, align);
    label->bold = true;
    return label;
}

void buildTopBar(LevelHud& hud, GameObject* canvas, int mode) {
    DrivingDisplay& d = hud.display;
    // The three buttons are 84 wide and stand 12 apart: 24 + 84 + 12 puts the second at 120, and
    // the third follows at 216. Resizing one means shifting those after it.
    d.pause = ui::button("PauseButton", canvas, {{0, 1}, {24, -24}, {84, 84}}, SpriteName::Pause);
    d.settings = ui::button("SettingsButton", canvas, {{0, 1}, {120, -24}, {84, 84}}, SpriteName::Settings);
    d.view = ui::button("ViewButton", canvas, {{0, 1}, {216, -24}, {84, 84}}, SpriteName::View);
    // The readouts step down by 44, their height of 40 and a gap of 4. The first starts at 124,
    // below the buttons, which end at 24 + 84 = 108.
    d.distance = readout("DistanceText", canvas, {{0, 1}, {24, -124}, {280, 40}}, "0 M", 30);
    d.gear = readout("GearText", canvas, {{0, 1}, {24, -168}, {280, 40}}, "1 Gear", 30);
    d.speed = readout("SpeedText", canvas, {{0, 1}, {24, -212}, {280, 40}}, "0 km/h", 30);
    d.stage = readout("StageText", canvas, {{0.5f, 1}, {0, -16}, {380, 48}}, "FREE MODE", 36,
                      engine::TextAlign::Center);
    d.clock = readout("TimerText", canvas, {{0.5f, 1}, {0, -68}, {240, 48}}, "00:00", 40,
                      engine::TextAlign::Center);
    d.collisions =
        readout("CollisionText", canvas, {{1, 1}, {-24, -100}, {360, 40}}, "", 28, engine::TextAlign::Right);
    // Free mode has no level: no clock to beat and no obstacles that count the hits.
    d.clock->gameObject().setActive(mode != FreeMode);
    d.collisions->gameObject().setActive(mode != FreeMode);
}

void buildHealthBar(LevelHud& hud, GameObject* canvas, int mode) {
    DrivingDisplay& d = hud.display;
    GameObject* bar = ui::widget("EnergyBar", canvas, {{1, 1}, {-24, -24}, {360, 64}});
    d.health = bar;
    // Against the bar, so that the shorter FUEL of time mode labels it as closely as ENERGY does.
    d.energyCaption = readout("EnergyText", bar, {{0, 0.5f}, {0, 0}, {120, 40}}, "ENERGY", 26,
                              engine::TextAlign::Right);
    GameObject* frame =
        &ui::image("EnergyFrame", bar, {{1, 0.5f}, {0, 0}, {230, 32}}, SpriteName::Bar, kBarFrame)
             ->gameObject();
    // Makes one gauge inside the frame, 3 in from its edges. Both gauges take the same place, so
    // only one may be active at a time. The horizontal fill lets a level show as part of the width
    // without resizing the image.
    auto fill = [frame](const char* name, bool shown) {
        engine::Image* image = ui::image(name, frame, {}, SpriteName::Bar, engine::colors::green);
        ui::stretch(&image->gameObject(), 3);
        image->fillMethod = engine::FillMethod::Horizontal;
        image->raycastTarget = false;
        image->gameObject().setActive(shown);
        return image;
    };
    // Time mode shows the fuel gauge that empties with the clock; the other modes the energy bar.
    d.energyFill = fill("EnergyFill", mode != TimeMode);
    d.fuelFill = fill("FuelFill", mode == TimeMode);
}

void buildStartRitual(LevelHud& hud, GameObject* canvas) {
    DrivingDisplay& d = hud.display;
    // Left of the view, above the steering wheel, where they do not hide the vehicle.
    d.engineStart =
        ui::button("EngineStartButton", canvas, {{0, 1}, {28, -262}, {130, 130}}, SpriteName::EngineStart);
    d.engineStartImage = d.engineStart->gameObject().getComponent<engine::Image>();
    d.engineStartAnim = attentionPulse(d.engineStart->gameObject());
    d.seatBelt =
        ui::button("SeatBeltButton", canvas, {{0, 1}, {172, -262}, {130, 130}}, SpriteName::SeatBelt);
    d.seatBeltImage = d.seatBelt->gameObject().getComponent<engine::Image>();
    d.seatBeltAnim = attentionPulse(d.seatBelt->gameObject());
    // The hints sit beside the belt: the engine's says which comes first rather than pointing at the belt.
    d.help1 = hint("help1", canvas, "START THE ENGINE FIRST");
    // Both hints are built in the same spot, so the belt's has to start hidden and only one may
    // show at a time.
    d.help2 = hint("help2", canvas, "< FASTEN THE SEAT BELT");
    d.help2->setActive(false);
}

void buildControls(LevelHud& hud, GameObject* canvas) {
    DrivingControls& c = hud.controls;
    GameObject* root = ui::widget("Controller", canvas, {});
    // Stretched over the whole canvas, so that the corner anchors of the controls below are the
    // corners of the screen. Hiding this one object hides all of them.
    ui::stretch(root);
    c.root = root;
    auto* wheelImage = ui::image("SteeringWheel", root, {{0, 0}, {40, 30}, {270, 270}},
                                 SpriteName::SteeringWheel, kButtonTint);
    c.wheel = wheelImage->gameObject().addComponent<vehicle::SteeringWheel>();
    // The arrows share the lower left corner with the wheel and overlap it. Both are left active
    // here, so the choice between the two ways of steering has to be made through their
    // references.
    GameObject* arrows = ui::widget("SteerArrows", root, {{0, 0}, {30, 30}, {340, 150}});
    c.arrows = arrows;
    c.buttons[vehicle::kSteerLeft] =
        controlButton("SteerLeft", arrows, {{0, 0}, {0, 0}, {150, 150}}, SpriteName::ArrowLeft);
    c.buttons[vehicle::kSteerRight] =
        controlButton("SteerRight", arrows, {{1, 0}, {0, 0}, {150, 150}}, SpriteName::ArrowRight);
    // The pedals run leftwards from the right edge with gaps of 20: the accelerator ends at 40 +
    // 130 = 170, the brake starts at 190 and ends at 330, and the handbrake starts at 350.
    c.buttons[vehicle::kAccelerator] =
        controlButton("Accelerator", root, {{1, 0}, {-40, 30}, {130, 210}}, SpriteName::PedalAccelerator);
    c.buttons[vehicle::kBrake] =
        controlButton("Brake", root, {{1, 0}, {-190, 30}, {140, 150}}, SpriteName::PedalBrake);
    c.buttons[vehicle::kHandbrake] =
        controlButton("Handbrake", root, {{1, 0}, {-350, 30}, {120, 120}}, SpriteName::Handbrake);
    // A plain button, unlike the pedals, so it has no place in the buttons array. Only its image
    // is kept, and the button can be reached through the image's object.
    auto* reverse =
        ui::button("ReverseButton", root, {{1, 0}, {-190, 200}, {110, 110}}, SpriteName::GearDrive);
    c.reverseImage = reverse->gameObject().getComponent<engine::Image>();
    c.horn = ui::button("HornButton", root, {{1, 0}, {-330, 160}, {90, 90}}, SpriteName::Horn);
}

}  // namespace

void buildDrivingScreen(LevelHud& hud, int mode) {
    GameObject* canvas = ui::canvas("HUD", 0);
    buildControls(hud, canvas);
    buildTopBar(hud, canvas, mode);
    buildHealthBar(hud, canvas, mode);
    buildStartRitual(hud, canvas);
    buildWebManager({buildWebBanner(canvas, {{1, 1}, {-24, -150}, {200, 100}})});
}

LevelHud buildLevelHud(int mode) {
    LevelHud hud;
    buildDrivingScreen(hud, mode);
    buildLevelPanels(hud, mode);
    return hud;
}

}  // namespace game::levels
