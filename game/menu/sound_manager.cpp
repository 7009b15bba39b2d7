/*
 * Connects the settings widgets with the stored preferences. On start the stored values are shown
 * on the widgets; afterwards each choice is written to its key first and then shown, with volume
 * and quality also passed on to the engine. Both paths share showScheme and showQuality, so a
 * setting looks the same whether it was just chosen or loaded.
 */
#include "game/menu/sound_manager.h"

#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "game/menu/panel_steps.h"
#include "platform/engine/audio.h"
#include "platform/engine/device.h"

namespace game {

// soundvol is exposed as a computed number, the slider's current value, and reads 0 while no
// slider is wired.
void SoundManager::describe(engine::ClassBuilder<SoundManager>& c) {
    c.op("setSoundVol", &SoundManager::setSoundVol)
        .op("ControllMenuWheel", &SoundManager::ControllMenuWheel)
        .op("ControllMenuTouch", &SoundManager::ControllMenuTouch)
        .op("ControllMenuTilt", &SoundManager::ControllMenuTilt)
        .op("SetQualityLevel", &SoundManager::SetQualityLevel)
        .field("wheelSteerON", &SoundManager::wheelSteerON)
        .field("wheelSteerOFF", &SoundManager::wheelSteerOFF)
        .field("ArrowSteerON", &SoundManager::ArrowSteerON)
        .field("ArrowSteerOFF", &SoundManager::ArrowSteerOFF)
        .field("TiltON", &SoundManager::TiltON)
        .field("TiltOFF", &SoundManager::TiltOFF)
        .field("goodImg", &SoundManager::goodImg)
        .field("bestImg", &SoundManager::bestImg)
        .field("FantasticImg", &SoundManager::FantasticImg)
        .field("qualitycol", &SoundManager::qualitycol)
        .computed("soundvol", [](SoundManager& s) { return s.soundvol ? s.soundvol->value() : 0.0f; });
}
PARKING_REGISTER_CLASS(SoundManager);

void SoundManager::start() {
    const Preferences prefs = context(engine()).prefs();
    // The default scheme has to be stored before showScheme reads the key below, so a first run
    // shows the steering wheel as chosen.
    if (!prefs.has(keys::controll)) prefs.set(keys::controll, SteeringWheelControl);
    if (soundvol) soundvol->setValue(prefs.get(keys::SoundVol));
    showScheme(prefs.get(keys::controll));
    showQuality(prefs.get(keys::Quality));
}

void SoundManager::setSoundVol() {
    if (!soundvol) return;
    const float volume = soundvol->value();
    context(engine()).prefs().set(keys::SoundVol, volume);
    engine().audio().setVolume(volume);
}

void SoundManager::ControllMenuWheel() {
    chooseScheme(SteeringWheelControl);
}

void SoundManager::ControllMenuTouch() {
    chooseScheme(TouchButtonControl);
}

void SoundManager::ControllMenuTilt() {
    chooseScheme(TiltControl);
}

void SoundManager::chooseScheme(int scheme) {
    context(engine()).prefs().set(keys::controll, static_cast<ControlScheme>(scheme));
    showScheme(scheme);
}

void SoundManager::showScheme(int scheme) {
    // A value outside the known schemes leaves the buttons as they are.
    if (scheme < SteeringWheelControl || scheme > TiltControl) return;
    // Each button is a pair of objects with opposite conditions, so exactly one look of each pair
    // is switched on and one scheme at a time appears chosen.
    panels::setActive(wheelSteerON, scheme == SteeringWheelControl);
    panels::setActive(wheelSteerOFF, scheme != SteeringWheelControl);
    panels::setActive(ArrowSteerON, scheme == TouchButtonControl);
    panels::setActive(ArrowSteerOFF, scheme != TouchButtonControl);
    panels::setActive(TiltON, scheme == TiltControl);
    panels::setActive(TiltOFF, scheme != TiltControl);
}

void SoundManager::SetQualityLevel(int id) {
    context(engine()).prefs().set(keys::Quality, static_cast<QualityLevel>(id));
    engine().device().setQualityLevel(id);
    showQuality(id);
}

void SoundManager::showQuality(int level) {
    // Turns the quality level into a button position: level 3 gives 1, which is bestImg. Levels
    // without a button give -1 and keep the present colours.
    const int chosen = level == 2 ? 0 : level == 3 ? 1 : level == 5 ? 2 : -1;
    if (chosen < 0) return;
    // The order must match qualitycol, since the same position picks the button and its normal
    // colour.
    const ImageRef buttons[] = {goodImg, bestImg, FantasticImg};
    for (int i = 0; i < 3; ++i)
        if (buttons[i]) buttons[i]->color = i == chosen ? kChosenQuality : qualitycol[static_cast<size_t>(i)];
}

}  // namespace game
