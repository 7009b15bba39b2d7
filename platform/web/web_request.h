#pragma once

#include <memory>
#include <string>

#include "platform/engine/routine.h"
#include "platform/engine/texture.h"
#include "platform/web/form.h"
#include "platform/web/transfer.h"

namespace engine {
class Engine;
}

namespace web {

/// A web request: GET, form POST or picture GET. `co_await request.send(engine)` starts it on that engine's
/// web client and resumes the routine on a later frame once it is done. Dropping the request drops its
/// transfer.
class WebRequest {
public:
    static WebRequest get(std::string url);
    /// A POST of the form's fields, URL-encoded, in their order.
    static WebRequest post(std::string url, const Form& form);
    /// A GET whose answer is decoded into texture().
    static WebRequest getTexture(std::string url);

    /// Seconds before the request gives up as a network failure; 0 or less means the platform's limit.
    void setTimeout(double seconds) { transfer_->timeoutSeconds = seconds; }

    /// Adds a request header (an Authorization or a Content-Type, say).
    void setRequestHeader(const std::string& name, const std::string& value);

    /// Starts the transfer (once) on the engine's web client; the awaitable is ready on the first frame after
    /// it is done. With the engine's device offline, or without an address (no server set), the request fails
    /// at once as a network failure.
    engine::WaitCondition send(engine::Engine& engine);

    bool isDone() const { return transfer_->done(); }
    Result result() const { return transfer_->result; }
    bool isNetworkError() const { return transfer_->result == Result::ConnectionError; }
    bool isHttpError() const { return transfer_->result == Result::ProtocolError; }
    /// The transport's error text, or the status line of an HTTP error; empty on success.
    const std::string& error() const { return transfer_->error; }
    long responseCode() const { return transfer_->status; }
    /// The response body.
    const std::string& text() const { return transfer_->body; }
    /// Picture requests: the decoded picture, or the 1x1 texture when nothing decoded.
    const std::shared_ptr<engine::Texture>& texture() const { return transfer_->texture; }
    const std::string& url() const { return transfer_->url; }

private:
    explicit WebRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

    std::shared_ptr<Transfer> transfer_;
    bool sent_ = false;
};

}  // namespace web
