/*
 * Waits for the first touch by an object tagged "Player", then gives the stone a rigid body.
 */
#include "game/level/stones_sr.h"

#include "platform/engine/rigidbody.h"

namespace game {

void StonesSR::describe(engine::ClassBuilder<StonesSR>& c) {
    c.field("isAttached", &StonesSR::isAttached);
}
PARKING_REGISTER_CLASS(StonesSR);

void StonesSR::onCollisionEnter(const engine::Collision& collision) {
    if (isAttached || !collision.gameObject || !collision.gameObject->compareTag("Player")) return;
    // A piece without the "stone" tag frees its parent instead; a body already there is kept.
    engine::GameObject* stone = gameObject().compareTag("stone") ? &gameObject() : gameObject().parent();
    if (stone && !stone->getComponent<engine::Rigidbody>()) stone->addComponent<engine::Rigidbody>();
    isAttached = true;
}

}  // namespace game
