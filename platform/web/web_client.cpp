/*
 * Runs HTTP GETs on a worker thread and hands their results to handlers on the polling thread.
 * Get() checks the URL, prepares a Transfer and queues it in adding_; Work() gives it to curl,
 * whose callbacks record length, chunks and result under lock_. Poll() collects those records
 * through Deliver() and calls the handlers with the lock released. Finish() passes a transfer that
 * curl already holds to retired_, where the worker frees it, so apart from wakeups the multi
 * handle is used by the worker alone until it is joined. transfers_ and notices_ belong to the
 * polling thread and need no lock.
 */
#include "platform/web/web_client.hpp"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr long kMaxRedirects = 3;
constexpr const char* kUserAgent = "Numbloom/0.1 (libcurl)";

// curl_global_init is not thread-safe on every build and must run once, before
// any other curl call; a function-local static gives exactly that.
bool InitCurlOnce() {
    // A failure is remembered too: later clients get false again, start no worker and reject their
    // requests.
    static const bool ok = [] {
        CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK)
            spdlog::error("web: curl_global_init failed: {}", curl_easy_strerror(code));
        return code == CURLE_OK;
    }();
    return ok;
}

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each byte is taken as
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The parts of a URL that the client needs; only host and path are ever logged
// (a query string may carry tokens).
struct ParsedUrl {
    std::string scheme;
    std::string host;
    std::string path;
};

// Returns nothing when curl cannot parse the URL; with flags of 0 that includes a URL without a
// scheme. A part that curl cannot supply stays empty.
std::optional<ParsedUrl> ParseUrl(const std::string& url) {
    CURLU* handle = curl_url();
    if (handle == nullptr) return std::nullopt;
    std::optional<ParsedUrl> parsed;
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        ParsedUrl parts;
        auto get = [&](CURLUPart part, std::string* out) {
            char* text = nullptr;
            // Curl allocates TEXT, so it is copied out and then given back with curl_free, which
            // accepts null.
            if (curl_url_get(handle, part, &text, 0) == CURLUE_OK && text != nullptr) *out = text;
            curl_free(text);
        };
        get(CURLUPART_SCHEME, &parts.scheme);
        get(CURLUPART_HOST, &parts.host);
        get(CURLUPART_PATH, &parts.path);
        parts.scheme = Lower(parts.scheme);
        parsed = std::move(parts);
    }
    curl_url_cleanup(handle);
    return parsed;
}

// The codes listed here become WebErrorKind::Tls in Outcome(); a failure that no test there claims
// ends up as Network.
bool IsTlsError(CURLcode code) {
    switch (code) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CLIENTCERT:
        case CURLE_USE_SSL_FAILED:
            return true;
        default:
            return false;
    }
}

}  // namespace

// One request in flight. Curl runs it on the client's worker thread, whose
// callbacks only record into it under the client's lock; the handler is
// called from Poll() on the polling thread, so handlers may call back into
// the client freely.
struct WebClient::Transfer {
    WebRequestId id = kNoWebRequest;
    // Transfer does not free this itself: whoever drops a transfer must clean the handle up first,
    // because the handle holds pointers into the transfer.
    CURL* easy = nullptr;
    std::mutex* lock = nullptr;  // the client's
    std::shared_ptr<DownloadHandler> handler;
    std::string log_target;  // host and path, for log lines
    std::uint64_t max_bytes = 0;
    // Bytes accepted so far, whether or not they have been delivered yet.
    std::uint64_t received = 0;
    // Means that the length has been looked up, so it is also set at the end of an empty body.
    bool body_started = false;
    std::optional<std::uint64_t> content_length;
    bool length_pending = false;  // content_length is known but not yet delivered
    bool too_large = false;
    std::vector<std::string> chunks;  // received, not yet delivered
    // Set by the worker under the lock together with result and status, so Deliver() sees all
    // three or none.
    bool done = false;
    CURLcode result = CURLE_OK;
    long status = 0;  // the response code, read when done
    char error_buffer[CURL_ERROR_SIZE] = {};

