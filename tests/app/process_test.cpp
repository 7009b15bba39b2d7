/*
 * Starts the real game binary as a child process and judges it by its exit code and printed text
 * alone. Each test builds an argument list or a script, passes it through runGame or runParking,
 * and compares the Outcome. State passes between two runs only through the data folder they share,
 * so tests about stored values run the game twice on one TempDir. In these tests a refused command
 * line or script ends with code 2 and an "error: " message.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/data/online_settings.h"
#include "platform/engine/device.h"
#include "tests/testkit/server_process.h"
#include "tests/testkit/temp_dir.h"

namespace {

struct Outcome {
    // Stays -1 when the command could not be started or did not exit normally, so a check for 0 or
    // 2 fails in both cases.
    int exitCode = -1;
    std::string output;
};

/// Runs the game with these arguments (each in single quotes), what it prints on both outputs and its code.
Outcome runParking(const std::vector<std::string>& arguments, const std::string& input = "") {
    // The command goes through a shell. The quotes keep spaces and empty arguments intact, but an
    // argument must not itself contain a single quote, which would end the quoting early.
    std::string command = std::string("'") + PARKING_BINARY + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    // Standard error joins the same pipe, so tests can look for error messages in output. Without
    // an input file the child reads /dev/null and meets end of file at once, rather than waiting
    // on the terminal.
    command += " 2>&1 < " + (input.empty() ? std::string("/dev/null") : "'" + input + "'");
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 512> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) outcome.output.append(buffer.data(), n);
    // Reading to end of file comes first, so the child cannot block on a full pipe while pclose
    // waits for it.
    int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

/// Runs the game headless on a script given on standard input, with its own data folder.
Outcome runGame(const std::filesystem::path& dataDir, const std::string& script) {
    // The script lies beside the data folder, not in it: for a folder named run1 it is
    // run1-script.txt in the parent. The game's folder thus holds nothing the test added.
    std::filesystem::path scriptFile = dataDir.parent_path() / (dataDir.filename().string() + "-script.txt");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // game opens it.
    std::ofstream(scriptFile) << script;
    return runParking({"--headless", "--data-dir", dataDir.string(), "--script", "-"}, scriptFile.string());
}

TEST(ProcessTest, VersionIsTheOneTheInfoPageShows) {
    Outcome run = runParking({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "parking " + std::string(engine::Device::kAppVersion) + "\n");
}

TEST(ProcessTest, HelpListsEveryOption) {
    Outcome run = runParking({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--headless", "--data-dir", "--frame-time", "--script", "--screenshot",
                               "--window", "--reach", "--server", "--verbose", "--version", "--help"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option << " is missing from\n" << run.output;
}

TEST(ProcessTest, AWriteInOneRunIsReadInTheNext) {
    testkit::TempDir dir;
    EXPECT_EQ(runGame(dir.path(), "pref set int Tcoins 4242\npref set int Zero 0\n").exitCode, 0);
    // Zero was stored as 0, so only "has" can tell it from Never, which was not set.
    Outcome next = runGame(dir.path(), "pref get int Tcoins\npref has Zero\npref has Never\n");
    EXPECT_EQ(next.exitCode, 0);
    EXPECT_EQ(next.output, "pref Tcoins 4242\npref Zero yes\npref Never no\n");
}

TEST(ProcessTest, TheGameStartsAtTheQualityChosenInAnEarlierRun) {
    testkit::TempDir dir;
    Outcome first = runGame(dir.path(), "quality?\nscene 0\ncall SoundManager.SetQualityLevel 5\nquality?\n");
    EXPECT_EQ(first.output, "quality 2\nquality 5\n");
    // This script loads no scene, so the 5 can only come from what the first run stored.
    Outcome next = runGame(dir.path(), "quality?\n");
    EXPECT_EQ(next.output, "quality 5\n") << "applied before any scene is built";
}

TEST(ProcessTest, ADamagedStoreIsKeptAsideAndTheGameStartsClean) {
    testkit::TempDir dir;
    ASSERT_EQ(runGame(dir.path(), "pref set int Tcoins 10\n").exitCode, 0);
    // Replaces the whole store with 4096 bytes of the letter Z, which is not a database.
    std::ofstream(dir.path() / "preferences.sqlite3", std::ios::trunc) << std::string(4096, '\x5a');
    Outcome run = runGame(dir.path(), "pref get int Tcoins\nlog\n");
    EXPECT_EQ(run.exitCode, 0);
    // rfind with position 0 matches only at the very start, so the notice must come before all
    // other output.
    EXPECT_EQ(
        run.output.rfind("Preference store " + (dir / "preferences.sqlite3").string() + " is damaged", 0), 0u)
        << "the player is not told on standard error: " << run.output;
    // The 10 stored earlier is gone and the key reads as 0, which shows that the game went on with
    // an empty store.
    EXPECT_NE(run.output.find("pref Tcoins 0\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("log "), std::string::npos) << run.output;
    int kept = 0;
    // Counts names that begin with the damaged prefix. A new preferences.sqlite3 lacks the suffix
    // and is not counted.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().find("preferences.sqlite3.damaged") == 0) ++kept;
    EXPECT_EQ(kept, 1);
}

TEST(ProcessTest, ACommandLineThatCannotBeHonouredIsRefused) {
    testkit::TempDir dir;
    std::ofstream(dir / "script.txt") << "frames 1\n";
    const std::string script = (dir / "script.txt").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--frame-time", "nan"}, "--frame-time needs seconds from 0.0001 to 1"},
        {{"--frame-time", "0"}, "--frame-time needs seconds from 0.0001 to 1"},
        {{"--frame-time", "-0.5"}, "--frame-time needs seconds from 0.0001 to 1"},
        {{"--frame-time", "1e-30"}, "--frame-time needs seconds from 0.0001 to 1"},
        {{"--frame-time", "1e39"}, "--frame-time needs seconds from 0.0001 to 1"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--script", ""}, "--script needs a file"},
        {{"--reach", "wifi"}, "--reach needs none, carrier or lan"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--headless", "--script", script};
        // The tested option goes first, so the empty --script is refused even though a valid
        // --script follows it.
        arguments.insert(arguments.begin(), c.arguments.begin(), c.arguments.end());
        // The --data-dir case gets no second folder, which leaves the empty one as the only value
        // given.
        if (c.arguments[0] != "--data-dir")
            arguments.insert(arguments.end(), {"--data-dir", (dir / "d").string()});
        Outcome run = runParking(arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.output.find("error: " + c.message), std::string::npos) << run.output;
    }
}

TEST(ProcessTest, AScriptThatIsAFolderIsRefusedByName) {
    testkit::TempDir dir;
    Outcome run =
        runParking({"--headless", "--data-dir", (dir / "d").string(), "--script", dir.path().string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("error: the script " + dir.path().string() + " is a folder, not a file"),
              std::string::npos)
        << run.output;
}

TEST(ProcessTest, ABadScriptLineExitsNonZeroAndSaysWhy) {
    testkit::TempDir dir;
    Outcome run = runGame(dir.path(), "frames 1\njump\nframes 1\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("error: line 2: unknown command 'jump'"), std::string::npos) << run.output;
}

// A run with a server is online unless told otherwise; one without stays offline.
TEST(ProcessTest, TheServerComesFromTheCommandLineTheEnvironmentOrTheDataFolder) {
    testkit::ServerProcess server;
    const std::string script =
        "scene 0\nseconds 3\nrequests\nget APIManager.configurationState\npref get int isads\n";
    enum class Source { CommandLine, Environment, File, None };
    for (Source source : {Source::CommandLine, Source::Environment, Source::File, Source::None}) {
        // A new folder for each source keeps the settings file and the stored isads of one turn
        // out of the next.
        testkit::TempDir dir;
        std::filesystem::path data = dir / "data";
        std::filesystem::create_directories(data);
        std::ofstream(dir / "script.txt") << script;
        std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--script", "-"};
        if (source == Source::CommandLine) args.insert(args.end(), {"--server", server.address()});
        // The child inherits this variable from the test process. It is unset right after the run,
        // so that later turns and tests do not see it.
        if (source == Source::Environment) setenv(game::OnlineSettings::kServerVariable, server.address().c_str(), 1);
        if (source == Source::File)
            std::ofstream(data / std::string(game::OnlineSettings::kFileName)) << "server = " << server.address() << "\n";
        Outcome run = runParking(args, (dir / "script.txt").string());
        unsetenv(game::OnlineSettings::kServerVariable);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // With a server the requests finish and isads becomes 1; with none the state still waits
        // and isads reads 0.
        const bool answered = source != Source::None;
        EXPECT_NE(run.output.find(answered ? "requests done\nget APIManager.configurationState answered\npref isads 1\n"
                                           : "get APIManager.configurationState waiting for the network\npref isads 0\n"),
                  std::string::npos)
            << run.output;
    }
}

}  // namespace
