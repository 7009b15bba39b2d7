/*
 * Plays a loopback TCP server for tests: a thread takes one connection at a time, reads a request,
 * records it, sends the fixed reply and closes. The silent form starts no thread, so the kernel
 * completes connections from the backlog but nothing answers them.
 */
#include "tests/testkit/raw_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testkit {

RawPeer::RawPeer(Silent) {
    listen();
}

RawPeer::RawPeer(std::string reply) : reply_(std::move(reply)) {
    // Comes before the thread, which uses the socket; if this throws, no running thread is left
    // behind.
    listen();
    thread_ = std::thread([this] { serve(); });
}

RawPeer::~RawPeer() {
    stopping_ = true;
    // The socket is closed only after the thread has ended, since serve still polls it.
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) close(listenFd_);
}

std::string RawPeer::lastRequest() const {
    std::lock_guard lock(mutex_);
    return lastRequest_;
}

void RawPeer::listen() {
    listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the kernel picks a free one, which getsockname then reports.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listenFd_, 16) != 0 ||
        getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port_ = ntohs(address.sin_port);
}

void RawPeer::serve() {
    for (int served = 0; served < 100 && !stopping_;) {
        pollfd waiting{listenFd_, POLLIN, 0};
        // Waits 50 ms at most, so stopping_ is noticed soon even when no client comes.
        if (poll(&waiting, 1, 50) <= 0) continue;
        int connection = accept(listenFd_, nullptr, nullptr);
        if (connection < 0) continue;
        ++served;
        // Read the request (bounded) so the client is not cut off while it still sends.
        std::string head;
        char buffer[4096];
        auto complete = [&head] {
            size_t end = head.find("\r\n\r\n");
            if (end == std::string::npos) return false;
            size_t length = head.find("Content-Length: ");
            size_t body = length == std::string::npos ? 0 : std::stoul(head.substr(length + 16));
            // With the blank line found at 100 and a Content-Length of 5, the request is complete
            // at 109 bytes.
            return head.size() >= end + 4 + body;
        };
        while (!complete() && head.size() < 65536) {
            pollfd readable{connection, POLLIN, 0};
            // A client quiet for a second gets its reply even if the request is incomplete.
            if (poll(&readable, 1, 1000) <= 0) break;
            ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<size_t>(n));
        }
        {
            std::lock_guard lock(mutex_);
            lastRequest_ = head;
        }
        for (size_t sent = 0; sent < reply_.size();) {
            // MSG_NOSIGNAL turns a vanished client into an error instead of a SIGPIPE that would
            // end the test program.
            ssize_t n = send(connection, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        close(connection);
    }
}

std::string closedPortAddress() {
    // The peer is destroyed on return, which closes the port after its address has been taken.
    RawPeer gone{RawPeer::Silent{}};
    return gone.address();
}

FaultPeer::FaultPeer(const std::string& reply) {
    if (reply == "-") return;
    if (reply.empty()) {
        address_ = closedPortAddress();
        return;
    }
    peer_ = std::make_unique<RawPeer>(reply);
    address_ = peer_->address();
}

}  // namespace testkit