    // Records the announced length once, at the first body bytes (or at the end
    // for an empty body), when curl knows the final response's headers.
    void NoteContentLength() {
        if (body_started) return;
        body_started = true;
        curl_off_t length = -1;
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
            length >= 0) {
            content_length = static_cast<std::uint64_t>(length);
            length_pending = true;
        }
    }

    // Curl calls this on the worker thread for each piece of body. The data pointer is valid only
    // during the call, so the bytes are copied into chunks.
    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        std::size_t bytes = size * count;
        std::lock_guard<std::mutex> hold(*self->lock);
        self->NoteContentLength();
        // An announced length over the cap stops the transfer before a single byte is kept. The
        // flag is set under the same lock as length_pending, so Deliver() can withhold the length
        // from the handler.
        if (self->content_length && *self->content_length > self->max_bytes) {
            self->too_large = true;
            return 0;  // any count other than BYTES stops the transfer
        }
        // With a cap of 100 and 90 bytes received, a piece of 10 passes and one of 11 stops the
        // transfer. Comparing with the room left avoids an overflow in received + bytes, and
        // std::min keeps the unsigned subtraction from wrapping.
        if (bytes > self->max_bytes - std::min(self->received, self->max_bytes)) {
            self->too_large = true;
            return 0;
        }
        self->received += bytes;
        if (bytes > 0) self->chunks.emplace_back(data, bytes);
        return bytes;
    }

    // The error for a finished transfer, or none when it succeeded.
    std::optional<WebError> Outcome() const {
        std::string detail = error_buffer[0] != '\0' ? std::string(error_buffer)
                                                     : std::string(curl_easy_strerror(result));
        // Must come first: when OnWrite() returns 0 curl reports a write error, which would
        // otherwise end up as Network. CURLE_FILESIZE_EXCEEDED is curl's own refusal under
        // CURLOPT_MAXFILESIZE_LARGE.
        if (too_large || result == CURLE_FILESIZE_EXCEEDED) {
            return WebError{WebErrorKind::TooLarge, status,
                            "the response is larger than " + std::to_string(max_bytes) + " bytes"};
        }
        // CURLOPT_FAILONERROR makes curl report a status of 400 or more as an error; the second
        // test also covers such a status on a transfer that curl calls successful.
        if (result == CURLE_HTTP_RETURNED_ERROR || (result == CURLE_OK && status >= 400)) {
            return WebError{WebErrorKind::Http, status, "HTTP status " + std::to_string(status)};
        }
        if (result == CURLE_OK) return std::nullopt;
        if (result == CURLE_OPERATION_TIMEDOUT)
            return WebError{WebErrorKind::Timeout, status, detail};
        if (IsTlsError(result)) return WebError{WebErrorKind::Tls, status, detail};
        return WebError{WebErrorKind::Network, status, detail};
    }
};

WebClient::WebClient() {
    // On either early return no worker is started, and Get() then rejects each request through a
    // notice instead of queuing work that nobody would run.
    if (!InitCurlOnce()) return;
    multi_ = curl_multi_init();
    if (multi_ == nullptr) {
        spdlog::error("web: curl_multi_init failed; requests will fail");
        return;
    }
    // Resolving, loading certificates and TLS handshakes take many
    // milliseconds: they run here, never in a frame.
    worker_ = std::thread([this] { Work(); });
}

