#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "platform/store/preference_store.h"
#include "tests/store/sync_counter.h"
#include "tests/testkit/temp_dir.h"

namespace {
using store::PreferenceStore;

// A write the store has acknowledged must be on the disk, not only in the system's cache.
TEST(StoreDurabilityTest, EveryCommitIsSyncedBeforeItReturns) {
    store_test::SyncCounter counter;
    testkit::TempDir dir;
    auto store = PreferenceStore::open(dir.path());
    for (int i = 0; i < 20; ++i) {
        const int before = counter.syncs();
        store->setInt("Tcoins", i);
        EXPECT_GE(counter.syncs() - before, 1) << "write " << i;
    }
}

// Runs a writer in a child process: it writes "Write<n>" = n for n = first, first + 1, ... and reports each
// n on `ack` once the store has acknowledged it, until it is killed.
pid_t startWriter(const std::filesystem::path& dir, int first, int ack) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    auto store = PreferenceStore::open(dir);
    for (int n = first;; ++n) {
        store->setInt("Write" + std::to_string(n), n);
        if (write(ack, &n, sizeof n) != sizeof n) _exit(1);
    }
}

bool readAck(int fd, int& n) {
    return read(fd, &n, sizeof n) == sizeof n;
}

TEST(StoreDurabilityTest, EveryAcknowledgedWriteSurvivesTheWriterBeingKilled) {
    constexpr int kKills = 300;
    testkit::TempDir dir;
    std::mt19937 random(12);
    std::vector<int> acknowledged;
    for (int kill = 0; kill < kKills; ++kill) {
        int ack[2];
        ASSERT_EQ(pipe(ack), 0);
        const pid_t writer =
            startWriter(dir.path(), acknowledged.empty() ? 0 : acknowledged.back() + 1, ack[1]);
        close(ack[1]);
        const size_t firstOfRound = acknowledged.size();
        // Killed after a few acknowledged writes and up to 3 ms into the next one (or while it opens).
        int n = 0;
        for (int wanted = static_cast<int>(random() % 4); wanted > 0 && readAck(ack[0], n); --wanted)
            acknowledged.push_back(n);
        usleep(static_cast<useconds_t>(random() % 3000));
        ::kill(writer, SIGKILL);
        while (readAck(ack[0], n)) acknowledged.push_back(n);
        close(ack[0]);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself in round " << kill;
        auto store = PreferenceStore::open(dir.path());
        for (size_t i = firstOfRound; i < acknowledged.size(); ++i) {
            const int written = acknowledged[i];
            ASSERT_EQ(store->getInt("Write" + std::to_string(written)), written) << "lost in round " << kill;
        }
    }
    auto store = PreferenceStore::open(dir.path());
    for (int n : acknowledged) EXPECT_EQ(store->getInt("Write" + std::to_string(n)), n);
}

}  // namespace
