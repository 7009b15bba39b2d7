/*
 * Registers the game-data endpoints, which answer from the shared ServerData, and the JSON 404
 * handlers for paths that no other route took.
 */
#include "server/http_reply.h"
#include "server/routes.h"

namespace server {

void addGameRoutes(httplib::Server& http, ServerData& data) {
    http.Get("/game/appdata", [&data](const httplib::Request&, httplib::Response& res) {
        res.set_content(*data.appdataAnswer(), "application/json");
    });
    http.Post("/game/adddetails", [&data](const httplib::Request& req, httplib::Response& res) {
        auto form = readForm(req, res);
        if (!form) return;
        auto name = form->required("name");
        auto package = form->required("package_name");
        auto token = form->required("token_no");
        // The three lookups run before this test; past it none of the optionals is empty, so they
        // can be dereferenced.
        if (!formComplete(*form, res)) return;
        data.addRegistration(*name, *package, *token);
        replyJson(res, 200, {{"status", 200}, {"message", "registered"}});
    });
}

void addUnknownPathRoutes(httplib::Server& http) {
    auto unknown = [](const httplib::Request&, httplib::Response& res) {
        replyProblem(res, 404, "unknown path");
    };
    // httplib tries handlers in the order they were added, so these catch-all patterns must be
    // registered last or they would hide the real routes.
    http.Get(".*", unknown);
    http.Post(".*", unknown);
    http.Put(".*", unknown);
    http.Delete(".*", unknown);
}

}  // namespace server
