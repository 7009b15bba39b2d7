/*
 * Builds GET, form POST and picture requests around a shared Transfer and hands it to the engine's
 * web client. The request, the wait returned by send() and the client all look at that same
 * Transfer, so the outcome needs no copying back.
 */
#include "platform/web/web_request.h"

#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/web/web_client.h"

namespace web {
namespace {

std::shared_ptr<Transfer> makeTransfer(std::string url, Transfer::Kind kind) {
    auto transfer = std::make_shared<Transfer>();
    transfer->url = std::move(url);
    transfer->kind = kind;
    // Gives texture() an object from the start; the decoded pixels later go into this same
    // texture.
    if (kind == Transfer::Kind::Picture) transfer->texture = engine::Texture::create(1, 1);
    return transfer;
}

}  // namespace

WebRequest WebRequest::get(std::string url) {
    return WebRequest(makeTransfer(std::move(url), Transfer::Kind::Text));
}

WebRequest WebRequest::post(std::string url, const Form& form) {
    WebRequest request(makeTransfer(std::move(url), Transfer::Kind::Text));
    request.transfer_->post = true;
    request.transfer_->postBody = form.encoded();
    return request;
}

WebRequest WebRequest::getTexture(std::string url) {
    return WebRequest(makeTransfer(std::move(url), Transfer::Kind::Picture));
}

void WebRequest::setRequestHeader(const std::string& name, const std::string& value) {
    transfer_->headers.push_back(name + ": " + value);
}

engine::WaitCondition WebRequest::send(engine::Engine& engine) {
    // A second send() starts nothing and returns another wait on the same transfer.
    if (!sent_) {
        sent_ = true;
        if (engine.device().reachability() == engine::Reachability::NotReachable)
            transfer_->fail("Cannot connect to destination host: the device is offline");
        else if (transfer_->url.empty())
            transfer_->fail("No server address is set");
        else
            engine.service<WebClient>().start(transfer_);
    }
    // The wait holds its own reference, so the client does not drop the transfer while the wait
    // lives. After an immediate failure the condition is already true.
    return engine::waitUntil([transfer = transfer_] { return transfer->done(); });
}

}  // namespace web
