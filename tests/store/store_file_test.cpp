/*
 * Runs the file-backed PreferenceStore against a real SQLite file and checks creation, exclusive
 * use of a folder, unreadable rows, blocked writes and non-finite floats. Each test has its own
 * temporary folder, and reopening the store there shows what reached the disk. Steps that need a
 * second process or a changed file-size limit run in a child, which reports its findings through
 * its exit code. The blocked-write test runs once per entry of kBlockages, with begin and end
 * called around a single write.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "platform/engine/log.h"
#include "platform/store/preference_store.h"
#include "tests/store/child_process.h"
#include "tests/store/store_files.h"
#include "tests/testkit/temp_dir.h"

namespace {
using store::PreferenceStore;
using store::StoreError;

class StoreFileTest : public testing::Test {
protected:
    std::unique_ptr<PreferenceStore> open() { return PreferenceStore::open(dataDir); }

    testkit::TempDir temp;
    // Built from temp, so it must stay declared after it.
    const std::filesystem::path dataDir = temp / "share" / "parking-game";
};

TEST_F(StoreFileTest, CreatesTheFolderAndTheFile) {
    auto store = open();
    EXPECT_EQ(store->file(), dataDir / "preferences.sqlite3");
    EXPECT_TRUE(std::filesystem::is_regular_file(store->file()));
}

TEST_F(StoreFileTest, WritesSurviveTheWriterBeingKilled) {
    const int code = store_test::exitCodeOfChild([&] {
        auto store = open();
        store->setInt("Tcoins", 1234);
        store->setFloat("SoundVol", 0.5f);
        store->setString("name", "Ada");
        return 0;  // The child ends without closing the store, like a killed game.
    });
    ASSERT_EQ(code, 0);
    auto store = open();
    EXPECT_EQ(store->getInt("Tcoins"), 1234);
    EXPECT_EQ(store->getFloat("SoundVol"), 0.5f);
    EXPECT_EQ(store->getString("name"), "Ada");
}

TEST_F(StoreFileTest, SecondOpenerGetsStoreErrorAndTheFirstKeepsWorking) {
    auto first = open();
    first->setInt("LevelNum", 4);
    const std::string expected = "another running copy of the game is using " + dataDir.string();
    // A plain EXPECT_THROW would not show the message, which has to name the folder.
    try {
        open();
        FAIL() << "a second store opened the same folder";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.what(), expected);
    }
    // The same attempt from another process is a case of its own: POSIX file locks conflict
    // between processes but not within one.
    const int code = store_test::exitCodeOfChild([&] {
        try {
            open();
        } catch (const StoreError& error) {
            return error.what() == expected ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(code, 0) << "1: another process opened the store; 2: another message";
    first->setInt("LevelNumTM", 2);
    // The first store has to be closed here, or the reopening below would be refused like the
    // attempts above.
    first.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("LevelNum"), 4);
    EXPECT_EQ(reopened->getInt("LevelNumTM"), 2);
}

TEST_F(StoreFileTest, FolderThatCannotBeMadeGivesStoreError) {
    // The temporary stream closes at the end of this statement, so the file exists before the
    // store tries to make a folder beneath it.
    std::ofstream(temp / "blocker") << "a file where the folder should be";
    EXPECT_THROW(PreferenceStore::open(temp / "blocker" / "parking-game"), StoreError);
}

TEST_F(StoreFileTest, UnreadableRowsAreSkippedWithALogLine) {
    // This store lives only for the one statement: it creates the table and a good row, then
    // leaves the file free for runSql.
    open()->setInt("Tcoins", 99);
    // Each row breaks one rule: 5000000000 is above the int32_t maximum of 2147483647, 1e300 is
    // beyond a float's range of about 3.4e38, and SQLite reads 9e999 as infinity.
    store_test::runSql(
        dataDir / "preferences.sqlite3",
        "INSERT INTO prefs VALUES('BadType', 7, 1), ('TooBig', 0, 5000000000), ('TextAsInt', 0, 'x'), "
        "('FloatTooBig', 1, 1e300), ('FloatInfinite', 1, 9e999), ('FloatNull', 1, NULL)");
    // Capture starts before the open because the rows are read, and complained about, while the
    // store loads.
    engine::ScopedLogCapture log;
    auto store = open();
    EXPECT_EQ(store->getInt("Tcoins"), 99);
    for (const char* key : {"BadType", "TooBig", "TextAsInt", "FloatTooBig", "FloatInfinite", "FloatNull"}) {
        EXPECT_FALSE(store->hasKey(key)) << key;
        // The quotes keep TooBig from being found inside the line for FloatTooBig.
        EXPECT_TRUE(log.contains(std::string("\"") + key + "\"")) << key;
    }
}

// Something outside the game stops writes for a while: a full disk (here the file-size limit), or another
// program holding the database's write lock.
struct Blockage {
    const char* name;
    std::function<void(const std::filesystem::path& file)> begin;
    std::function<void()> end;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the object's
// raw bytes.
void PrintTo(const Blockage& b, std::ostream* out) {
    *out << b.name;
}

// Changes the soft limit only and keeps the hard limit as read. It acts on the whole process, so
// it is called only inside child processes.
void limitFileSize(rlim_t size) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = size;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Shared by the begin and end functions of the lock case, which capture nothing.
sqlite3* otherProgram = nullptr;

const Blockage kBlockages[] = {
    {"FileSizeLimit", [](const std::filesystem::path&) { limitFileSize(0); },
     [] { limitFileSize(RLIM_INFINITY); }},
    {"LockedByAnotherProgram",
     [](const std::filesystem::path& file) {
         sqlite3_open(file.c_str(), &otherProgram);
         // Takes the write lock at once without changing a row. Closing the connection rolls the
         // transaction back and so frees the lock.
         sqlite3_exec(otherProgram, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
     },
     [] { sqlite3_close_v2(std::exchange(otherProgram, nullptr)); }},
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// base.
class BlockedWriteTest : public StoreFileTest, public testing::WithParamInterface<Blockage> {};

// Each code is one way a value could go missing; the child process ends without closing the store.
TEST_P(BlockedWriteTest, IsLoggedKeptInMemoryAndWrittenWithTheNextCommit) {
    // An old value on disk makes a lost write visible: the final read would give 100 instead of
    // 500.
    open()->setInt("Tcoins", 100);
    const char* problems[] = {"ok", "no log line", "the value was lost in memory", "not marked unsaved",
                              "still unsaved after the next commit"};
    const int code = store_test::exitCodeOfChild([&] {
        auto store = open();
        engine::ScopedLogCapture log;
        GetParam().begin(store->file());
        store->setInt("Tcoins", 500);
        GetParam().end();
        if (!log.contains("could not save \"Tcoins\"")) return 1;
        if (store->getInt("Tcoins") != 500) return 2;
        if (!store->unsaved().contains("Tcoins")) return 3;
        // Writes a different key, so Tcoins can only reach the file if this commit also carries
        // the values still pending.
        store->setInt("LevelNum", 2);
        if (!store->unsaved().empty()) return 4;
        // Gives up the pointer without running the destructor, so a last save at closing cannot
        // hide a commit that left Tcoins out.
        store.release();
        return 0;
    });
    EXPECT_EQ(code, 0) << (code >= 0 && code < 5 ? problems[code] : "the child died");
    auto store = open();
    EXPECT_EQ(store->getInt("Tcoins"), 500);
    EXPECT_EQ(store->getInt("LevelNum"), 2);
}

INSTANTIATE_TEST_SUITE_P(Blocked, BlockedWriteTest, testing::ValuesIn(kBlockages),
                         [](const testing::TestParamInfo<Blockage>& info) { return info.param.name; });

TEST_F(StoreFileTest, AWriteStillUnsavedAtCloseIsToldToThePlayer) {
    const int code = store_test::exitCodeOfChild([&] {
        auto store = open();
        engine::ScopedLogCapture log;
        limitFileSize(0);
        store->setInt("Tcoins", 500);
        // The limit is still in force, so the save at closing fails too. The log is read
        // afterwards because the message comes from this step.
        store.reset();
        return log.contains("could not save \"Tcoins\" to " + (dataDir / "preferences.sqlite3").string() +
                            " before closing; those values are lost")
                   ? 0
                   : 1;
    });
    EXPECT_EQ(code, 0);
}

TEST_F(StoreFileTest, NonFiniteFloatsAreRefusedAtTheDoor) {
    auto store = open();
    store->setFloat("SoundVol", 0.5f);
    engine::ScopedLogCapture log;
    for (float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(store->setFloat("SoundVol", value)) << value;
        EXPECT_FALSE(store->setFloat("Fresh", value)) << value;
    }
    EXPECT_TRUE(log.contains("refused nan for \"SoundVol\": only finite numbers are stored"));
    EXPECT_FALSE(store->hasKey("Fresh"));
    // Closes the store so that the next line can open the folder and read the old 0.5 from the
    // file, not from memory.
    store.reset();
    EXPECT_EQ(open()->getFloat("SoundVol"), 0.5f);
}

}  // namespace
