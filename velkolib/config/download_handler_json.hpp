#pragma once
// The streaming response collector of the backend requests: gathers the body
// and hands it over as text once the transfer is complete.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/web/download_handler.hpp"

namespace VelkoLib {

class DownloadHandlerJson : public engine::DownloadHandler {
  public:
    // Largest body taken by default.
    static constexpr std::size_t kDefaultMaxBytes = 256u * 1024u;

    // A collector that refuses bodies longer than maxBytes.
    explicit DownloadHandlerJson(std::size_t maxBytes = kDefaultMaxBytes);

    // Reserves room for the announced length, never more than the cap: the
    // announcement may be missing or wrong.
    void ReceiveContentLength(std::uint64_t length) override;
    // Appends a chunk; false (the transfer stops) for a missing or empty
    // chunk and for a chunk that would take the body over the cap.
    bool ReceiveData(const char* data, std::size_t dataLength) override;
    // Decodes the body into the text and releases the buffer.
    void CompleteContent() override;
    // Records why the transfer ended without content and drops the body.
    void OnError(const engine::WebError& error) override;

    // The body as text; empty until the transfer has completed.
    const std::string& GetText() const { return json; }
    // Refused: the body is only handed out as text (logged; always empty).
    std::span<const std::byte> GetData() const;
    // The text of the collector when it is a DownloadHandlerJson; empty
    // (logged) for any other collector.
    static std::string GetContent(const std::shared_ptr<engine::DownloadHandler>& request);

    // True once the transfer has ended either way.
    bool IsDone() const { return done_; }
    // Why it failed, once it has.
    const std::optional<engine::WebError>& Error() const { return error_; }
    // Room reserved for the body so far (announced length, capped).
    std::size_t Capacity() const { return buffer.capacity(); }

  private:
    std::vector<char> buffer;
    std::string json;
    std::size_t maxBytes_;
    bool done_ = false;
    std::optional<engine::WebError> error_;
};

}  // namespace VelkoLib
