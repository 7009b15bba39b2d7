#pragma once

#include <string>

#include "platform/engine/game_object.h"

namespace testkit {

/// What is wrong with the spread of a dialog box's shown pictures and texts, or "": those narrower than the
/// box (not its face or a title across it) leave margins alike left and right, and no empty band taller than
/// a line is left between the parts or under them.
std::string unbalanced(engine::GameObject& box);

}  // namespace testkit
