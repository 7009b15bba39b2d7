/*
 * Checks that the page history leads back along the switches made, using a table of moves and the
 * page expected behind the one shown. A case feeds its moves in order to a new history, then asks
 * once where the shown page was reached from.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "game/menu/page_history.h"

namespace {

using game::MenuPage;
using game::PageHistory;

TEST(PageHistory, LeadsBackAlongTheSwitchesThatReachedThePageShown) {
    using Moves = std::vector<std::pair<MenuPage, MenuPage>>;
    struct Case {
        const char* what;
        // Pairs of the page left and the page reached, in the order they happen.
        Moves moves;
        MenuPage shown;
        // Empty when there is no page to go back to.
        std::optional<MenuPage> cameFrom;
    } cases[] = {
        {"nothing led to the home page", {}, MenuPage::Home, std::nullopt},
        {"a page the stack does not end at", {}, MenuPage::Mode, std::nullopt},
        {"one step", {{MenuPage::Home, MenuPage::Selection}}, MenuPage::Selection, MenuPage::Home},
        {"two steps",
         {{MenuPage::Home, MenuPage::Selection}, {MenuPage::Selection, MenuPage::TimeLevels}},
         MenuPage::TimeLevels,
         MenuPage::Selection},
        {"a return drops the page it left",
         {{MenuPage::Home, MenuPage::Selection},
          {MenuPage::Selection, MenuPage::Mode},
          {MenuPage::Mode, MenuPage::Selection}},
         MenuPage::Selection,
         MenuPage::Home},
        {"back home, nothing is left to go back to",
         {{MenuPage::Home, MenuPage::Selection},
          {MenuPage::Selection, MenuPage::NormalLevels},
          {MenuPage::NormalLevels, MenuPage::Selection},
          {MenuPage::Selection, MenuPage::Home}},
         MenuPage::Home,
         std::nullopt},
        {"a page reached twice is held once",
         {{MenuPage::Home, MenuPage::Selection},
          {MenuPage::Selection, MenuPage::Home},
          {MenuPage::Home, MenuPage::Selection}},
         MenuPage::Selection,
         MenuPage::Home},
        {"a switch from a page the stack does not end at starts it there",
         {{MenuPage::Home, MenuPage::Selection}, {MenuPage::Mode, MenuPage::NormalLevels}},
         MenuPage::NormalLevels,
         MenuPage::Mode},
        {"the page that was left is not where the stack ends",
         {{MenuPage::Home, MenuPage::Selection}, {MenuPage::Selection, MenuPage::Mode}},
         MenuPage::Selection,
         std::nullopt},
    };
    for (const Case& c : cases) {
        PageHistory history;
        // In the case of a return the stack grows to Home, Selection, Mode; the move back to
        // Selection drops Mode instead of adding a second Selection, so the answer is Home.
        for (const auto& [from, to] : c.moves) history.moved(from, to);
        // The page asked about need not be the last one reached. In the final case the moves end
        // at Mode, so asking about Selection gives nothing.
        EXPECT_EQ(history.cameFrom(c.shown), c.cameFrom) << c.what;
    }
}

}  // namespace
