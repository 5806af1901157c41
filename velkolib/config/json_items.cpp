/*
 * Unwraps {"Items": [...]} and reads typed members from its records. A bad wrapper gives nullopt
 * at once, while a member of the wrong type throws ShapeError, which ReadRecords catches to drop
 * the whole list. Absent and null members leave the target alone, so the value it already holds
 * serves as the default.
 */
#include "velkolib/config/json_items.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace VelkoLib::json_items {

std::optional<Json> ItemsOf(std::string_view wrapped, const char* what) {
    Json root = Json::parse(wrapped, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        spdlog::error("--{} is not valid JSON; nothing applied", what);
        return std::nullopt;
    }
    const auto it = root.is_object() ? root.find("Items") : root.end();
    if (it == root.end() || !(it->is_array() || it->is_null())) {
        spdlog::error("--{} has no list of records; nothing applied", what);
        return std::nullopt;
    }
    // Null becomes an empty array, so callers can tell "no records" from a failed read.
    return it->is_null() ? Json::array() : *it;
}

void ReadText(const Json& object, const char* member, std::string& target) {
    const auto it = object.find(member);
    if (it == object.end() || it->is_null()) return;
    if (!it->is_string()) throw ShapeError{std::string("'") + member + "' is not a text"};
    target = it->get<std::string>();
}

void ReadInt(const Json& object, const char* member, int& target) {
    const auto it = object.find(member);
    if (it == object.end() || it->is_null()) return;
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Tested first because is_number_integer() is also true for unsigned values; 3000000000 is
    // capped to 2147483647 here.
    if (it->is_number_unsigned()) {
        target = static_cast<int>(std::min<std::uint64_t>(it->get<std::uint64_t>(), kMax));
    } else if (it->is_number_integer()) {
        target = static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), kMin, kMax));
    } else {
        throw ShapeError{std::string("'") + member + "' is not an integer"};
    }
}

}  // namespace VelkoLib::json_items
