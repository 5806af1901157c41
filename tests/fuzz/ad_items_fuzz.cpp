// The ad distribution reader on any downloaded body: records or nothing,
// never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "velkolib/config/ad_item_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    VelkoLib::ReadAdItems(VelkoLib::WrapAdBody(body));
    VelkoLib::ReadAdItems(body);
    return 0;
}
