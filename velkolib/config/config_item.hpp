#pragma once
// One setting as the backend delivers it, and the reader of the wrapped
// settings list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VelkoLib {

struct ConfigItem {
    std::string conKey;
    std::string conValue;  // numbers come as text

    bool operator==(const ConfigItem&) const = default;
};

// The settings body as the array reader takes it: {"Items":BODY}.
std::string WrapConfigBody(std::string_view body);

// The records of {"Items":[{"conKey":..,"conValue":..},..]}; a missing member
// reads as empty text, "Items": null as no records. nullopt (logged) when the
// text is not JSON or not of that shape (a member that is not text, say).
std::optional<std::vector<ConfigItem>> ReadConfigItems(std::string_view wrapped);

}  // namespace VelkoLib
