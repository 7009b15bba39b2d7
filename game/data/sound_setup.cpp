/*
 * Assembles a scene's sound controller: one game object carrying an audio source and the
 * controller, with its clips filled in.
 */
#include "game/data/sound_setup.h"

#include "game/data/sound_clips.h"
#include "game/data/sound_controller.h"

namespace game {

SoundController* createSoundController(engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::create("SoundController", parent);
    auto* source = object->addComponent<engine::AudioSource>();
    auto* controller = object->addComponent<SoundController>();
    controller->BtnSound = clips::buttonClick();
    controller->BackSound = clips::back();
    controller->EngineSound = clips::engineStart();
    controller->LevComptSound = clips::levelComplete();
    controller->HornSound = clips::horn();
    controller->KnockSound = clips::knock();
    // The controller plays through the first element only; with an empty list its play methods
    // would do nothing.
    controller->audioSources = {source};
    return controller;
}

}  // namespace game
