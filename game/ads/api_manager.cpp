/*
 * Fetches the game list once per start and turns this game's entry into the isads and webads
 * switches. The start routine waits for a network, pauses, then hands CallAPI two callbacks;
 * SendWebRequest suspends until the request ends and calls one of them. configurationState follows
 * these steps, and the switches are written to Datamanager only after the answer has been parsed
 * and matched against the identity object's token.
 */
#include "game/ads/api_manager.h"

#include <utility>

#include "game/ads/datamanager.h"
#include "game/ads/server_data_manager.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"
#include "platform/web/json.h"
#include "platform/web/web_request.h"

namespace game {

void APIManager::describe(engine::ClassBuilder<APIManager>& c) {
    c.staticField("endPointUrl", &endPointUrl)
        .field("configurationState", &APIManager::configurationState)
        .op("GetSucssesResponse", &APIManager::GetSucssesResponse)
        .op("GetFailResponse", &APIManager::GetFailResponse);
}
PARKING_REGISTER_CLASS(APIManager);

std::string serviceUrl(const std::string& base, std::string_view path) {
    return base.empty() ? std::string() : base + std::string(path);
}

std::string& APIManager::endPointUrl(engine::Engine& engine) {
    return context(engine).online.endPointUrl;
}

void APIManager::start() {
    engine().dontDestroyOnLoad(&gameObject());
    startRoutine(wait());
}

engine::Routine APIManager::wait() {
    co_await engine::waitUntil(
        [this] { return engine().device().reachability() != engine::Reachability::NotReachable; });
    web::Form form;
    configurationState = "waiting";
    co_await engine::waitSeconds(2.0f);
    configurationState = "requested";
    // The callbacks hold a Ref and test it before use, so an answer is dropped when the Ref no
    // longer yields a component.
    engine::Ref<APIManager> self(this);
    auto answered = [self](const std::string& data) {
        if (APIManager* me = self.get()) me->GetSucssesResponse(data);
    };
    auto failed = [self](const std::string& data) {
        if (APIManager* me = self.get()) me->GetFailResponse(data);
    };
    // The request routine runs on the object Instance returns, while the answer goes to the
    // component that waited.
    Instance(engine()).CallAPI(Method::Get, "appdata", std::move(form), answered, failed);
}

void APIManager::CallAPI(Method method, std::string function, web::Form formData, Callback OnSuccess,
                         Callback OnFailed) {
    startRoutine(SendWebRequest(method, std::move(function), std::move(formData), std::move(OnSuccess),
                                std::move(OnFailed)));
}

// Parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's temporaries would dangle after the first suspension. A GET leaves
// formData unused.
engine::Routine APIManager::SendWebRequest(Method method, std::string function, web::Form formData,
                                           Callback OnSuccess, Callback OnFailed) {
    const std::string url = serviceUrl(endPointUrl(engine()), "/" + function);
    web::WebRequest request =
        method == Method::Get ? web::WebRequest::get(url) : web::WebRequest::post(url, formData);
    // No limit of its own: the platform's limit still ends a request that would never complete.
    request.setTimeout(-1);
    co_await request.send(engine());
    if (request.isNetworkError()) {
        engine::log("APIManager: " + function + " failed: " + request.error());
        OnFailed(request.error());
    } else {
        OnSuccess(request.text());
    }
}

// The state becomes "answered" before the body is examined, so it doesn't tell whether the
// switches were stored.
void APIManager::GetSucssesResponse(const std::string& data) {
    configurationState = "answered";
    storeSwitches(data);
}

void APIManager::GetFailResponse(const std::string&) {
    configurationState = "failed";
}

void APIManager::storeSwitches(const std::string& data) {
    web::JsonNode answer;
    try {
        answer = web::JsonNode::parse(data);
        engine::log(answer.print());
        if (web::trimmed(answer.member("status").print()) != "200") return;
    } catch (const web::JsonError& e) {
        engine::log("error: APIManager: the configuration answer cannot be read: " + std::string(e.what()));
        return;
    }
    // Both objects are looked up only now, after the answer arrived, and nothing is stored unless
    // both exist.
    ServerDataManager* identity = ServerDataManager::Instance(engine()).get();
    Datamanager* switches = Datamanager::Instance(engine()).get();
    if (!identity || !switches) {
        engine::log("error: APIManager: no ServerDataManager or Datamanager to read the answer for");
        return;
    }
    // Past the status, a missing member or an element of another kind ends the reading silently.
    try {
        const web::JsonNode entries = answer.member("data");
        const size_t count = entries.count();
        engine::log(std::to_string(count));
        for (size_t i = 0; i < count; ++i) {
            const web::JsonNode entry = entries.element(i);
            // The catch lies outside the loop, so an entry without token_no ends the whole search
            // instead of being skipped. If no token matches, both switches keep their values.
            if (web::withoutQuotes(entry.member("token_no").print()) != identity->TokenNum) continue;
            engine::log("name==>" + web::withoutQuotes(entry.member("name").print()));
            // Only the text false switches ads off; 0 or null would still store 1. isads is
            // written before web_link is read, so an entry lacking web_link changes the first
            // switch alone.
            const bool adsOff = web::trimmed(entry.member("start_ad").print()) == "false";
            switches->isads(adsOff ? 0 : 1);
            engine::log(adsOff ? "Ads bandh 0000000000000" : "Ads Chalu 1111111111111");
            const bool webOff = web::trimmed(entry.member("web_link").print()) == "false";
            switches->webads(webOff ? 0 : 1);
            engine::log(webOff ? "web_link bandh 0000000000000" : "web_link chalu 1111111111111");
            return;
        }
    } catch (const web::JsonError&) {
    }
}

}  // namespace game
