#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/web/picture_decoder.h"

#include "platform/engine/system.h"
#include "platform/web/transfer.h"

namespace web {

/// Carries out the engine's web requests over libcurl's multi interface: every frame end it moves the
/// transfers on without blocking and marks the finished ones done, on the main thread. Pictures are decoded
/// on a worker so the frame does not pay for it; their request is done once the pixels are in the texture.
class WebClient : public engine::System {
public:
    /// Connections kept to one host at a time; further requests wait for one of them.
    static constexpr long kMaxConnectionsPerHost = 4;
    /// The limit of a request that sets none; expiry is reported as a network failure.
    static constexpr double kDefaultTimeoutSeconds = 60.0;
    static constexpr std::size_t kTextBodyCap = std::size_t{1} << 20;
    static constexpr std::size_t kPictureBodyCap = std::size_t{8} << 20;

    WebClient();
    ~WebClient() override;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    /// Begins a transfer; it is dropped unanswered if nobody but the client holds it any more.
    void start(std::shared_ptr<Transfer> transfer);
    /// Moves every transfer on and finishes those that are done.
    void poll();
    void frameEnd(float /*unscaledDt*/) override { poll(); }

    /// Transfers under way, pictures being decoded included.
    std::size_t inFlight() const { return active_.size() + decoding_.size(); }
    /// Blocks up to `milliseconds` until a transfer has something to do (tools and tests between frames).
    void waitForActivity(int milliseconds);

private:
    struct Active;
    struct Decoding {
        std::shared_ptr<Transfer> transfer;
        std::shared_ptr<PictureDecoder::Job> job;
    };

    static std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user);
    void finish(Active& active, int curlCode);
    void finishDecodes();
    void drop(std::size_t index);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Active>> active_;
    std::vector<Decoding> decoding_;
    /// Made with the first picture.
    std::unique_ptr<PictureDecoder> decoder_;
};

}  // namespace web
