#pragma once

#include <optional>
#include <vector>

#include "game/menu/menu_page.h"

namespace game {

/// The menu's back stack: the pages that led to the one showing, from the home page on. Each page switch
/// adds the page it goes to; a switch to a page already on the stack goes back to it and drops what came
/// after it, so the stack never holds a page twice.
class PageHistory {
public:
    /// Records a switch from `from` to `to`. A switch from a page the stack does not end at (a script may
    /// switch from any page) starts the stack again at `from`.
    void moved(MenuPage from, MenuPage to);
    /// The page that led to `shown`; nothing when the stack does not end at `shown` or nothing led there.
    std::optional<MenuPage> cameFrom(MenuPage shown) const;

private:
    std::vector<MenuPage> pages_{MenuPage::Home};
};

}  // namespace game
