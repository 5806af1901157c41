#pragma once
// Shared reading steps of the wrapped backend documents ({"Items":[..]}).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace VelkoLib::json_items {

using Json = nlohmann::json;

// Thrown by the readers when a member has the wrong type.
struct ShapeError {
    std::string what;
};

// The "Items" array of the wrapped text: empty for "Items": null, nullopt
// (logged under `what`) when the text is not JSON or has no such array.
std::optional<Json> ItemsOf(std::string_view wrapped, const char* what);

// Reads a text member into target; absent leaves it, another type throws.
void ReadText(const Json& object, const char* member, std::string& target);
// Reads an integer member into target, clamped to 32 bits; absent leaves it,
// another type (a fraction too) throws.
void ReadInt(const Json& object, const char* member, int& target);

}  // namespace VelkoLib::json_items
