/*
 * Gathers facts about the Linux machine once, in the constructor, and hands web and store links to
 * an external opener program. A link passes the isOpenableUrl check, is recorded, and is then
 * launched as a separate process unless the device is headless. The pid of each started process
 * stays in openers_ until reapOpeners sees that it has ended, so that call has to recur or
 * finished children pile up as zombies.
 */
#include "platform/engine/device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/engine/log.h"

extern char** environ;

namespace engine {
namespace {

std::string firstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// Falls back from one file to the next and last to a hex hash of the host name. firstLine yields
// an empty string for a file it can't open, which is what moves the chain on.
std::string readMachineId() {
    std::string id = firstLine("/etc/machine-id");
    if (id.empty()) id = firstLine("/var/lib/dbus/machine-id");
    if (id.empty()) {
        char host[256] = {};
        gethostname(host, sizeof host - 1);
        std::ostringstream hashed;
        hashed << std::hex << std::hash<std::string>{}(host);
        id = hashed.str();
    }
    return id;
}

std::string readModel(const utsname& info) {
    std::string product = firstLine("/sys/devices/virtual/dmi/id/product_name");
    return product.empty() ? std::string(info.machine) : product;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

Device::Device() {
    utsname info{};
    uname(&info);
    uniqueId_ = readMachineId();
    model_ = readModel(info);
    os_ = std::string(info.sysname) + " " + info.release;
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    // Dividing by 1024 before multiplying keeps the product small: 4194304 pages of 4096 bytes
    // give 4096 * 4096 / 1024 = 16384. A failed sysconf returns -1, which ends up as 0 here.
    memoryMb_ = pages > 0 && pageSize > 0 ? static_cast<int>(pages / 1024 * pageSize / 1024) : 0;
}

void Device::setScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

bool Device::isOpenableUrl(std::string_view url) {
    for (char c : url)
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') return false;
    return startsWith(url, "http://") || startsWith(url, "https://") || startsWith(url, "market://") ||
           startsWith(url, "itms-apps://");
}

bool Device::openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) {
        log("Refused to open URL: " + std::string(url));
        return false;
    }
    opened_.emplace_back(url);
    if (headless_) return true;
    // argv needs writable, null-terminated strings, which a string_view doesn't promise, hence the
    // copies.
    std::string target(url);
    std::string program = opener_;
    char* argv[] = {program.data(), target.data(), nullptr};
    // Its own session: the browser it starts must not share the game's terminal or its signals.
    posix_spawnattr_t detached;
    posix_spawnattr_init(&detached);
    posix_spawnattr_setflags(&detached, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, &detached, argv, environ);
    posix_spawnattr_destroy(&detached);
    if (error != 0) {
        log("Could not start the browser for " + target + ": " + std::strerror(error));
        return false;
    }
    openers_.push_back({pid, target});
    return true;
}

void Device::reapOpeners() {
    std::erase_if(openers_, [](const Opener& opener) {
        int status = 0;
        const pid_t ended = waitpid(opener.pid, &status, WNOHANG);
        // Zero means the child still runs, so its entry stays; the other outcomes drop it.
        if (ended == 0) return false;
        if (ended < 0) {
            log("Lost track of the link opener for " + opener.url + ": " + std::strerror(errno));
        } else if (WIFSIGNALED(status)) {
            log("The link opener for " + opener.url + " was ended by signal " +
                std::to_string(WTERMSIG(status)));
        } else if (WEXITSTATUS(status) != 0) {
            log("The link opener failed for " + opener.url + " (exit status " +
                std::to_string(WEXITSTATUS(status)) + ")");
        }
        return true;
    });
}

}  // namespace engine
