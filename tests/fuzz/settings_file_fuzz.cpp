// The settings-file reader on any bytes: it takes the file or keeps the
// built-in values, never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "velkolib/config/configuration.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    VelkoLib::Configuration::LoadSettingsText(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    VelkoLib::Configuration::ResetToBuiltIn();
    return 0;
}
