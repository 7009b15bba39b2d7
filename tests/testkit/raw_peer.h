#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace testkit {

/// A loopback TCP peer that misbehaves on purpose, for tests of a server that is slow or answers garbage:
/// it answers every connection with fixed bytes and closes it, or (silent) lets connections in and never
/// answers. It serves at most a hundred connections and stops with the object.
class RawPeer {
public:
    /// A peer that answers with `reply` (the whole response, status line included).
    explicit RawPeer(std::string reply);
    struct Silent {};
    /// A peer that never answers.
    explicit RawPeer(Silent);
    ~RawPeer();
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    int port() const { return port_; }
    /// "http://127.0.0.1:PORT".
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    /// The last request received in full (head and body), empty before the first.
    std::string lastRequest() const;

private:
    void listen();
    void serve();

    std::string reply_;
    mutable std::mutex mutex_;
    std::string lastRequest_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

/// "http://127.0.0.1:PORT" of a loopback port nobody listens on (a server that is down).
std::string closedPortAddress();

/// The peer of one row of a fault table: `reply` "-" means no server is set (an empty address), "" a server
/// that is down, anything else a RawPeer answering with those bytes.
class FaultPeer {
public:
    explicit FaultPeer(const std::string& reply);
    const std::string& address() const { return address_; }

private:
    std::unique_ptr<RawPeer> peer_;
    std::string address_;
};

}  // namespace testkit
