#pragma once

#include <nlohmann/json.hpp>

#include "server/server_data.h"

namespace server {

// What `games list`, `campaign list` and `stats` print and the admin endpoints answer.
nlohmann::json gamesListing(ServerData& data);
nlohmann::json campaignsListing(ServerData& data);
nlohmann::json statsListing(ServerData& data);

}  // namespace server
