#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/testkit/temp_dir.h"

namespace testkit {

/// What a run of `parking-server` on the command line printed.
struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// The real `parking-server`, started on a free loopback port with its own database in a temporary folder,
/// stopped with SIGTERM when the object dies. Its request log is kept in a file the test can read.
class ServerProcess {
public:
    /// `env` adds environment variables (the admin token, say); `dbPath` reuses a database.
    explicit ServerProcess(std::map<std::string, std::string> env = {}, std::filesystem::path dbPath = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    /// "http://127.0.0.1:PORT".
    std::string address() const;
    const std::filesystem::path& dbPath() const { return dbPath_; }
    /// Stops the server and waits for it; returns its exit code (-1 if it had to be killed).
    int stop();
    /// The request log written so far (standard error of the server).
    std::string log() const;
    /// How many requests "METHOD /path" the log holds, once it has `expected` of them (a line is written after
    /// the answer has gone) or half a second has passed; a line too many would show within 50 ms more.
    size_t requestsLogged(std::string_view methodAndPath, size_t expected) const;
    /// Runs `parking-server ARGS --db <this server's database>` and waits for it.
    CommandResult command(const std::vector<std::string>& args) const;

private:
    TempDir dir_;
    std::filesystem::path dbPath_;
    pid_t pid_ = -1;
    int port_ = 0;
};

/// Path of the server program under test.
const char* serverBinary();

/// Runs a program with arguments, environment additions and a time bound; captures both outputs.
CommandResult runProgram(const std::vector<std::string>& argv,
                         const std::map<std::string, std::string>& env = {});

}  // namespace testkit