// May run inside a handler called by Deliver(), which tests the alive flag after each handler call
// and returns without touching a member. The worker is joined before any curl handle is cleaned
// up, because it may be inside curl until then.
WebClient::~WebClient() {
    *alive_ = false;
    if (worker_.joinable()) {
        {
            std::lock_guard<std::mutex> hold(lock_);
            stop_ = true;
        }
        curl_multi_wakeup(Multi(multi_));
        worker_.join();
    }
    // The worker has ended, so the lists are read without the lock from here on. Transfers in
    // adding_ are also owned by transfers_; clearing their handle makes the next loop skip them
    // instead of cleaning up twice.
    for (Transfer* transfer : adding_) {
        curl_easy_cleanup(transfer->easy);
        transfer->easy = nullptr;  // never reached curl
    }
    adding_.clear();
    for (auto& [id, transfer] : transfers_) {
        if (transfer->easy == nullptr) continue;
        curl_multi_remove_handle(Multi(multi_), transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    // These have already left transfers_, so no handle is met in both loops. The easy handles must
    // go before the multi handle is cleaned up.
    for (auto& transfer : retired_) {
        curl_multi_remove_handle(Multi(multi_), transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    transfers_.clear();
    retired_.clear();
    notices_.clear();
    if (multi_ != nullptr) curl_multi_cleanup(Multi(multi_));
}

// Each round takes in new transfers, frees retired ones, lets curl work, records what finished and
// then sleeps. The lock is held only around shared data, not while curl performs or waits, since
// OnWrite() takes the same lock.
void WebClient::Work() {
    std::vector<std::unique_ptr<Transfer>> gone;
    for (;;) {
        {
            std::lock_guard<std::mutex> hold(lock_);
            if (stop_) return;
            for (Transfer* transfer : adding_) {
                // A refused handle would never produce a curl message, so the failure is recorded
                // here as a finished transfer and reaches the handler through Deliver() as a
                // Network error.
                if (CURLMcode code = curl_multi_add_handle(Multi(multi_), transfer->easy);
                    code != CURLM_OK) {
                    transfer->done = true;
                    transfer->result = CURLE_FAILED_INIT;
                    std::snprintf(transfer->error_buffer, sizeof transfer->error_buffer,
                                  "curl_multi_add_handle failed: %s", curl_multi_strerror(code));
                }
            }
            adding_.clear();
            // GONE is empty at this point, so the swap empties retired_ and lets the slow cleanup
            // below run without blocking the polling thread.
            gone.swap(retired_);
        }
        // Finished or cancelled on the polling thread: curl lets go of them here.
        for (auto& transfer : gone) {
            curl_multi_remove_handle(Multi(multi_), transfer->easy);
            curl_easy_cleanup(transfer->easy);
        }
        // Frees the transfers only after their handles are gone, as curl holds pointers to the
        // transfer and its error buffer.
        gone.clear();
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            // Gives back the pointer that Get() stored with CURLOPT_PRIVATE. It is still valid if
            // the request was cancelled meanwhile, because a retired transfer is freed only by
            // this thread at the top of the loop, or by the destructor after the join.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (transfer == nullptr) continue;
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            std::lock_guard<std::mutex> hold(lock_);
            // Covers an empty body, for which OnWrite() may never run; after a body it does
            // nothing. Failed transfers are left out, so their length is not announced at this
            // point.
            if (message->data.result == CURLE_OK) transfer->NoteContentLength();
            transfer->status = status;
            transfer->result = message->data.result;
            transfer->done = true;
        }
        // With nothing under way the thread sleeps until a request or the
        // end wakes it (curl_multi_wakeup), so an idle game never wakes for it.
        curl_multi_poll(Multi(multi_), nullptr, 0,
                        running > 0 ? 1000 : std::numeric_limits<int>::max(), nullptr);
    }
}

WebRequestId WebClient::Get(std::string_view url, std::shared_ptr<DownloadHandler> handler,
                            WebOptions options) {
    if (!handler) {
        spdlog::error("web: a request without a handler was ignored");
        return kNoWebRequest;
    }
    const WebRequestId id = next_id_++;
    // Moves HANDLER into the notice, so it can be used only once, as the return value of Get().
    // The notice defers the error to Poll(), so no handler runs inside Get().
    auto reject = [&](std::string message) {
        spdlog::warn("web: request {} refused: {}", id, message);
        notices_.push_back(
            Notice{id, std::move(handler), WebError{WebErrorKind::Network, 0, std::move(message)}});
        return id;
    };

    std::string url_text(url);
    std::optional<ParsedUrl> parsed = ParseUrl(url_text);
    if (!parsed) return reject("malformed URL");
    if (parsed->scheme != "http" && parsed->scheme != "https") {
        return reject("only http and https URLs are allowed");
    }
    if (multi_ == nullptr || !worker_.joinable()) {
        return reject("the web client could not be initialised");
    }

    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    // Copied rather than moved, because the rejections further down still need HANDLER.
    transfer->handler = handler;
    transfer->log_target = parsed->host + parsed->path;
    transfer->max_bytes = options.max_bytes;
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) return reject("curl_easy_init failed");

    CURL* easy = transfer->easy;
    // Zero, negative, NaN and infinite limits all fall back to the default.
    const double seconds = options.timeout_seconds > 0.0 && std::isfinite(options.timeout_seconds)
                               ? options.timeout_seconds
                               : WebOptions{}.timeout_seconds;
    // Rounds up to at least 1 ms, because curl takes 0 as no limit: 0.0004 s gives 1 and 1.5 s
    // gives 1500. The upper bound is one day.
    const long timeout_ms =
        static_cast<long>(std::clamp(std::ceil(seconds * 1000.0), 1.0, 86400000.0));
    // Curl's limit is a signed type, so a larger cap is cut to its maximum. OnWrite() counts the
    // bytes as well, which covers bodies whose length was not announced.
    const curl_off_t max_file =
        options.max_bytes > static_cast<std::uint64_t>(std::numeric_limits<curl_off_t>::max())
            ? std::numeric_limits<curl_off_t>::max()
            : static_cast<curl_off_t>(options.max_bytes);
    // Redirects stay on http/https and never step down from https to http.
    const char* redirect_protocols = parsed->scheme == "https" ? "https" : "http,https";

    bool ok = true;
    // Collects failures so that one check after the last option suffices; a later success cannot
    // reset OK. A libcurl without one of these options makes the request fail rather than run
    // without it.
    auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
    set(curl_easy_setopt(easy, CURLOPT_URL, url_text.c_str()));
    set(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, redirect_protocols));
    set(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
    set(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects));
    set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
    set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
    if (!options.ca_file.empty())
        set(curl_easy_setopt(easy, CURLOPT_CAINFO, options.ca_file.c_str()));
    set(curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L));
    set(curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L));
    set(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout_ms));
    set(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, max_file));
    set(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent));
    set(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite));
    set(curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get()));
    set(curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get()));
    set(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error_buffer));
    if (!ok) {
        curl_easy_cleanup(easy);
        return reject("this libcurl cannot apply the required options");
    }
    spdlog::debug("web: request {} GET {}", id, transfer->log_target);
    // Must be set before the transfer is queued: once it is in adding_ the worker may start it,
    // and OnWrite() uses this pointer at once.
    transfer->lock = &lock_;
    {
        std::lock_guard<std::mutex> hold(lock_);
        adding_.push_back(transfer.get());
    }
    // Moving the unique_ptr leaves the Transfer at the same address, so the pointers held by curl
    // and adding_ stay valid.
    transfers_.emplace(id, std::move(transfer));
    // A wakeup sent before the worker reaches curl_multi_poll makes that poll return at once, so a
    // request queued just before it is not left waiting.
    curl_multi_wakeup(Multi(multi_));
    return id;
}

