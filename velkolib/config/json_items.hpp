#pragma once
// Shared reading steps of the wrapped backend documents ({"Items":[..]}).
#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The records of the wrapped text, each read by readOne(record) -> T; null
// records are skipped. nullopt (logged under `what`) when the text is not JSON
// or a record is not an object or has a member of the wrong type.
template <class T, class ReadOne>
std::optional<std::vector<T>> ReadRecords(std::string_view wrapped, const char* what,
                                          ReadOne readOne) {
    const std::optional<Json> items = ItemsOf(wrapped, what);
    if (!items) return std::nullopt;
    std::vector<T> out;
    try {
        for (const Json& record : *items) {
            if (record.is_null()) continue;
            if (!record.is_object()) throw ShapeError{"a record is not an object"};
            out.push_back(readOne(record));
        }
    } catch (const ShapeError& e) {
        spdlog::error("--{}: {}; nothing applied", what, e.what);
        return std::nullopt;
    }
    return out;
}

}  // namespace VelkoLib::json_items
