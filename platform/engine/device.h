#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Internet reachability as the device reports it.
enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

/// Facts about the machine and app, and the URL opener.
class Device {
public:
    Device();

    Reachability reachability() const { return reachability_; }
    /// A setting: tests and the command line choose it.
    void setReachability(Reachability value) { reachability_ = value; }

    const std::string& uniqueId() const { return uniqueId_; }
    const std::string& model() const { return model_; }
    const std::string& operatingSystem() const { return os_; }
    /// Physical memory in megabytes.
    int memoryMb() const { return memoryMb_; }

    /// The game's version, defined once by the build (the project's version).
    static constexpr std::string_view kAppVersion = PARKING_VERSION;
    static constexpr std::string_view kAppIdentifier = "com.parkinglot.drive3d";

    /// Opens http, https and store links (market://, itms-apps://) without a shell; anything else is refused
    /// with a log line. Headless runs only record the address. The opener runs in a session of its own and
    /// is not waited for: reapOpeners collects it once it ends.
    bool openUrl(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return opened_; }
    /// When true URLs are recorded but not launched (the default; the window turns it off).
    void setHeadless(bool headless) { headless_ = headless; }
    /// The program that opens links, given the URL as its one argument (xdg-open unless told otherwise).
    void setOpener(std::string program) { opener_ = std::move(program); }
    /// Collects openers that have ended, without waiting; one that failed is logged. Once a frame.
    void reapOpeners();
    /// Openers started and not yet ended.
    size_t openersRunning() const { return openers_.size(); }

    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    void setScreenSize(int width, int height);

    /// Graphics quality level; the settings page offers 2, 3 and 5.
    int qualityLevel() const { return quality_; }
    void setQualityLevel(int level) { quality_ = level; }

    /// True for a URL the opener accepts.
    static bool isOpenableUrl(std::string_view url);

private:
    Reachability reachability_ = Reachability::NotReachable;
    std::string uniqueId_, model_, os_;
    int memoryMb_ = 0;
    struct Opener {
        int pid;
        std::string url;
    };
    std::vector<std::string> opened_;
    std::vector<Opener> openers_;
    std::string opener_ = "xdg-open";
    bool headless_ = true;
    int width_ = 1280, height_ = 720;
    int quality_ = 2;
};

}  // namespace engine
