/*
 * Checks that the preference store keeps a value's type along with the value, so a read through
 * another type's getter gives zero or an empty string, not a conversion. Each row of a table pairs
 * a write with the results expected from the three getters, and runs against a store in memory and
 * against a file store that is then reopened. The remaining tests deal with keys: missing ones,
 * case, unterminated views and the empty key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "platform/store/preference_store.h"
#include "tests/testkit/temp_dir.h"

namespace {
using store::PreferenceStore;
using namespace std::string_literals;

struct ValueCase {
    const char* name;
    std::function<void(PreferenceStore&)> write;
    int32_t asInt;
    float asFloat;
    // A std::string and not a C string, because one case holds a NUL in the middle: its six bytes
    // would otherwise be compared only up to the fourth.
    std::string asString;
};

void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.name;
}

// Each case writes the key "Value" and says what each typed read must give afterwards.
const ValueCase kValueCases[] = {
    {"Int", [](PreferenceStore& s) { s.setInt("Value", 42); }, 42, 0.0f, ""},
    {"IntZero", [](PreferenceStore& s) { s.setInt("Value", 0); }, 0, 0.0f, ""},
    {"IntMin", [](PreferenceStore& s) { s.setInt("Value", std::numeric_limits<int32_t>::min()); },
     std::numeric_limits<int32_t>::min(), 0.0f, ""},
    {"IntMax", [](PreferenceStore& s) { s.setInt("Value", std::numeric_limits<int32_t>::max()); },
     std::numeric_limits<int32_t>::max(), 0.0f, ""},
    {"Float", [](PreferenceStore& s) { s.setFloat("Value", 0.1f); }, 0, 0.1f, ""},
    {"FloatWhole", [](PreferenceStore& s) { s.setFloat("Value", 3.0f); }, 0, 3.0f, ""},
    {"FloatTiny", [](PreferenceStore& s) { s.setFloat("Value", std::numeric_limits<float>::denorm_min()); },
     0, std::numeric_limits<float>::denorm_min(), ""},
    {"String", [](PreferenceStore& s) { s.setString("Value", "Player One"); }, 0, 0.0f, "Player One"},
    {"StringEmpty", [](PreferenceStore& s) { s.setString("Value", ""); }, 0, 0.0f, ""},
    {"StringUtf8AndNul", [](PreferenceStore& s) { s.setString("Value", "Zo\xC3\xAB\0x"s); }, 0, 0.0f,
     "Zo\xC3\xAB\0x"s},
    {"StringOfDigits", [](PreferenceStore& s) { s.setString("Value", "7"); }, 0, 0.0f, "7"},
    {"IntReplacedByFloat",
     [](PreferenceStore& s) {
         // The second write must replace the type as well as the value: afterwards getInt gives 0,
         // not the 5 written here.
         s.setInt("Value", 5);
         s.setFloat("Value", 1.5f);
     },
     0, 1.5f, ""},
    {"StringReplacedByInt",
     [](PreferenceStore& s) {
         // The same change in the other direction: the text must be gone once the number is
         // stored.
         s.setString("Value", "five");
         s.setInt("Value", 5);
     },
     5, 0.0f, ""},
};

void expectValue(const PreferenceStore& store, const ValueCase& c) {
    // For a stored 0 or an empty string the three reads below look just like those of a missing
    // key; only this check tells them apart.
    EXPECT_TRUE(store.hasKey("Value"));
    EXPECT_EQ(store.getInt("Value"), c.asInt);
    // The comparison is exact on purpose. Every float fits a double without loss, so even 0.1f and
    // the smallest denormal must come back unchanged.
    EXPECT_EQ(store.getFloat("Value"), c.asFloat);
    EXPECT_EQ(store.getString("Value"), c.asString);
}

class StoreValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(StoreValueTest, InMemoryStoreKeepsTypeWithValue) {
    auto store = PreferenceStore::inMemory();
    GetParam().write(*store);
    expectValue(*store, GetParam());
}

TEST_P(StoreValueTest, FileStoreKeepsTypeWithValueAcrossReopen) {
    // Declared before the stores, so the folder outlives both of them.
    testkit::TempDir dir;
    {
        // The inner block closes this store before the folder is opened again; a folder still in
        // use is refused. The second check then depends on the file alone.
        auto store = PreferenceStore::open(dir.path());
        GetParam().write(*store);
        expectValue(*store, GetParam());
    }
    auto reopened = PreferenceStore::open(dir.path());
    expectValue(*reopened, GetParam());
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Values, StoreValueTest, testing::ValuesIn(kValueCases),
                         [](const testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

TEST(StoreKeysTest, MissingKeysReadAsZeroAndAreAbsent) {
    auto store = PreferenceStore::inMemory();
    // A stored zero is the contrast to the missing key: both read as 0, but only this one exists.
    store->setInt("Tcoins", 0);
    EXPECT_TRUE(store->hasKey("Tcoins"));
    EXPECT_FALSE(store->hasKey("CarMinutes3"));
    EXPECT_EQ(store->getInt("CarMinutes3"), 0);
    EXPECT_EQ(store->getFloat("CarMinutes3"), 0.0f);
    EXPECT_EQ(store->getString("CarMinutes3"), "");
}

TEST(StoreKeysTest, KeysAreCaseSensitive) {
    auto store = PreferenceStore::inMemory();
    store->setInt("Coins", 7);
    store->setInt("coins", 9);
    EXPECT_EQ(store->getInt("Coins"), 7);
    EXPECT_EQ(store->getInt("coins"), 9);
    EXPECT_FALSE(store->hasKey("COINS"));
}

// Keys often arrive as views into longer text; only the viewed characters are the key.
TEST(StoreKeysTest, KeyViewsThatAreNotTerminatedAreStoredAsViewed) {
    testkit::TempDir dir;
    const std::string text = "TcoinsAndMore";
    // Views the first six characters, "Tcoins". The next character is an A and not a NUL, so code
    // that took the data pointer for a C string would store "TcoinsAndMore" instead.
    const std::string_view key = std::string_view(text).substr(0, 6);
    {
        auto store = PreferenceStore::open(dir.path());
        store->setInt(key, 300);
        EXPECT_EQ(store->getInt("Tcoins"), 300);
    }
    auto reopened = PreferenceStore::open(dir.path());
    EXPECT_EQ(reopened->getInt("Tcoins"), 300);
    EXPECT_FALSE(reopened->hasKey(text));
}

TEST(StoreKeysTest, EmptyKeyIsAKeyLikeAnyOther) {
    testkit::TempDir dir;
    {
        auto store = PreferenceStore::open(dir.path());
        // A default view has a null data pointer, and SQLite binds a null text pointer as NULL.
        // The key has to arrive as empty text for the lookups of "" below to find it.
        store->setInt(std::string_view(), 4);
    }
    auto reopened = PreferenceStore::open(dir.path());
    EXPECT_TRUE(reopened->hasKey(""));
    EXPECT_EQ(reopened->getInt(""), 4);
}

}  // namespace
