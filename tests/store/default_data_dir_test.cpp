/*
 * Checks which data folder the store picks for given values of HOME and XDG_DATA_HOME. Environment
 * variables belong to the whole process, so the fixture saves both before each case and restores
 * them after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/store/preference_store.h"

namespace {

struct DataDirCase {
    const char* name;
    const char* xdgDataHome;  // nullptr: not set
    const char* expected;
};

void PrintTo(const DataDirCase& c, std::ostream* out) {
    *out << c.name;
}

const DataDirCase kDataDirCases[] = {
    {"XdgDataHome", "/srv/xdg", "/srv/xdg/parking-game"},
    {"NoXdgDataHome", nullptr, "/home/player/.local/share/parking-game"},
    {"EmptyXdgDataHome", "", "/home/player/.local/share/parking-game"},
    {"RelativeXdgDataHomeIsIgnored", "relative/share", "/home/player/.local/share/parking-game"},
};

class DefaultDataDirTest : public testing::TestWithParam<DataDirCase> {
protected:
    void SetUp() override {
        saved("HOME", home_);
        saved("XDG_DATA_HOME", xdg_);
    }
    void TearDown() override {
        restore("HOME", home_);
        restore("XDG_DATA_HOME", xdg_);
    }

private:
    // Leaves the target empty when the variable is not set, so that restore can tell unset from
    // set to an empty text. The value is copied because a later setenv may invalidate the pointer
    // from getenv.
    static void saved(const char* name, std::optional<std::string>& into) {
        if (const char* value = std::getenv(name)) into = value;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    std::optional<std::string> home_, xdg_;
};

TEST_P(DefaultDataDirTest, FollowsTheXdgRules) {
    // A fixed HOME makes the fallback predictable: three of the four cases expect
    // /home/player/.local/share/parking-game.
    setenv("HOME", "/home/player", 1);
    if (GetParam().xdgDataHome) {
        setenv("XDG_DATA_HOME", GetParam().xdgDataHome, 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(store::defaultDataDir(), std::filesystem::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Environments, DefaultDataDirTest, testing::ValuesIn(kDataDirCases),
                         [](const testing::TestParamInfo<DataDirCase>& info) { return info.param.name; });

}  // namespace
