#pragma once

#include <httplib.h>

#include <optional>
#include <string>

#include "server/ad_data.h"
#include "server/server_data.h"

namespace server {

/// Secrets and switches of a running server; none of them is ever logged.
struct ServiceSettings {
    /// Bearer token of the admin endpoints; without one they refuse every request.
    std::optional<std::string> adminToken;
    /// The promotion service's API key; without one any well-formed key is taken.
    std::optional<std::string> apiKey;
};

/// GET /game/appdata and POST /game/adddetails.
void addGameRoutes(httplib::Server& http, ServerData& data);
/// POST /promo/userdata, /promo/campaign, /promo/click and GET /promo/creatives/ID.png.
void addPromotionRoutes(httplib::Server& http, ServerData& data, const ServiceSettings& settings);
/// /admin/...: game entries, the answer status, campaigns and creatives, counts; bearer token required.
void addAdminRoutes(httplib::Server& http, ServerData& data, const ServiceSettings& settings);
/// POST /ads/request and /ads/event, GET /ads/creatives/ID.png; /admin/ads... behind the bearer token.
void addAdRoutes(httplib::Server& http, AdData& ads, const ServiceSettings& settings);
/// True when the request carries the admin token; otherwise answers 401 or 403 and returns false.
bool authorized(const ServiceSettings& settings, const httplib::Request& req, httplib::Response& res);
/// Any other path: 404 with a JSON reason.
void addUnknownPathRoutes(httplib::Server& http);

}  // namespace server
