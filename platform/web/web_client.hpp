#pragma once
// Non-blocking HTTP(S) GET over libcurl, advanced once per frame by Poll().
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/web/download_handler.hpp"

namespace engine {

// Identifies one request of one client; 0 is never a request.
using WebRequestId = std::uint64_t;
inline constexpr WebRequestId kNoWebRequest = 0;

// Per-request limits. TLS verification is always on and cannot be turned off.
struct WebOptions {
    // Whole-transfer time limit in seconds (connect, redirects and body); a
    // value that is not positive means the default.
    double timeout_seconds = 15.0;
    // Largest body accepted, in bytes; beyond it the transfer stops with TooLarge.
    std::uint64_t max_bytes = 8u * 1024u * 1024u;
    // PEM file of the certificates to trust instead of the system's (a
    // self-hosted server with its own certificate); empty: the system's.
    std::string ca_file;
};

// Owns a curl multi handle and the transfers on it, which a worker thread of
// its own runs (resolving, certificates and TLS handshakes never hold a
// frame). Not thread-safe otherwise: use it from one thread, the one that
// calls Poll(); all handler callbacks run on that thread, inside Poll(),
// never inside Get() or Cancel().
//
// Only http:// and https:// URLs are fetched, up to 3 redirects are followed
// (http/https only, and never from https down to http), and a status >= 400
// reaches the handler as an Http error. Every request ends with exactly one
// call of CompleteContent() or OnError(), unless the client is destroyed
// first, in which case its handlers hear nothing more.
//
// Handlers may call Get() and Cancel() from any callback, and may even destroy
// the client there; a Poll() made from a callback does nothing.
class WebClient {
  public:
    // Makes the multi handle (curl is initialised once per process).
    WebClient();
    // Stops every transfer without calling any handler.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts a GET of URL delivering to HANDLER; returns at once with the
    // request's id. A URL that is malformed or not http/https is reported to
    // the handler as a Network error on the next Poll(). A null handler
    // returns kNoWebRequest.
    WebRequestId Get(std::string_view url, std::shared_ptr<DownloadHandler> handler,
                     WebOptions options = {});

    // Delivers the callbacks that are due without waiting for the network;
    // call once per frame.
    void Poll();

    // Stops request ID at once; its handler gets OnError(Cancelled) on the
    // next Poll(). False when ID is unknown or already finished.
    bool Cancel(WebRequestId id);

    // Number of requests whose handler has not yet had its final callback.
    std::size_t PendingCount() const;

  private:
    struct Transfer;  // one request in flight

    // A final callback waiting for the next Poll(): rejections and cancellations.
    struct Notice {
        WebRequestId id = kNoWebRequest;
        std::shared_ptr<DownloadHandler> handler;
        WebError error;
    };

    void Finish(WebRequestId id);
    void Deliver(const std::shared_ptr<bool>& alive);
    // The worker thread: adds and removes transfers and runs curl.
    void Work();

    void* multi_ = nullptr;  // CURLM*
    std::thread worker_;
    // Guards what the worker shares: the fields curl's callbacks write in a
    // transfer, and the lists below.
    mutable std::mutex lock_;
    bool stop_ = false;
    std::vector<Transfer*> adding_;                   // to be added to curl
    std::vector<std::unique_ptr<Transfer>> retired_;  // to be taken out of curl
    WebRequestId next_id_ = 1;
    bool in_poll_ = false;
    std::map<WebRequestId, std::unique_ptr<Transfer>> transfers_;
    std::deque<Notice> notices_;
    // Cleared by the destructor so that a Poll() that called a handler which
    // destroyed the client stops touching it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
