/*
 * Shows the consent panel at start only while the stored preference is still 0. Both buttons go
 * through answer, which passes a value to an adMobManager and hides the panel; nothing here writes
 * the preference.
 */
#include "game/ads/consent_prompt.h"

#include "game/ads/ad_mob_manager.h"
#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "platform/engine/game_object.h"

namespace game {

void ConsentPrompt::describe(engine::ClassBuilder<ConsentPrompt>& c) {
    c.op("Agree", &ConsentPrompt::Agree)
        .op("Refuse", &ConsentPrompt::Refuse)
        .field("consentPanel", &ConsentPrompt::consentPanel);
}
PARKING_REGISTER_CLASS(ConsentPrompt);

void ConsentPrompt::start() {
    if (consentPanel) consentPanel->setActive(context(engine()).prefs().get(keys::myconcent) == 0);
}

void ConsentPrompt::Agree() {
    answer(2);
}

void ConsentPrompt::Refuse() {
    answer(1);
}

void ConsentPrompt::answer(int value) {
    adMobManager* keeper = adMobManager::myAdmobInstance(engine()).get();
    // The second accessor is tried only when the first has no manager.
    if (!keeper) keeper = adMobManager::Instance(engine()).get();
    if (keeper) keeper->SetGameConsent(value);
    if (consentPanel) consentPanel->setActive(false);
}

}  // namespace game
