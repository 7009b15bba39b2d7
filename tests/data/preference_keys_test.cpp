#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/data/preference_keys.h"

namespace {

struct ComposedCase {
    std::function<std::string(int)> compose;
    int n;
    const char* expected;
};

TEST(PreferenceKeysTest, ComposedKeysAreThePrefixAndTheDecimalIndex) {
    const ComposedCase cases[] = {
        {game::keys::Car, 0, "Car0"},
        {game::keys::Car, 2, "Car2"},
        {game::keys::Level, 9, "Level9"},
        {game::keys::Level, 10, "Level10"},
        {game::keys::CarMinutes, 0, "CarMinutes0"},
        {game::keys::CarMinutes, 29, "CarMinutes29"},
        {game::keys::CarSeconds, 7, "CarSeconds7"},
        {game::keys::CarSeconds, 100, "CarSeconds100"},
    };
    for (const ComposedCase& c : cases) EXPECT_EQ(c.compose(c.n), c.expected);
}

}  // namespace
