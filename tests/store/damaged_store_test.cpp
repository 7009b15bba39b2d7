#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "platform/engine/log.h"
#include "platform/store/preference_store.h"
#include "tests/store/store_files.h"
#include "tests/testkit/temp_dir.h"

namespace {
using store::PreferenceStore;
using namespace store_test;
using std::filesystem::path;

std::string garbage(size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

void writeHealthyStore(const path& dir) {
    auto store = PreferenceStore::open(dir);
    store->setInt("Tcoins", 5000);
    for (int i = 0; i < 300; ++i) store->setString("Note" + std::to_string(i), std::string(100, 'n'));
}

struct DamageCase {
    const char* name;
    // Damages DIR/preferences.sqlite3; every case leaves a "Tcoins" value in the old file where it can.
    std::function<void(const path& dir)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

const DamageCase kDamageCases[] = {
    {"GarbageBytes", [](const path& dir) { writeBytes(dir / "preferences.sqlite3", garbage(8192)); }},
    {"TextFile", [](const path& dir) { writeBytes(dir / "preferences.sqlite3", "Tcoins=5000\n"); }},
    {"TruncatedHeader",
     [](const path& dir) {
         writeHealthyStore(dir);
         std::filesystem::resize_file(dir / "preferences.sqlite3", 60);
     }},
    {"DamagedPage",
     [](const path& dir) {
         writeHealthyStore(dir);
         writeBytes(dir / "preferences.sqlite3", garbage(4096), 4096);
     }},
    {"OtherColumns",
     [](const path& dir) {
         runSql(dir / "preferences.sqlite3",
                "CREATE TABLE prefs(name TEXT, amount INTEGER); INSERT INTO prefs VALUES('Tcoins', 5000)");
     }},
    {"KeyNotUnique",
     [](const path& dir) {
         runSql(dir / "preferences.sqlite3",
                "CREATE TABLE prefs(key TEXT, type INTEGER, value); INSERT INTO prefs VALUES('Tcoins', 0, "
                "5000)");
     }},
    {"OtherDatabase", [](const path& dir) { runSql(dir / "preferences.sqlite3", "CREATE TABLE scores(x)"); }},
};

class DamagedStoreTest : public testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override { std::filesystem::create_directories(dir); }

    testkit::TempDir temp;
    const path dir = temp / "data";
};

TEST_P(DamagedStoreTest, IsKeptBesideAndAFreshStoreStarts) {
    GetParam().damage(dir);
    const std::string damagedBytes = contents(dir / "preferences.sqlite3");
    engine::ScopedLogCapture log;

    auto store = PreferenceStore::open(dir);

    EXPECT_FALSE(store->hasKey("Tcoins"));
    const auto kept = keptFiles(dir);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(contents(kept[0]) == damagedBytes) << "the kept file differs from the damaged one";
    EXPECT_TRUE(log.contains("kept it as " + kept[0].string())) << testing::PrintToString(log.lines());
    store->setInt("Tcoins", 200);
    store.reset();
    EXPECT_EQ(PreferenceStore::open(dir)->getInt("Tcoins"), 200);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoreTest, testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(DamagedStoreFilesTest, WriteAheadLogIsKeptWithItsFile) {
    testkit::TempDir dir;
    writeBytes(dir / "preferences.sqlite3", garbage(8192));
    writeBytes(dir / "preferences.sqlite3-wal", "wal bytes");

    auto store = PreferenceStore::open(dir.path());

    const auto kept = keptFiles(dir.path());
    ASSERT_EQ(kept.size(), 1u);
    path keptWal = kept[0];
    keptWal += "-wal";
    EXPECT_EQ(contents(keptWal), "wal bytes");
    EXPECT_NE(contents(dir / "preferences.sqlite3-wal"), "wal bytes");
}

TEST(DamagedStoreFilesTest, EarlierKeptFileIsNeverOverwritten) {
    testkit::TempDir dir;
    writeBytes(dir / "preferences.sqlite3", "first damage");
    PreferenceStore::open(dir.path());
    writeBytes(dir / "preferences.sqlite3", "second damage");
    PreferenceStore::open(dir.path());

    std::vector<std::string> keptBytes;
    for (const path& kept : keptFiles(dir.path())) keptBytes.push_back(contents(kept));
    EXPECT_THAT(keptBytes, testing::UnorderedElementsAre("first damage", "second damage"));
}

}  // namespace
