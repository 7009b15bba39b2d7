#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/texture.h"

namespace web {

/// How a request ended.
enum class Result {
    InProgress,
    /// An answer arrived with a status below 400.
    Success,
    /// No answer: offline, no connection, name resolution, transport error, expiry, body over the cap.
    ConnectionError,
    /// An answer arrived with an HTTP error status; its body is delivered all the same.
    ProtocolError,
};

/// One request's wishes and outcome, shared by the request and the client that carries it out.
struct Transfer {
    enum class Kind { Text, Picture };

    std::string url;
    bool post = false;
    std::string postBody;
    Kind kind = Kind::Text;
    double timeoutSeconds = 0;
    /// Extra request headers, "Name: value".
    std::vector<std::string> headers;

    Result result = Result::InProgress;
    std::string error;
    long status = 0;
    std::string body;
    /// Picture requests only: 1x1 until a picture decodes into it.
    std::shared_ptr<engine::Texture> texture;

    bool done() const { return result != Result::InProgress; }
    /// Ends the transfer without an answer.
    void fail(std::string text) {
        result = Result::ConnectionError;
        error = std::move(text);
    }
};

}  // namespace web
