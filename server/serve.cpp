/*
 * Runs the HTTP server from start to orderly stop. serve blocks the stop signals, opens the data,
 * registers the routes, binds the port and then listens on the calling thread, while a second
 * thread waits for a signal. The atomic flag stopping is shared by the two and settles which of
 * them ended the run, and so the exit code. The data objects are declared before the server, so
 * they outlive the handlers that refer to them.
 */
#include "server/serve.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <mutex>
#include <thread>

#include "server/server_data.h"

namespace server {
namespace {

// Request bodies are small forms; anything bigger is refused before a handler sees it.
constexpr size_t kMaxRequestBody = 64 * 1024;

void logRequest(const httplib::Request& req, const httplib::Response& res) {
    // Requests finish on several pool threads at once; the lock is shared by all calls and writes
    // one line at a time.
    static std::mutex mutex;
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    // gmtime_r fills a local struct, where gmtime would share one buffer between threads.
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s %s %s %s %d %zu\n", stamp, req.remote_addr.c_str(), req.method.c_str(),
                 req.path.c_str(), res.status, res.body.size());
}

// The same set is used for blocking and for sigwait, which needs its signals blocked beforehand.
sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

}  // namespace

int serve(const ServeOptions& options) {
    // The stop signals are taken by one thread with sigwait, so every other thread (httplib's) is spared
    // them.
    signal(SIGPIPE, SIG_IGN);
    sigset_t signals = stopSignals();
    // New threads inherit the signal mask, so this has to come before any thread is started;
    // otherwise a signal could end the process through a thread that does not block it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    ServerData data(options.dbPath);
    AdData ads(options.dbPath);
    httplib::Server http;
    int threads = options.threads;
    // httplib takes ownership of the pool returned here.
    http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    http.set_payload_max_length(kMaxRequestBody);
    http.set_keep_alive_max_count(100000);
    http.set_tcp_nodelay(true);
    http.set_logger(logRequest);
    http.set_exception_handler(
        [](const httplib::Request& req, httplib::Response& res, std::exception_ptr error) {
            // Rethrowing is the way to get at the exception's type. The text goes to standard
            // error only, and the client gets a fixed message; something not derived from
            // std::exception stays "unknown error".
            std::string what = "unknown error";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            std::fprintf(stderr, "error in %s %s: %s\n", req.method.c_str(), req.path.c_str(), what.c_str());
            res.status = 500;
            res.set_content(R"({"status":500,"message":"internal error"})", "application/json");
        });
    addGameRoutes(http, data);
    addPromotionRoutes(http, data, options.settings);
    addAdminRoutes(http, data, options.settings);
    addAdRoutes(http, ads, options.settings);
    // Must stay the last registration, since its patterns match every path.
    addUnknownPathRoutes(http);

    // Both ways of binding end in a negative port on failure. Binding before the stopper thread
    // exists lets a failure return at once, with no thread to join.
    int port = options.port == 0 ? http.bind_to_any_port(options.host) : options.port;
    if (options.port != 0 && !http.bind_to_port(options.host, options.port)) port = -1;
    if (port < 0) {
        std::cerr << "parking-server: cannot listen on " << options.host << ":" << options.port << "\n";
        return 1;
    }
    std::cout << "parking-server listening on http://" << options.host << ":" << port << std::endl;
    std::cerr << "parking-server: database " << options.dbPath << ", admin endpoints "
              << (options.settings.adminToken ? "on" : "off") << std::endl;

    std::atomic<bool> stopping = false;
    std::thread stopper([&http, &stopping, signals] {
        int received = 0;
        sigwait(&signals, &received);
        // If the flag was already set, the listener ended first and this wake-up came from serve
        // itself, so there is nothing left to stop.
        if (stopping.exchange(true)) return;
        std::cerr << "parking-server: stopping on signal " << received << std::endl;
        http.stop();
    });
    http.listen_after_bind();
    // After a signal the stopper has set the flag, exchange returns true and failed is false,
    // giving exit code 0. If the listener ended by itself, the flag was still false and the code
    // is 1.
    bool failed = !stopping.exchange(true);
    if (failed) {
        std::cerr << "parking-server: the listener ended on its own" << std::endl;
        // The stopper is still waiting in sigwait; without this signal the join below would never
        // return.
        pthread_kill(stopper.native_handle(), SIGTERM);
    }
    stopper.join();
    std::cerr << "parking-server: stopped" << std::endl;
    return failed ? 1 : 0;
}

}  // namespace server