void WebClient::Poll() {
    if (in_poll_) return;  // a handler called Poll(); the outer call carries on
    in_poll_ = true;
    // A local copy, because alive_ itself is destroyed with the client. in_poll_ is a member too
    // and may be reset only if the client still exists.
    std::shared_ptr<bool> alive = alive_;
    Deliver(alive);
    if (*alive) in_poll_ = false;
}

// Works in two steps: it first moves everything due out of the transfers under the lock, then
// calls the handlers without it. Handlers may call Get() or Cancel(), which take the same
// non-recursive mutex and would deadlock otherwise.
void WebClient::Deliver(const std::shared_ptr<bool>& alive) {
    // What the worker recorded for one transfer, taken out under the lock.
    struct Due {
        WebRequestId id = kNoWebRequest;
        std::optional<std::uint64_t> length;
        std::vector<std::string> chunks;
        bool done = false;
        std::optional<WebError> outcome;
        std::uint64_t received = 0;
    };
    std::vector<Due> due;
    {
        std::lock_guard<std::mutex> hold(lock_);
        // The map is ordered by id, so earlier requests are served first within one Poll().
        for (const auto& [id, transfer] : transfers_) {
            if (!transfer->done && !transfer->length_pending && transfer->chunks.empty()) continue;
            Due d;
            d.id = id;
            if (transfer->length_pending && !transfer->too_large)
                d.length = transfer->content_length;
            transfer->length_pending = false;
            d.chunks = std::move(transfer->chunks);
            transfer->chunks.clear();
            d.done = transfer->done;
            if (d.done) d.outcome = transfer->Outcome();
            d.received = transfer->received;
            due.push_back(std::move(d));
        }
    }
    // After every handler call the client may be gone, or the transfer cancelled.
    auto find = [this](WebRequestId id) -> Transfer* {
        auto it = transfers_.find(id);
        return it == transfers_.end() ? nullptr : it->second.get();
    };
    for (Due& d : due) {
        const WebRequestId id = d.id;
        // Looked up again by id, since a handler called earlier in this loop may have cancelled
        // this request; its collected data is then dropped.
        Transfer* transfer = find(id);
        if (transfer == nullptr) continue;
        // Keeps the handler alive through its own callbacks, even if one of them cancels the
        // request and the transfer lets go of it.
        std::shared_ptr<DownloadHandler> handler = transfer->handler;
        if (d.length) {
            handler->ReceiveContentLength(*d.length);
            if (!*alive) return;
            if ((transfer = find(id)) == nullptr) continue;
        }
        bool refused = false;
        for (const std::string& chunk : d.chunks) {
            bool keep = handler->ReceiveData(chunk.data(), chunk.size());
            if (!*alive) return;
            if ((transfer = find(id)) == nullptr) break;
            if (!keep) {
                refused = true;
                break;
            }
        }
        if (transfer == nullptr) continue;
        if (refused) {
            spdlog::info("web: request {} ({}) stopped by its handler", id, transfer->log_target);
            // The rest of the chunks and any recorded outcome are dropped, so the handler hears
            // Aborted even if the download had already finished.
            Finish(id);
            handler->OnError(
                WebError{WebErrorKind::Aborted, 0, "the download handler stopped the transfer"});
            if (!*alive) return;
            continue;
        }
        if (!d.done) continue;
        const std::optional<WebError>& error = d.outcome;
        if (error) {
            spdlog::info("web: request {} ({}) failed: {} {}", id, transfer->log_target,
                         ToString(error->kind), error->message);
        } else {
            spdlog::debug("web: request {} ({}) complete, {} bytes", id, transfer->log_target,
                          d.received);
        }
        // Comes before the final callback, so a Cancel() of this id from inside it returns false
        // and cannot queue a second ending. TRANSFER must not be used after this line.
        Finish(id);
        if (error) {
            handler->OnError(*error);
        } else {
            handler->CompleteContent();
        }
        if (!*alive) return;
    }

    // Taken after the loop above, so cancellations made by its handlers are delivered in this same
    // call. Notices queued by the handlers below go into the emptied member and wait for the next
    // Poll().
    std::deque<Notice> notices = std::move(notices_);
    notices_.clear();
    for (Notice& notice : notices) {
        notice.handler->OnError(notice.error);
        if (!*alive) return;
    }
}

