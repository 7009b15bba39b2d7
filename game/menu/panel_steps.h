#pragma once

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/tween_animation.h"
#include "platform/engine/ui.h"

namespace game::panels {

using ObjectRef = engine::Ref<engine::GameObject>;
using AnimRef = engine::Ref<engine::TweenAnimation>;
using TextRef = engine::Ref<engine::Text>;

/// Shows or hides a wired object; an unwired one is skipped.
void setActive(const ObjectRef& object, bool active);
/// Shows or hides every wired object of a list.
void setActive(const std::vector<ObjectRef>& objects, bool active);
/// True when the object is wired and active in the scene.
bool isActive(const ObjectRef& object);
/// Restarts an animation from the beginning; an unwired one is skipped.
void restart(const AnimRef& anim);
/// Restarts every animation of a list.
void restart(const std::vector<AnimRef>& anims);
/// Plays an animation backwards from where it stands.
void playBackwards(const AnimRef& anim);
/// Plays every animation of a list backwards.
void playBackwards(const std::vector<AnimRef>& anims);
/// Sets the text of a wired text widget.
void setText(const TextRef& text, const std::string& content);

}  // namespace game::panels
