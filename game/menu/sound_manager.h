#pragma once

#include <array>
#include <string_view>

#include "platform/engine/class_registry.h"

namespace game {

/// The settings overlay: master volume, control scheme and graphics quality, each stored at once.
class SoundManager : public engine::Component {
public:
    static constexpr std::string_view typeName = "SoundManager";
    static void describe(engine::ClassBuilder<SoundManager>& c);

    using ObjectRef = engine::Ref<engine::GameObject>;
    using ImageRef = engine::Ref<engine::Image>;

    /// Master volume, 0.0 to 1.0.
    engine::Ref<engine::Slider> soundvol;
    /// The steering-wheel button in its chosen and its not-chosen look.
    ObjectRef wheelSteerON, wheelSteerOFF;
    /// The touch-buttons button in its two looks.
    ObjectRef ArrowSteerON, ArrowSteerOFF;
    /// The tilt button in its two looks.
    ObjectRef TiltON, TiltOFF;
    /// The buttons of quality levels 2, 3 and 5.
    ImageRef goodImg, bestImg, FantasticImg;
    /// Normal colours of goodImg, bestImg and FantasticImg.
    std::array<engine::Color, 3> qualitycol{};

    /// Colour of the chosen quality button.
    static constexpr engine::Color kChosenQuality{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    /// Stores the slider's value as the master volume and applies it to the listener.
    void setSoundVol();
    /// Chooses the steering wheel.
    void ControllMenuWheel();
    /// Chooses the touch buttons.
    void ControllMenuTouch();
    /// Chooses tilt steering.
    void ControllMenuTilt();
    /// Stores and applies quality level `id` (2, 3 or 5 are offered) and highlights its button.
    void SetQualityLevel(int id);

    void start() override;

private:
    void chooseScheme(int scheme);
    void showScheme(int scheme);
    void showQuality(int level);
};

}  // namespace game