void WebClient::Finish(WebRequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    {
        // The worker lets curl go of it; until then curl may still write into it.
        std::lock_guard<std::mutex> hold(lock_);
        // Still in adding_ means that curl has not seen the transfer, so it can be cleaned up
        // right here. Otherwise ownership moves to retired_ and the worker removes it.
        if (auto added = std::find(adding_.begin(), adding_.end(), it->second.get());
            added != adding_.end()) {
            adding_.erase(added);
            curl_easy_cleanup(it->second->easy);
        } else {
            retired_.push_back(std::move(it->second));
        }
    }
    // Frees a transfer that was never started; for a retired one the map holds only a null pointer
    // by now. Callers must therefore copy what they need, such as the handler, before calling
    // Finish().
    transfers_.erase(it);
    curl_multi_wakeup(Multi(multi_));
}

// Searches only transfers_, so a request that Get() rejected also gives false, and its Network
// error is still delivered.
bool WebClient::Cancel(WebRequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return false;
    std::shared_ptr<DownloadHandler> handler = it->second->handler;
    spdlog::debug("web: request {} ({}) cancelled", id, it->second->log_target);
    Finish(id);
    notices_.push_back(
        Notice{id, std::move(handler), WebError{WebErrorKind::Cancelled, 0, "cancelled"}});
    return true;
}

// Finish() takes a transfer out of transfers_ before a notice is queued for it, so a cancelled
// request is not counted twice.
std::size_t WebClient::PendingCount() const { return transfers_.size() + notices_.size(); }

}  // namespace engine
