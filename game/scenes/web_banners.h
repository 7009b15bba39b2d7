#pragma once

#include <vector>

#include "platform/engine/ui_builder.h"

namespace game {

/// A web-ad banner at `place` under `parent`: a strip with a caption, its picture from the run's server over
/// it once fetched; hidden until the scene's `WebManager` shows it. A tap opens the web ad page.
engine::GameObject* buildWebBanner(engine::GameObject* parent, engine::ui::Place place);
/// The scene's `WebManager` over its banners.
void buildWebManager(const std::vector<engine::GameObject*>& banners);

}  // namespace game
