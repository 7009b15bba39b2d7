/*
 * Damages a preference store file in various ways, opens it, and checks that the damaged bytes are
 * kept beside a fresh store holding whatever could be read. Each row of the case table supplies a
 * function that writes the damaged file, the number of values expected to survive and the text
 * expected in the log. The parameterised test then damages, opens, compares and reopens, in that
 * order. Two further tests cover the write-ahead log of a damaged file and repeated damage in one
 * folder.
 */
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

// The fixed seed gives the same bytes on every call, so a failing case can be repeated.
std::string garbage(size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// Stores 301 values: Tcoins and 300 notes. The notes alone take 30000 bytes, so the rows spread
// over several 4096-byte pages. The store object is destroyed on return, before a caller damages
// the file.
void writeHealthyStore(const path& dir) {
    auto store = PreferenceStore::open(dir);
    store->setInt("Tcoins", 5000);
    for (int i = 0; i < 300; ++i) store->setString("Note" + std::to_string(i), std::string(100, 'n'));
}

// The first page of the key index, found the way SQLite finds it.
int keyIndexPage(const path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'", -1, &query, nullptr);
    // SQLite numbers pages from 1, so 0 can stand for "no index found".
    const int page = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : 0;
    sqlite3_finalize(query);
    sqlite3_close(db);
    return page;
}

struct DamageCase {
    const char* name;
    // Damages DIR/preferences.sqlite3; every case leaves a "Tcoins" value in the old file where it can.
    std::function<void(const path& dir)> damage;
    // The readable values the fresh store starts with (0: nothing could be read), and the log's account.
    size_t salvaged;
    // With an empty account only the common part of the log message is checked, not any count of
    // values.
    const char* account;
};

// GoogleTest picks this overload up by argument-dependent lookup and prints the case's name
// instead of the struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

const DamageCase kDamageCases[] = {
    {"GarbageBytes", [](const path& dir) { writeBytes(dir / "preferences.sqlite3", garbage(8192)); }, 0, ""},
    {"TextFile", [](const path& dir) { writeBytes(dir / "preferences.sqlite3", "Tcoins=5000\n"); }, 0, ""},
    {"TruncatedHeader",
     [](const path& dir) {
         writeHealthyStore(dir);
         // An SQLite header takes 100 bytes, so a cut at 60 leaves it incomplete.
         std::filesystem::resize_file(dir / "preferences.sqlite3", 60);
     },
     0, ""},
    // Page 2 is the table's first page: every row hangs below it, so only the keys in the index remain.
    {"DamagedPage",
     [](const path& dir) {
         writeHealthyStore(dir);
         // The offset of 4096 leaves page 1, with the header and the schema, as it was.
         writeBytes(dir / "preferences.sqlite3", garbage(4096), 4096);
     },
     0, "with the 0 values that could be read (301 lost)"},
    {"DamagedKeyIndex",
     [](const path& dir) {
         writeHealthyStore(dir);
         const path file = dir / "preferences.sqlite3";
         // Pages count from 1, so page 3, for example, would start at byte 8192. The table's rows
         // are untouched, which is why all 301 values survive.
         writeBytes(file, garbage(4096), (keyIndexPage(file) - 1) * 4096);
     },
     301, "with the 301 values that could be read (0 lost)"},
    {"OtherColumns",
     [](const path& dir) {
         runSql(dir / "preferences.sqlite3",
                "CREATE TABLE prefs(name TEXT, amount INTEGER); INSERT INTO prefs VALUES('Tcoins', 5000)");
     },
     0, ""},
    {"KeyNotUnique",
     [](const path& dir) {
         // The column names fit here but key has no unique constraint. That is enough for the file
         // to be set aside, and its Tcoins value is not carried over.
         runSql(dir / "preferences.sqlite3",
                "CREATE TABLE prefs(key TEXT, type INTEGER, value); INSERT INTO prefs VALUES('Tcoins', 0, "
                "5000)");
     },
     0, ""},
    {"OtherDatabase", [](const path& dir) { runSql(dir / "preferences.sqlite3", "CREATE TABLE scores(x)"); },
     0, ""},
};

class DamagedStoreTest : public testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override { std::filesystem::create_directories(dir); }

    // Must stay above dir, which is built from it during initialisation.
    testkit::TempDir temp;
    const path dir = temp / "data";
};

TEST_P(DamagedStoreTest, IsKeptBesideAndAFreshStoreStartsWithWhatCouldBeRead) {
    GetParam().damage(dir);
    // Read before opening, because opening moves the damaged file to another name.
    const std::string damagedBytes = contents(dir / "preferences.sqlite3");
    engine::ScopedLogCapture log;

    auto store = PreferenceStore::open(dir);

    const auto kept = keptFiles(dir);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(contents(kept[0]) == damagedBytes) << "the kept file differs from the damaged one";
    EXPECT_TRUE(log.contains("kept it as " + kept[0].string() + " and started a fresh store" +
                             (*GetParam().account ? " " : "") + GetParam().account))
        << testing::PrintToString(log.lines());
    store->setInt("Extra", 200);
    // Closes the store first, so the values checked below come from the file and not from this
    // object.
    store.reset();
    auto reopened = PreferenceStore::open(dir);
    EXPECT_EQ(reopened->getInt("Extra"), 200);
    if (GetParam().salvaged == 301) {
        EXPECT_EQ(reopened->getInt("Tcoins"), 5000);
    }
    if (GetParam().salvaged == 0) {
        EXPECT_FALSE(reopened->hasKey("Tcoins"));
    }
    size_t notes = 0;
    for (int i = 0; i < 300; ++i)
        notes += reopened->getString("Note" + std::to_string(i)) == std::string(100, 'n');
    // Every value counts once: 300 notes plus Tcoins make 301 when all were saved, and 0 when
    // nothing was.
    EXPECT_EQ(notes + reopened->hasKey("Tcoins"), GetParam().salvaged);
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
    // The kept log has to carry the kept file's full name plus "-wal", the name under which SQLite
    // looks for it.
    path keptWal = kept[0];
    keptWal += "-wal";
    EXPECT_EQ(contents(keptWal), "wal bytes");
    // The fresh store may have a log of its own under the old name, so the bytes are compared
    // rather than the file's existence.
    EXPECT_NE(contents(dir / "preferences.sqlite3-wal"), "wal bytes");
}

TEST(DamagedStoreFilesTest, EarlierKeptFileIsNeverOverwritten) {
    testkit::TempDir dir;
    writeBytes(dir / "preferences.sqlite3", "first damage");
    // The returned store is dropped at once, so it is gone before the next line overwrites its
    // file.
    PreferenceStore::open(dir.path());
    writeBytes(dir / "preferences.sqlite3", "second damage");
    PreferenceStore::open(dir.path());

    std::vector<std::string> keptBytes;
    for (const path& kept : keptFiles(dir.path())) keptBytes.push_back(contents(kept));
    EXPECT_THAT(keptBytes, testing::UnorderedElementsAre("first damage", "second damage"));
}

}  // namespace
