/*
 * Downloads a banner's picture and opens the web ad page on a tap. `start` launches
 * `fetchPicture`, which moves `state` from "downloading" to "shown" or "failed". The tap does not
 * depend on the download and looks up the page address at that moment.
 */
#include "game/ads/web_banner.h"

#include "game/ads/downloaded_picture.h"
#include "game/ads/server_data_manager.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace game {

void WebBanner::describe(engine::ClassBuilder<WebBanner>& c) {
    c.field("pictureUrl", &WebBanner::pictureUrl)
        .field("picture", &WebBanner::picture)
        .field("state", &WebBanner::state)
        .op("OpenWebPage", &WebBanner::OpenWebPage);
}
PARKING_REGISTER_CLASS(WebBanner);

void WebBanner::start() {
    startRoutine(fetchPicture());
}

engine::Routine WebBanner::fetchPicture() {
    state = "downloading";
    web::WebRequest request = web::WebRequest::getTexture(pictureUrl);
    co_await request.send(engine());
    // An empty text means the download is usable. Otherwise the image is left untouched, so the
    // banner keeps its caption.
    if (const std::string problem = pictureProblem(request); !problem.empty()) {
        state = "failed";
        engine::log("WebBanner: the banner picture did not download: " + problem);
        co_return;
    }
    // Looked up only after the download, since the image may be unset or gone by then. The picture
    // is assigned before the image is enabled, so it never appears without one.
    if (engine::Image* image = picture.get()) {
        image->picture = wholePicture(request);
        image->setEnabled(true);
    }
    state = "shown";
}

void WebBanner::OpenWebPage() {
    const ServerDataManager* identity = ServerDataManager::Instance(engine()).get();
    // A missing `ServerDataManager` is treated like an empty address.
    const std::string url = identity ? identity->WebURL : std::string();
    if (url.empty()) return engine::log("WebBanner: no web ad page is set");
    if (!engine().device().openUrl(url)) engine::log("WebBanner: nothing on this device can open " + url);
}

}  // namespace game
