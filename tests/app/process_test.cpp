#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/engine/device.h"
#include "tests/testkit/temp_dir.h"

namespace {

struct Outcome {
    int exitCode = -1;
    std::string output;
};

/// Runs the game with a command line (already quoted for the shell), both output streams together.
Outcome runCommand(const std::string& arguments) {
    std::string command = std::string("'") + PARKING_BINARY + "' " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 512> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) outcome.output.append(buffer.data(), n);
    int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

/// Runs the game headless on a script given on standard input, with its own data folder.
Outcome runGame(const std::filesystem::path& dataDir, const std::string& script) {
    std::filesystem::path scriptFile = dataDir / "script.txt";
    std::ofstream(scriptFile) << script;
    return runCommand("--headless --data-dir '" + dataDir.string() + "' --script - < '" +
                      scriptFile.string() + "'");
}

TEST(ProcessTest, VersionIsTheOneTheInfoPageShows) {
    Outcome run = runCommand("--version");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "parking " + std::string(engine::Device::kAppVersion) + "\n");
}

TEST(ProcessTest, HelpListsEveryOption) {
    Outcome run = runCommand("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--headless", "--data-dir", "--frame-time", "--script", "--screenshot",
                               "--window", "--reach", "--verbose", "--version", "--help"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option << " is missing from\n" << run.output;
}

TEST(ProcessTest, AWriteInOneRunIsReadInTheNext) {
    testkit::TempDir dir;
    EXPECT_EQ(runGame(dir.path(), "pref set int Tcoins 4242\npref set int Zero 0\n").exitCode, 0);
    Outcome next = runGame(dir.path(), "pref get int Tcoins\npref has Zero\npref has Never\n");
    EXPECT_EQ(next.exitCode, 0);
    EXPECT_EQ(next.output, "pref Tcoins 4242\npref Zero yes\npref Never no\n");
}

TEST(ProcessTest, TheGameStartsAtTheQualityChosenInAnEarlierRun) {
    testkit::TempDir dir;
    Outcome first = runGame(dir.path(), "quality?\nscene 0\ncall SoundManager.SetQualityLevel 5\nquality?\n");
    EXPECT_EQ(first.output, "quality 2\nquality 5\n");
    Outcome next = runGame(dir.path(), "quality?\n");
    EXPECT_EQ(next.output, "quality 5\n") << "applied before any scene is built";
}

TEST(ProcessTest, ADamagedStoreIsKeptAsideAndTheGameStartsClean) {
    testkit::TempDir dir;
    ASSERT_EQ(runGame(dir.path(), "pref set int Tcoins 10\n").exitCode, 0);
    std::ofstream(dir.path() / "preferences.sqlite3", std::ios::trunc) << std::string(4096, '\x5a');
    Outcome run = runGame(dir.path(), "pref get int Tcoins\nlog\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("pref Tcoins 0\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("log "), std::string::npos) << run.output;
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().find("preferences.sqlite3.damaged") == 0) ++kept;
    EXPECT_EQ(kept, 1);
}

TEST(ProcessTest, ABadScriptLineExitsNonZeroAndSaysWhy) {
    testkit::TempDir dir;
    Outcome run = runGame(dir.path(), "frames 1\njump\nframes 1\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("error: line 2: unknown command 'jump'"), std::string::npos) << run.output;
}

}  // namespace
