#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Creates the ad objects that live for the whole run, once (the interstitial chain, Unity's rewarded
/// placement, consent, Chartboost, exit ads), and points the ad clients at the run's server; scenes call it
/// when they are built.
void ensureAdObjects(engine::Engine& engine);
/// Adds the rewarded chain's six scene-bound wrappers to the scene being built; every scene that calls the
/// chain holds them.
void addRewardedWrappers();

}  // namespace game
