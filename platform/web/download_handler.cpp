/*
 * Names the error kinds and implements the two ready handlers, which both end in a Finish() that
 * calls DONE at most once. BufferHandler appends chunks to a string, while FileHandler passes them
 * to an atomic writer that is committed on completion and aborted on error. A failed write is
 * remembered in write_failed_: ReceiveData() returns false, and the Aborted error that follows
 * gets its real reason in OnError().
 */
#include "platform/web/download_handler.hpp"

#include <algorithm>
#include <utility>

namespace engine {

std::string_view ToString(WebErrorKind kind) {
    switch (kind) {
        case WebErrorKind::Network:
            return "Network";
        case WebErrorKind::Timeout:
            return "Timeout";
        case WebErrorKind::Tls:
            return "Tls";
        case WebErrorKind::Http:
            return "Http";
        case WebErrorKind::TooLarge:
            return "TooLarge";
        case WebErrorKind::Aborted:
            return "Aborted";
        case WebErrorKind::Cancelled:
            return "Cancelled";
    }
    return "Unknown";
}

// ---------------------------------------------------------------------------
// BufferHandler

BufferHandler::BufferHandler(Done done) : done_(std::move(done)) {}

void BufferHandler::ReceiveContentLength(std::uint64_t length) {
    content_length_ = length;
    // The client has already refused lengths over the cap; the bound here only
    // keeps a lying server from making us reserve a huge block.
    constexpr std::uint64_t kMaxReserve = 8u * 1024u * 1024u;
    // An announced 20 MiB reserves only 8 MiB; append() grows the string for the rest.
    body_.reserve(static_cast<std::size_t>(std::min(length, kMaxReserve)));
}

bool BufferHandler::ReceiveData(const char* data, std::size_t size) {
    body_.append(data, size);
    return true;
}

void BufferHandler::CompleteContent() { Finish(); }

void BufferHandler::OnError(const WebError& error) {
    error_ = error;
    Finish();
}

void BufferHandler::Finish() {
    if (done_called_) return;
    // Set before the call, so IsDone() is already true inside DONE and a nested Finish() does
    // nothing.
    done_called_ = true;
    if (done_) done_(error_, body_);
}

// ---------------------------------------------------------------------------
// FileHandler

FileHandler::FileHandler(std::filesystem::path path, Done done)
    : path_(std::move(path)), done_(std::move(done)) {}

bool FileHandler::ReceiveData(const char* data, std::size_t size) {
    if (write_failed_) return false;
    // Opened at the first chunk, so a request that fails before any data opens nothing.
    if (!writer_.IsOpen() && !writer_.Open(path_)) {
        write_failed_ = true;
        return false;
    }
    if (!writer_.Write(data, size)) {
        write_failed_ = true;
        return false;
    }
    return true;
}

void FileHandler::CompleteContent() {
    // An empty body still makes an (empty) file.
    if (!writer_.IsOpen() && !write_failed_ && !writer_.Open(path_)) write_failed_ = true;
    // After a failed write Commit() is not even tried.
    if (write_failed_ || !writer_.Commit()) {
        Finish(WebError{WebErrorKind::Aborted, 0, "the downloaded file could not be written"});
        return;
    }
    Finish(std::nullopt);
}

void FileHandler::OnError(const WebError& error) {
    writer_.Abort();
    WebError reported = error;
    // Both tests are needed: a timeout after a failed write keeps its own message.
    if (write_failed_ && error.kind == WebErrorKind::Aborted) {
        reported.message = "the downloaded file could not be written";
    }
    Finish(std::move(reported));
}

void FileHandler::Finish(std::optional<WebError> error) {
    if (done_called_) return;
    done_called_ = true;
    error_ = std::move(error);
    if (done_) done_(error_);
}

}  // namespace engine
