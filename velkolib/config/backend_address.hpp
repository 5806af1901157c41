#pragma once
// Where the backend requests go: the base URL from the settings file.
#include <optional>
#include <string>
#include <string_view>

namespace VelkoLib {

// The base URL of host text such as "https://host:8443/prefix/", without its
// trailing slashes: https, or plain http (a local stand-in; a warning line).
// nullopt when the text is empty (no backend) or not such a URL (an error
// line). Lines are written only when `report` is set.
std::optional<std::string> BackendBaseUrl(std::string_view host, bool report);

}  // namespace VelkoLib
