#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/ads/singleton.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/routine.h"
#include "platform/web/form.h"

namespace game {

/// The client of the game-data server: once the device is online, and 2 seconds later, it fetches the list
/// of game entries and stores the two switches of this game's entry. It survives scene loads.
class APIManager : public Singleton<APIManager> {
public:
    static constexpr std::string_view typeName = "APIManager";
    static void describe(engine::ClassBuilder<APIManager>& c);

    enum class Method { Post = 0, Get = 1 };
    using Callback = std::function<void(const std::string&)>;

    /// The game-data service's base URL (the server's address and "/game"), a setting of the run; empty
    /// when no server is set, and every call then fails as an offline one does.
    static std::string& endPointUrl(engine::Engine& engine);

    /// Where the configuration request is: "waiting for the network", "waiting", "requested", "answered"
    /// or "failed".
    std::string configurationState = "waiting for the network";

    /// Starts SendWebRequest on this component and returns at once.
    void CallAPI(Method method, std::string function, web::Form formData, Callback OnSuccess, Callback OnFailed);
    /// GET or form POST of endPointUrl + "/" + function; OnFailed gets a network failure's text, OnSuccess
    /// the body of any answer (an HTTP error status included).
    engine::Routine SendWebRequest(Method method, std::string function, web::Form formData, Callback OnSuccess,
                                   Callback OnFailed);
    /// Reads the configuration answer: "status" 200, then the first entry with this game's token sets
    /// "isads" and "webads".
    void GetSucssesResponse(const std::string& data);
    /// The configuration request failed: nothing is stored, nothing is retried.
    void GetFailResponse(const std::string& data);
    /// The start-up routine: online, 2 seconds, then the one configuration request of this start.
    engine::Routine wait();

    void start() override;

private:
    void storeSwitches(const std::string& data);
};

/// `base` + `path`, or empty (a request that fails at once) when no base is set.
std::string serviceUrl(const std::string& base, std::string_view path);

}  // namespace game
