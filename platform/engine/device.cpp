#include "platform/engine/device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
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
    std::string target(url);
    char program[] = "xdg-open";
    char* argv[] = {program, target.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        log("Could not start the browser for " + target);
        return false;
    }
    // The opener forks the browser and exits; reap it so it leaves no zombie.
    int status = 0;
    waitpid(pid, &status, 0);
    return true;
}

}  // namespace engine
