/*
 * Collects one response body in memory and turns it into text at the end. Chunks gather in a
 * capped byte buffer; completion copies them into the text, while an error keeps only its reason.
 * Both endings set the same done flag, which an owner polls before looking at the error or the
 * text.
 */
#include "velkolib/config/download_handler_json.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace VelkoLib {

DownloadHandlerJson::DownloadHandlerJson(std::size_t maxBytes) : maxBytes_(maxBytes) {}

void DownloadHandlerJson::ReceiveContentLength(std::uint64_t length) {
    spdlog::debug("DownloadHandlerJson :: ReceiveContentLength - length {}", length);
    // The minimum is taken in 64 bits, before the cast, so a huge announced length cannot wrap
    // where size_t is narrower.
    const auto room = static_cast<std::size_t>(std::min<std::uint64_t>(length, maxBytes_));
    buffer.reserve(room);
}

bool DownloadHandlerJson::ReceiveData(const char* data, std::size_t dataLength) {
    if (data == nullptr || dataLength == 0) {
        spdlog::debug("DownloadHandlerJson :: ReceiveData - received a null/empty buffer");
        return false;
    }
    spdlog::debug("DownloadHandlerJson :: ReceiveData - received {} bytes", dataLength);
    // Compares with the room left instead of adding sizes, which could overflow: with a cap of 10
    // and 8 bytes held, 2 more fit and 3 are refused whole.
    if (dataLength > maxBytes_ - std::min(buffer.size(), maxBytes_)) {
        spdlog::warn("DownloadHandlerJson :: ReceiveData - body longer than {} bytes, stopped",
                     maxBytes_);
        return false;
    }
    buffer.insert(buffer.end(), data, data + dataLength);
    return true;
}

void DownloadHandlerJson::CompleteContent() {
    spdlog::debug("DownloadHandlerJson :: CompleteContent - DOWNLOAD COMPLETE!");
    // The bytes are UTF-8; the JSON reader checks them.
    json.assign(buffer.begin(), buffer.end());
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<char>().swap(buffer);
    done_ = true;
}

void DownloadHandlerJson::OnError(const engine::WebError& error) {
    error_ = error;
    std::vector<char>().swap(buffer);
    done_ = true;
}

std::span<const std::byte> DownloadHandlerJson::GetData() const {
    spdlog::error("Raw data access is not supported for json object");
    return {};
}

std::string DownloadHandlerJson::GetContent(
    const std::shared_ptr<engine::DownloadHandler>& request) {
    if (const auto* handler = dynamic_cast<const DownloadHandlerJson*>(request.get()))
        return handler->GetText();
    spdlog::error("DownloadHandlerJson :: GetContent - the request has no json collector");
    return {};
}

}  // namespace VelkoLib
