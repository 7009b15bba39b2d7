#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <string>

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
    try {
        open();
        FAIL() << "a second store opened the same folder";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.what(), expected);
    }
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
    first.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("LevelNum"), 4);
    EXPECT_EQ(reopened->getInt("LevelNumTM"), 2);
}

TEST_F(StoreFileTest, FolderThatCannotBeMadeGivesStoreError) {
    std::ofstream(temp / "blocker") << "a file where the folder should be";
    EXPECT_THROW(PreferenceStore::open(temp / "blocker" / "parking-game"), StoreError);
}

TEST_F(StoreFileTest, UnreadableRowsAreSkippedWithALogLine) {
    open()->setInt("Tcoins", 99);
    store_test::runSql(
        dataDir / "preferences.sqlite3",
        "INSERT INTO prefs VALUES('BadType', 7, 1), ('TooBig', 0, 5000000000), ('TextAsInt', 0, 'x')");
    engine::ScopedLogCapture log;
    auto store = open();
    EXPECT_EQ(store->getInt("Tcoins"), 99);
    for (const char* key : {"BadType", "TooBig", "TextAsInt"}) {
        EXPECT_FALSE(store->hasKey(key)) << key;
        EXPECT_TRUE(log.contains(std::string("\"") + key + "\"")) << key;
    }
}

// A failed write (here: the file size limit, as on a full disk) is logged and the game keeps the value.
TEST_F(StoreFileTest, FailedWriteIsLoggedAndKeptInMemory) {
    open()->setInt("Tcoins", 100);
    const int code = store_test::exitCodeOfChild([&] {
        auto store = open();
        engine::ScopedLogCapture log;
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        store->setInt("Tcoins", 500);
        if (!log.contains("could not save \"Tcoins\"")) return 1;
        return store->getInt("Tcoins") == 500 ? 0 : 2;
    });
    EXPECT_EQ(code, 0) << "1: no log line; 2: the value was lost";
    EXPECT_EQ(open()->getInt("Tcoins"), 100);
}

}  // namespace
