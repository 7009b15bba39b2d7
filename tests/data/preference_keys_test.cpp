/*
 * Pins down the names, types and stored values of the preference keys, so that progress saved
 * earlier stays readable. Key names are compared with literal strings. The fixture then works on a
 * private copy of a saved store: one test reads it through the typed keys, the other writes
 * through them, reopens the store and reads the raw values by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/data/preference_keys.h"
#include "tests/testkit/temp_dir.h"

namespace {

namespace keys = game::keys;
using game::Preferences;

// Each key family is a type of its own, so a std::function wraps the making of the key and lets
// one table cover them all.
struct ComposedCase {
    std::function<std::string(int)> compose;
    int n;
    const char* expected;
};

TEST(PreferenceKeysTest, ComposedKeysAreThePrefixAndTheDecimalIndex) {
    // The indices 9 and 10, 29 and 100 show that the number is neither padded nor cut to one
    // digit.
    const ComposedCase cases[] = {
        {[](int n) { return keys::Car(n).key(); }, 0, "Car0"},
        {[](int n) { return keys::Car(n).key(); }, 2, "Car2"},
        {[](int n) { return keys::Level(n).key(); }, 9, "Level9"},
        {[](int n) { return keys::Level(n).key(); }, 10, "Level10"},
        {[](int n) { return keys::CarMinutes(n).key(); }, 0, "CarMinutes0"},
        {[](int n) { return keys::CarMinutes(n).key(); }, 29, "CarMinutes29"},
        {[](int n) { return keys::CarSeconds(n).key(); }, 7, "CarSeconds7"},
        {[](int n) { return keys::CarSeconds(n).key(); }, 100, "CarSeconds100"},
    };
    for (const ComposedCase& c : cases) EXPECT_EQ(c.compose(c.n), c.expected);
}

TEST(PreferenceKeysTest, OnlyTheFirstOfAFamilyHasAFirstRunValue) {
    EXPECT_EQ(keys::Car(0).firstRun(), true);
    EXPECT_FALSE(keys::Car(1).firstRun());
    EXPECT_FALSE(keys::Level(0).firstRun());
}

// A store file the game wrote before its preferences were typed: every kind of key, with the values a played
// game leaves (the first-run block, then a bus bought, scores, settings, ad switches and a name).
class SavedProgressTest : public ::testing::Test {
protected:
    SavedProgressTest() {
        // The copy has to be in place before the store is opened on the folder. The tests write to
        // this copy, so the checked-in file stays as it is.
        std::filesystem::copy_file(PARKING_TEST_DATA "/saved_progress.sqlite3", dir / "preferences.sqlite3");
        store = store::PreferenceStore::open(dir.path());
    }

    // Built from whichever store is open at the time of the call. After the store is reset and
    // reopened, call this again instead of keeping an earlier result.
    Preferences prefs() const { return Preferences(*store); }

    // Must stay declared before the store: members are destroyed in reverse order, so the store
    // goes first and its folder after it.
    testkit::TempDir dir;
    std::unique_ptr<store::PreferenceStore> store;
};

TEST_F(SavedProgressTest, EveryKeyReadsWithItsType) {
    const Preferences p = prefs();
    EXPECT_EQ(p.get(keys::FirstRun), game::kFirstRunDone);
    EXPECT_EQ(p.get(keys::Mode), game::TimeMode);
    EXPECT_EQ(p.get(keys::LevelID), 7);
    EXPECT_EQ(p.get(keys::LevelIDTIME), 12);
    EXPECT_EQ(p.get(keys::LevelNum), 9);
    EXPECT_EQ(p.get(keys::LevelNumTM), 4);
    EXPECT_EQ(p.get(keys::CarID), 1);
    EXPECT_TRUE(p.get(keys::BusBuy));
    EXPECT_FALSE(p.get(keys::TruckBuy));
    EXPECT_TRUE(p.get(keys::Car(0)));
    EXPECT_TRUE(p.get(keys::Car(3)));
    EXPECT_FALSE(p.get(keys::Car(1)));
    EXPECT_EQ(p.get(keys::Tcoins), -350);
    EXPECT_EQ(p.get(keys::Coins), 1200);
    EXPECT_EQ(p.get(keys::Level(4)), 2);
    // A time is split over two keys: here 1 minute and 12.5 seconds, 72.5 seconds in all.
    EXPECT_EQ(p.get(keys::CarMinutes(4)), 1.0f);
    EXPECT_EQ(p.get(keys::CarSeconds(4)), 12.5f);
    EXPECT_TRUE(p.has(keys::CarMinutes(0))) << "a best time of 0 minutes is told apart from none";
    EXPECT_EQ(p.get(keys::CarMinutes(0)), 0.0f);
    EXPECT_EQ(p.get(keys::CarSeconds(0)), 47.25f);
    EXPECT_FALSE(p.has(keys::CarMinutes(5)));
    EXPECT_EQ(p.get(keys::SoundVol), 0.35f);
    EXPECT_EQ(p.get(keys::controll), game::TiltControl);
    EXPECT_EQ(p.get(keys::Quality), game::HighQuality);
    EXPECT_TRUE(p.get(keys::GMusic));
    EXPECT_TRUE(p.get(keys::VSound));
    EXPECT_EQ(p.get(keys::TravelledDistance), 12345);
    EXPECT_EQ(p.get(keys::TimeSpend), 987.5f);
    EXPECT_EQ(p.get(keys::Distance), 321);
    EXPECT_EQ(p.get(keys::Damage), 450);
    // A stored 0 reads the same as a missing number would by value alone, so has() is checked
    // first.
    EXPECT_TRUE(p.has(keys::energy));
    EXPECT_EQ(p.get(keys::energy), 0);
    EXPECT_EQ(p.get(keys::ads), 2);
    EXPECT_EQ(p.get(keys::name), "Player One");
    EXPECT_EQ(p.get(keys::isads), 1);
    EXPECT_EQ(p.get(keys::webads), 1);
    EXPECT_EQ(p.get(keys::FirstTime), 1);
    EXPECT_EQ(p.get(keys::Splashads), 1);
    EXPECT_EQ(p.get(keys::myconcent), 2);
    EXPECT_EQ(p.get(keys::btnindex), 1);
    EXPECT_FALSE(p.has(keys::RemoveAds));
    EXPECT_EQ(p.get(keys::NoAds), 0);
}

// Values written through the typed keys land with the store's type codes: a reader of the raw store (an older
// build of the game) sees them where it always looked.
TEST_F(SavedProgressTest, TypedWritesKeepTheStoredTypes) {
    const Preferences p = prefs();
    p.set(keys::Car(2), true);
    p.set(keys::TruckBuy, true);
    p.set(keys::SoundVol, 0.5f);
    p.set(keys::controll, game::TouchButtonControl);
    p.set(keys::Quality, game::MediumQuality);
    p.set(keys::GMusic, false);
    // Adds to the stored balance: -350 + 1000 gives the 650 read back below.
    p.add(keys::Tcoins, 1000);
    p.set(keys::name, std::string("Second Player"));
    // The old store must go before the new one opens on the same folder. Reading through a new
    // store shows that the values reached the file and not just memory.
    store.reset();
    store = store::PreferenceStore::open(dir.path());
    // A true flag isn't stored as 1 under every key: Car2 holds 3, while TruckBuy holds 1. A raw
    // reader depends on these exact numbers.
    EXPECT_EQ(store->getInt("Car2"), 3);
    EXPECT_EQ(store->getInt("TruckBuy"), 1);
    EXPECT_EQ(store->getFloat("SoundVol"), 0.5f);
    EXPECT_EQ(store->getInt("SoundVol"), 0) << "the volume stays a float";
    EXPECT_EQ(store->getInt("controll"), 2);
    EXPECT_EQ(store->getInt("Quality"), 3);
    EXPECT_EQ(store->getInt("GMusic"), 0);
    EXPECT_EQ(store->getInt("Tcoins"), 650);
    EXPECT_EQ(store->getString("name"), "Second Player");
    EXPECT_EQ(store->getInt("Level4"), 2) << "untouched keys read as before";
}

}  // namespace
