/*
 * Builds a camera aimed at the origin, a ground plane with a box on it, and a canvas with two
 * buttons. The press button goes through DemoCounter, which updates its own count, the stored
 * count and the label, and plays the click sound. The other button works apart from the counter
 * and flips a panel.
 */
#include "game/scenes/demo_scene.h"

#include "game/data/sound_controller.h"
#include "game/data/sound_setup.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_builder.h"
#include "platform/engine/sprites.h"
#include "platform/engine/ui_builder.h"
#include "platform/store/preference_store.h"

namespace game {
namespace {

/// Counts button presses into a text and the store.
class DemoCounter : public engine::Component {
public:
    static constexpr std::string_view typeName = "DemoCounter";
    static void describe(engine::ClassBuilder<DemoCounter>& c) {
        c.op("Press", &DemoCounter::Press)
            .field("presses", &DemoCounter::presses)
            .field("label", &DemoCounter::label);
    }

    int presses = 0;
    engine::Ref<engine::Text> label;

    void start() override { show(); }
    // The label shows presses counted by this component from 0, while the stored DemoPresses goes
    // on from the value already in the store, so the two can differ.
    void Press() {
        ++presses;
        store::prefs().setInt("DemoPresses", store::prefs().getInt("DemoPresses") + 1);
        SoundController::play(&SoundController::PlayButtonClickSound);
        show();
    }

private:
    void show() {
        if (label) label->text = "Presses: " + std::to_string(presses);
    }
};
PARKING_REGISTER_CLASS(DemoCounter);

}  // namespace

void buildDemoScene() {
    using namespace engine;
    GameObject* camera = build::empty("Main Camera", nullptr, {0, 4, -10});
    camera->addComponent<Camera>();
    camera->transform().lookAt({0, 0, 0});
    build::shape("Ground", nullptr, Shape::Plane, {0, 0, 0}, {40, 1, 40},
                 makeMaterial("grass", Color::hex(0x4f8a3c)));
    build::shape("Box", nullptr, Shape::Box, {0, 0.5f, 0}, {1, 1, 1},
                 makeMaterial("crate", Color::hex(0xd08a3a)));
    createSoundController();

    GameObject* canvas = ui::canvas("Canvas");
    auto* counter = canvas->addComponent<DemoCounter>();
    // The text is created empty and gets its first content when the counter's start calls show.
    counter->label = ui::text("Counter", canvas, {{0.5f, 0.8f}, {0, 0}, {400, 60}}, "", 40);
    ui::button("PressButton", canvas, {{0.5f, 0.3f}, {0, 0}, {260, 90}}, sprites::button, "PRESS",
               [counter] { counter->Press(); });
    GameObject* panel =
        &ui::image("Panel", canvas, {{0.5f, 0.5f}, {0, 0}, {300, 200}}, sprites::panel)->gameObject();
    // The panel starts hidden, so the first click on the toggle shows it.
    panel->setActive(false);
    ui::button("TogglePanel", canvas, {{1, 1}, {-20, -20}, {80, 80}}, sprites::settings, "",
               [panel] { panel->setActive(!panel->activeSelf()); });
}

}  // namespace game
