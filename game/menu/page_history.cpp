/*
 * Keeps the trail of pages for going back.
 */
#include "game/menu/page_history.h"

#include <algorithm>

namespace game {

void PageHistory::moved(MenuPage from, MenuPage to) {
    // The trail always holds at least one page, so back() is valid.
    if (pages_.back() != from) pages_ = {from};
    auto earlier = std::find(pages_.begin(), pages_.end(), to);
    if (earlier != pages_.end()) {
        // Home, Selection, Mode followed by a move to Selection leaves Home, Selection.
        pages_.erase(earlier + 1, pages_.end());
    } else {
        pages_.push_back(to);
    }
}

std::optional<MenuPage> PageHistory::cameFrom(MenuPage shown) const {
    if (pages_.size() < 2 || pages_.back() != shown) return std::nullopt;
    return pages_[pages_.size() - 2];
}

}  // namespace game
