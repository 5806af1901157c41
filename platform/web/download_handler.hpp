#pragma once
// What a web request delivers to: the handler interface, its error type, and
// two ready handlers (into memory, into a file).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data_folder.hpp"

namespace engine {

// Why a request ended without its content.
enum class WebErrorKind {
    Network,    // no connection, bad or refused URL, too many redirects, transfer broke
    Timeout,    // the time limit ran out
    Tls,        // TLS handshake or certificate verification failed
    Http,       // the server answered with a status >= 400
    TooLarge,   // the body is larger than the size cap
    Aborted,    // the handler refused data (ReceiveData returned false)
    Cancelled,  // WebClient::Cancel was called
};

// The kind's name, e.g. "Timeout".
std::string_view ToString(WebErrorKind kind);

// A failed request: kind, the HTTP status when one was received (else 0), and
// a readable message.
struct WebError {
    WebErrorKind kind = WebErrorKind::Network;
    long http_status = 0;
    std::string message;
};

// Receives one request's content. Callbacks come on the thread that calls
// WebClient::Poll(), in this order: ReceiveContentLength (at most once, only
// when the server announced a length), ReceiveData (any number of chunks),
// then exactly one of CompleteContent or OnError.
class DownloadHandler {
  public:
    virtual ~DownloadHandler() = default;
    // The announced body length in bytes, before the first chunk.
    virtual void ReceiveContentLength(std::uint64_t length) {}
    // One chunk of the body; return false to stop the transfer (Aborted).
    virtual bool ReceiveData(const char* data, std::size_t size) = 0;
    // The whole body has arrived.
    virtual void CompleteContent() = 0;
    // The request failed; no other callback follows.
    virtual void OnError(const WebError& error) = 0;
};

// Collects the body in memory and calls DONE once at the end: with no error
// and the body, or with the error (and whatever had arrived).
class BufferHandler : public DownloadHandler {
  public:
    // Called once when the request ends.
    using Done = std::function<void(const std::optional<WebError>& error, std::string& body)>;

    // A handler calling DONE (which may be empty) at the end.
    explicit BufferHandler(Done done = {});

    void ReceiveContentLength(std::uint64_t length) override;
    bool ReceiveData(const char* data, std::size_t size) override;
    void CompleteContent() override;
    void OnError(const WebError& error) override;

    // True once the request has ended, either way.
    bool IsDone() const { return done_called_; }
    // The error, once the request has failed.
    const std::optional<WebError>& Error() const { return error_; }
    // The body received so far (moved out if DONE took it).
    const std::string& Body() const { return body_; }
    // The announced length, if any.
    std::optional<std::uint64_t> ContentLength() const { return content_length_; }

  private:
    void Finish();

    Done done_;
    bool done_called_ = false;
    std::string body_;
    std::optional<WebError> error_;
    std::optional<std::uint64_t> content_length_;
};

// Streams the body into a temporary file next to PATH and moves it into place
// atomically when complete; on failure PATH is left as it was. DONE gets no
// error on success. A file that cannot be written stops the transfer
// (reported as Aborted, with the reason in the message).
class FileHandler : public DownloadHandler {
  public:
    // Called once when the request ends.
    using Done = std::function<void(const std::optional<WebError>& error)>;

    // A handler writing to PATH and calling DONE (which may be empty) at the end.
    FileHandler(std::filesystem::path path, Done done = {});

    bool ReceiveData(const char* data, std::size_t size) override;
    void CompleteContent() override;
    void OnError(const WebError& error) override;

    // True once the request has ended, either way.
    bool IsDone() const { return done_called_; }
    // The error, once the request has failed.
    const std::optional<WebError>& Error() const { return error_; }

  private:
    void Finish(std::optional<WebError> error);

    std::filesystem::path path_;
    Done done_;
    AtomicFileWriter writer_;
    bool write_failed_ = false;
    bool done_called_ = false;
    std::optional<WebError> error_;
};

}  // namespace engine
