/*
 * Drives HTTP transfers through one curl multi handle without blocking the caller. start() sets up
 * an easy handle, poll() advances them all, and finish() turns curl's outcome into the transfer's
 * result before drop() releases the handle. A picture's body takes a detour through the decoder
 * and is marked answered by finishDecodes() on a later poll. Shared ownership of the transfer
 * doubles as the sign that somebody still wants the answer.
 */
#include "platform/web/web_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/engine/log.h"

namespace web {

// curl keeps pointers to this object and its error buffer, so it lives behind a unique_ptr and its
// address holds when active_ grows or shifts.
struct WebClient::Active {
    std::shared_ptr<Transfer> transfer;
    CURL* easy = nullptr;
    std::size_t cap = 0;
    curl_slist* headers = nullptr;
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

void markAnswered(Transfer& t) {
    t.result = t.status >= 400 ? Result::ProtocolError : Result::Success;
    if (t.result == Result::ProtocolError) t.error = "HTTP error " + std::to_string(t.status);
}

}  // namespace

std::size_t WebClient::appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& active = *static_cast<Active*>(user);
    std::size_t bytes = size * count;
    std::string& body = active.transfer->body;
    // A body of exactly the cap still passes. The flag lets finish() tell this stop from other
    // write errors.
    if (body.size() + bytes > active.cap) {
        active.overCap = true;
        return 0;  // curl ends the transfer with a write error
    }
    body.append(data, bytes);
    return bytes;
}

WebClient::WebClient() {
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    // A server gives every open connection a worker of its own while it is kept alive; the game keeps a few
    // to each host and queues the rest, so a burst of ad loads cannot take all of a server's workers.
    curl_multi_setopt(static_cast<CURLM*>(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
}

// Every easy handle has to leave the multi handle before that is cleaned up, so the transfers are
// dropped first.
WebClient::~WebClient() {
    while (!active_.empty()) drop(active_.size() - 1);
    decoding_.clear();
    decoder_.reset();  // waits for the decode under way
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebClient::start(std::shared_ptr<Transfer> transfer) {
    auto active = std::make_unique<Active>();
    active->transfer = std::move(transfer);
    Transfer& t = *active->transfer;
    active->cap = t.kind == Transfer::Kind::Picture ? kPictureBodyCap : kTextBodyCap;
    CURL* easy = curl_easy_init();
    if (!easy) {
        t.fail("Cannot start a web request");
        return;
    }
    active->easy = easy;
    double timeout = t.timeoutSeconds > 0 ? t.timeoutSeconds : kDefaultTimeoutSeconds;
    curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, active.get());
    // Keeps libcurl from using signals, which do not mix with a program that has several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
    // Refuses a body whose announced length is over the cap; appendBody counts the bytes for
    // bodies that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(active->cap));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, active.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "parking/1.0");
    if (t.post) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(t.postBody.size()));
        // curl does not copy this buffer, so postBody must stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.postBody.c_str());
    }
    for (const std::string& header : t.headers)
        active->headers = curl_slist_append(active->headers, header.c_str());
    if (active->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active->headers);
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    active_.push_back(std::move(active));
}

void WebClient::poll() {
    // Comes before the early return below: with no network transfer left, decoded pictures still
    // have to be delivered.
    finishDecodes();
    // A transfer only the client still holds belongs to a routine that has gone: end it unanswered.
    for (std::size_t i = active_.size(); i-- > 0;)
        if (active_[i]->transfer.use_count() == 1) drop(i);
    if (active_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active_.begin(), active_.end(),
                               [&](auto& a) { return a->easy == message->easy_handle; });
        if (it == active_.end()) continue;
        // finish() reads the status from the easy handle, so it must run before drop() frees that
        // handle. The message is invalid after the drop as well.
        finish(**it, message->data.result);
        drop(static_cast<std::size_t>(it - active_.begin()));
    }
}

void WebClient::finish(Active& active, int curlCode) {
    Transfer& t = *active.transfer;
    auto code = static_cast<CURLcode>(curlCode);
    // Tested first, because a body stopped by appendBody also arrives as a curl error and would
    // get a less telling text.
    if (active.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        t.body.clear();
        t.fail("Response body larger than " + std::to_string(active.cap) + " bytes");
    } else if (code != CURLE_OK) {
        t.body.clear();
        t.fail(active.errorText[0] ? active.errorText : curl_easy_strerror(code));
    } else {
        curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &t.status);
        // An empty body has nothing to decode and is marked answered at once, leaving the 1x1
        // texture.
        if (t.kind == Transfer::Kind::Picture && !t.body.empty()) {
            // The result is set once the pixels are in the texture.
            if (!decoder_) decoder_ = std::make_unique<PictureDecoder>();
            decoding_.push_back({active.transfer, decoder_->decode(std::move(t.body))});
            t.body.clear();
            return;
        }
        markAnswered(t);
    }
    if (t.result == Result::ConnectionError) engine::log("Web request failed: " + t.url + ": " + t.error);
}

void WebClient::finishDecodes() {
    // Runs backwards so that erasing an entry does not shift one that is yet to be visited.
    for (std::size_t i = decoding_.size(); i-- > 0;) {
        Decoding& decoding = decoding_[i];
        if (!decoder_->ready(*decoding.job)) continue;
        // A picture that did not decode leaves the texture as it was, and the HTTP status alone
        // decides the result: 200 is still Success.
        if (decoding.job->pixels) decoding.transfer->texture->setPixels(std::move(*decoding.job->pixels));
        markAnswered(*decoding.transfer);
        decoding_.erase(decoding_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void WebClient::drop(std::size_t index) {
    Active& active = *active_[index];
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), active.easy);
    curl_easy_cleanup(active.easy);
    // curl does not copy the header list, so it is freed only after the handle that uses it.
    curl_slist_free_all(active.headers);
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(index));
}

void WebClient::waitForActivity(int milliseconds) {
    // While a picture decodes, the wait follows the decoder alone and network activity does not
    // cut it short.
    if (!decoding_.empty()) {
        decoder_->waitForAny(milliseconds);
        return;
    }
    if (active_.empty()) return;
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, milliseconds, nullptr);
}

}  // namespace web
