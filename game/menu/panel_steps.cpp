/*
 * Wraps common interface actions so that callers need not test whether a reference is wired. The
 * list versions pass each element to the single-object version, so one unwired entry does not stop
 * the rest.
 */
#include "game/menu/panel_steps.h"

namespace game::panels {

void setActive(const ObjectRef& object, bool active) {
    if (object) object->setActive(active);
}

void setActive(const std::vector<ObjectRef>& objects, bool active) {
    for (const ObjectRef& object : objects) setActive(object, active);
}

bool isActive(const ObjectRef& object) {
    // A wired object that is itself switched on still counts as inactive under a hidden parent.
    return object && object->activeInHierarchy();
}

void restart(const AnimRef& anim) {
    if (anim) anim->restart();
}

void restart(const std::vector<AnimRef>& anims) {
    for (const AnimRef& anim : anims) restart(anim);
}

void playBackwards(const AnimRef& anim) {
    if (anim) anim->playBackwards();
}

void playBackwards(const std::vector<AnimRef>& anims) {
    for (const AnimRef& anim : anims) playBackwards(anim);
}

void setText(const TextRef& text, const std::string& content) {
    if (text) text->text = content;
}

}  // namespace game::panels
