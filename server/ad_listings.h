#pragma once

#include <nlohmann/json.hpp>

#include "server/ad_data.h"

namespace server {

/// What `ads list` prints and GET /admin/ads answers: units, frequency cap, creatives and counts.
nlohmann::json adsListing(AdData& ads);

}  // namespace server
