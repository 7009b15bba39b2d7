/*
 * Fills a level page from the unlock counter of the current mode and launches the level picked on
 * it. The counter is read once in start and kept in temp, which LoadLevel later compares against
 * in time mode, so start has to run first. In any other mode the page stays as it was laid out and
 * no level can be started.
 */
#include "game/menu/level_select.h"

#include <algorithm>

#include "game/ads/interstitial_chain.h"
#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "game/menu/level_scene_table.h"
#include "game/menu/panel_steps.h"
#include "platform/engine/log.h"
#include "platform/engine/ui.h"

namespace game {

void LevelSelect::describe(engine::ClassBuilder<LevelSelect>& c) {
    c.op("LoadLevel", &LevelSelect::LoadLevel)
        .field("Locks", &LevelSelect::Locks)
        .field("SelLevImg", &LevelSelect::SelLevImg)
        .field("unSeleImg", &LevelSelect::unSeleImg)
        .field("loadingObj", &LevelSelect::loadingObj)
        .field("temp", &LevelSelect::temp);
}
PARKING_REGISTER_CLASS(LevelSelect);

void LevelSelect::start() {
    const int mode = context(engine()).prefs().get(keys::Mode);
    if (mode != NormalMode && mode != TimeMode) return;
    temp = context(engine()).prefs().get(mode == NormalMode ? keys::LevelNum : keys::LevelNumTM);
    // Past the last level every lock is open and the last button stays the highlighted one.
    const int unlocked = std::clamp(temp, 0, kLevelsPerPage);
    if (unlocked == 0) engine::log("LevelSelect: unlock counter " + std::to_string(temp) + " opens no level");
    // A counter of 7 hides the locks of levels 0 to 6 and leaves the rest in place; a shorter lock
    // list ends the loop early.
    for (int i = 0; i < unlocked && static_cast<size_t>(i) < Locks.size(); ++i)
        panels::setActive(Locks[i], false);
    // All buttons get the plain look first, because the next step repaints the newest open one
    // over it.
    for (int i = 0; i < kLevelsPerPage; ++i) showButton(i, unSeleImg, engine::colors::white);
    if (unlocked > 0) showButton(unlocked - 1, SelLevImg, engine::colors::black);
}

void LevelSelect::showButton(int level, engine::SpriteName sprite, engine::Color numberColor) {
    engine::GameObject* button = gameObject().childAt(static_cast<size_t>(level));
    if (!button) return;
    if (auto* picture = button->getComponent<engine::Image>()) picture->sprite = sprite;
    if (engine::GameObject* number = button->childAt(0))
        if (auto* label = number->getComponent<engine::Text>()) label->color = numberColor;
}

void LevelSelect::LoadLevel(int id) {
    callInstance(engine(), &FacebookAdManagerInt::ShowInterstitial);
    if (id < 0 || id >= kLevelsPerPage) {
        engine::log("LevelSelect: there is no level " + std::to_string(id));
        return;
    }
    const int mode = context(engine()).prefs().get(keys::Mode);
    if (mode == NormalMode) {
        context(engine()).prefs().set(keys::LevelID, id);
    } else if (mode == TimeMode && id < temp) {
        // With temp at 7, level 6 is recorded and loaded, while level 7 falls to the return below,
        // leaving key and scene unchanged.
        context(engine()).prefs().set(keys::LevelIDTIME, id);
    } else {
        return;
    }
    panels::setActive(loadingObj, true);
    engine().loadSceneAsync(sceneForLevel(id));
}

}  // namespace game
