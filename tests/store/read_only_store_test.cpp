/*
 * Takes a permission away from the preference file or its folder, then checks that the store reads
 * what it can, keeps new writes in memory and leaves the files alone. The fixture first writes a
 * store and, when run as root, hands it to an ordinary user, because root is not bound by
 * permission bits. The check itself runs in a child process, since giving up root cannot be
 * undone, and reports its result as an exit code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/engine/log.h"
#include "platform/store/preference_store.h"
#include "tests/store/child_process.h"
#include "tests/store/store_files.h"
#include "tests/testkit/temp_dir.h"

namespace {
using std::filesystem::path;
using std::filesystem::perms;
using store::PreferenceStore;
using namespace store_test;

// Every file in a folder with its bytes.
std::map<std::string, std::string> folderContents(const path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files[entry.path().filename().string()] = contents(entry.path());
    return files;
}

struct AccessCase {
    const char* name;
    // Which of the two the permission is taken from, and the permission left.
    bool onFolder;
    perms left;
    // The game was killed after its last write, so the newest values are in the write-ahead log.
    bool killedWriter;
    // Whether the stored 5000 coins can still be read once the permission is gone.
    bool readable;
    const char* says;
};

void PrintTo(const AccessCase& c, std::ostream* out) {
    *out << c.name;
}

const AccessCase kAccessCases[] = {
    {"ReadOnlyFile", false, perms::owner_read | perms::group_read | perms::others_read, false, true,
     "is not writable for this user (mode 0444"},
    {"UnreadableFile", false, perms::owner_write, false, false, "is not readable for this user (mode 0200"},
    {"ReadOnlyFolder", true, perms::owner_read | perms::owner_exec, false, true,
     "is not writable for this user (mode 0500"},
    {"ReadOnlyFolderAfterAKill", true, perms::owner_read | perms::owner_exec, true, true,
     "is not writable for this user (mode 0500"},
};

class ReadOnlyStoreTest : public testing::TestWithParam<AccessCase> {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir);
        const auto write = [&] {
            auto store = PreferenceStore::open(dir);
            store->setInt("Tcoins", 5000);
            // A killed game closes nothing.
            if (GetParam().killedWriter) store.release();
            return 0;
        };
        if (GetParam().killedWriter) {
            // The child gives up the store without destroying it and leaves through _exit, so the
            // write-ahead log stays on disk as after a kill. Doing this in the test's own process
            // would keep the database open there.
            ASSERT_EQ(exitCodeOfChild(write), 0);
            ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
        } else {
            write();
        }
        // Comes after the writing, because it changes the owner only of files that already exist.
        handToPlainUser(dir);
    }
    // Gives the folder its permissions back even after a failed test, so that the temporary
    // directory can be removed.
    void TearDown() override { std::filesystem::permissions(dir, perms::owner_all); }

    testkit::TempDir temp;
    const path dir = temp / "data";
    const path file = dir / "preferences.sqlite3";
};

TEST_P(ReadOnlyStoreTest, IsLeftAsItIsAndTheGamePlaysOnInMemory) {
    const AccessCase& c = GetParam();
    // Taken while the folder and the file can still be read.
    const auto before = folderContents(dir);
    std::filesystem::permissions(c.onFolder ? dir : file, c.left);
    const std::string subject = c.onFolder ? "the folder " + dir.string() : "the file " + file.string();
    // Indexed by the child's exit code: 0 is success and 1 to 4 match the returns below, so the
    // two must change together. The helpers' own codes, 97 to 99 and -1, fall outside the list.
    const char* problems[] = {"ok", "it saves to the file", "no notice naming the file and permission",
                              "the stored coins are not as expected", "a write was not kept in memory"};
    const int code = exitCodeAsPlainUser([&] {
        engine::ScopedLogCapture log;
        auto store = PreferenceStore::open(dir);
        if (store->savesToFile()) return 1;
        if (!log.contains("Preference store " + file.string()) || !log.contains(subject + " " + c.says))
            return 2;
        // Compares two truth values: the coins must be 5000 when the case is readable and anything
        // else when it is not.
        if ((store->getInt("Tcoins") == 5000) != c.readable) return 3;
        store->setInt("Tcoins", 7);
        return store->getInt("Tcoins") == 7 ? 0 : 4;
    });
    EXPECT_EQ(code, 0) << (code >= 0 && code < 5 ? problems[code] : "the child failed");
    std::filesystem::permissions(dir, perms::owner_all);
    EXPECT_EQ(folderContents(dir), before) << "the store's files were changed, moved or added to";
}

INSTANTIATE_TEST_SUITE_P(Access, ReadOnlyStoreTest, testing::ValuesIn(kAccessCases),
                         [](const testing::TestParamInfo<AccessCase>& info) { return info.param.name; });

}  // namespace
