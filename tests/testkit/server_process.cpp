/*
 * Runs programs for tests, either one command to its end or a parking-server that lives as long as
 * its ServerProcess. Both ways go through spawn, which redirects the child's output, and waitFor,
 * which reaps the child and kills it when time runs out. The server's port is read from its
 * standard output, while its standard error goes to a log file that requestsLogged searches.
 */
#include "tests/testkit/server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace testkit {
namespace {

using Clock = std::chrono::steady_clock;

// Leaves out inherited variables that extra sets again, so that no name appears twice in the
// child's environment.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        if (!extra.count(name)) env.push_back(entry);
    }
    for (const auto& [name, value] : extra) env.push_back(name + "=" + value);
    return env;
}

// The pointers lead into texts, which must outlive them and stay unchanged. The null at the end
// marks the end of the list for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

/// Spawns argv with stdout and stderr sent to the given descriptors.
pid_t spawn(std::vector<std::string> argv, const std::map<std::string, std::string>& env, int outFd,
            int errFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    // A child that reads its input gets end of file at once and does not wait on the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<std::string> envTexts = environmentWith(env);
    auto args = pointers(argv);
    auto envp = pointers(envTexts);
    pid_t pid = -1;
    // Takes args[0] as a path without searching PATH. An error comes back as the return value, not
    // through errno.
    int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

/// Waits for a child up to `limit`; its exit code, or -1 after killing it.
int waitFor(pid_t pid, std::chrono::milliseconds limit) {
    auto until = Clock::now() + limit;
    int status = 0;
    while (Clock::now() < until) {
        // A child ended by a signal has no exit code and also gives -1.
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    // Collects the killed child, which would otherwise stay as a zombie.
    waitpid(pid, &status, 0);
    return -1;
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

const char* serverBinary() {
    return PARKING_SERVER_BINARY;
}

CommandResult runProgram(const std::vector<std::string>& argv,
                         const std::map<std::string, std::string>& env) {
    TempDir dir;
    // Files and not pipes: nobody reads while the child runs, and a full pipe would block it.
    auto outPath = dir / "out", errPath = dir / "err";
    int outFd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = spawn(argv, env, outFd, errFd);
    close(outFd);
    close(errFd);
    int code = waitFor(pid, std::chrono::seconds(20));
    return {code, readAll(outPath), readAll(errPath)};
}

ServerProcess::ServerProcess(std::map<std::string, std::string> env, std::filesystem::path dbPath)
    : dbPath_(dbPath.empty() ? dir_ / "server.db" : std::move(dbPath)) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    int errFd = open((dir_ / "server.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_ = spawn({serverBinary(), "serve", "--db", dbPath_.string(), "--port", "0"}, env, pipeFds[1], errFd);
    // The parent's copy of the write end must go, or the read below would never see end of file
    // when the server dies early.
    close(pipeFds[1]);
    close(errFd);
    // The server prints its address once it listens; wait for that line, at most ten seconds.
    std::string line;
    auto until = Clock::now() + std::chrono::seconds(10);
    while (line.find('\n') == std::string::npos && Clock::now() < until) {
        pollfd p{pipeFds[0], POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buffer[256];
        ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    auto colon = line.rfind(':');
    if (colon != std::string::npos) port_ = std::atoi(line.c_str() + colon + 1);
    if (port_ <= 0) {
        // The destructor does not run when a constructor throws, so the child is stopped here.
        // This also lets it finish its log before the message quotes it.
        stop();
        throw std::runtime_error("parking-server did not start: " + line + log());
    }
}

ServerProcess::~ServerProcess() {
    stop();
}

std::string ServerProcess::address() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

int ServerProcess::stop() {
    // The pid is -1 once stopped, so a test may call stop itself and the destructor's call then
    // does nothing.
    if (pid_ < 0) return -1;
    // SIGTERM lets the server end by itself; after ten seconds waitFor kills it and the result is
    // -1.
    kill(pid_, SIGTERM);
    int code = waitFor(pid_, std::chrono::seconds(10));
    pid_ = -1;
    return code;
}

std::string ServerProcess::log() const {
    return readAll(dir_ / "server.log");
}

size_t ServerProcess::requestsLogged(std::string_view methodAndPath, size_t expected) const {
    // The spaces on both sides make the match whole: "GET /ad" does not count a line for "GET
    // /ads".
    const std::string needle = " " + std::string(methodAndPath) + " ";
    auto count = [&] {
        const std::string text = log();
        size_t found = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++found;
        return found;
    };
    // A log line may appear a little after the client has its answer, so a count that is too low
    // is taken again for up to half a second.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    size_t found = count();
    while (found < expected && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        found = count();
    }
    if (found == expected) {  // a line too many would come as late
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        found = count();
    }
    return found;
}

CommandResult ServerProcess::command(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{serverBinary()};
    argv.insert(argv.end(), args.begin(), args.end());
    // Names the server's own database, so the command sees and changes the same data as the
    // running server.
    argv.insert(argv.end(), {"--db", dbPath_.string()});
    return runProgram(argv);
}

}  // namespace testkit
