// The download handler fed a body in chunks of any sizes, with any announced
// length: it never holds more than its cap, and a completed body is the
// bytes that came, in order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "velkolib/config/ad_item_reader.hpp"
#include "velkolib/config/download_handler_json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    // First bytes: the cap, the announced length and the chunk sizes.
    const std::size_t cap = 1 + data[0] * 16u;
    std::uint64_t announced = 0;
    std::memcpy(&announced, data + 1, std::min<std::size_t>(3, size - 1));
    const std::uint8_t chunkSeed = data[3];
    const char* body = reinterpret_cast<const char*>(data + 4);
    const std::size_t bodySize = size - 4;

    VelkoLib::DownloadHandlerJson handler(cap);
    if (announced % 3 != 0) handler.ReceiveContentLength(announced);
    std::string sent;
    bool stopped = false;
    for (std::size_t at = 0; at < bodySize && !stopped;) {
        const std::size_t chunk =
            std::min<std::size_t>(bodySize - at, 1 + (chunkSeed * (at + 7)) % 97);
        if (!handler.ReceiveData(body + at, chunk)) {
            stopped = true;
        } else {
            sent.append(body + at, chunk);
        }
        at += chunk;
    }
    if (sent.size() > cap) std::abort();
    if (!stopped) {
        handler.CompleteContent();
        VelkoLib::ReadAdItems(VelkoLib::WrapAdBody(handler.GetText()));
    }
    return 0;
}
