#pragma once

namespace game {

/// The page the menu is on, as the page transitions record it; nothing decides on it.
enum class MenuMode { MainMenu = 0, CarSelection = 1, LevelSelection = 2, ModeSelection = 3, Garage = 4 };

}  // namespace game
