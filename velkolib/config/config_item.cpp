#include "velkolib/config/config_item.hpp"

#include <spdlog/spdlog.h>

#include "velkolib/config/json_items.hpp"

namespace VelkoLib {

std::string WrapConfigBody(std::string_view body) {
    return "{\"Items\":" + std::string(body) + "}";
}

std::optional<std::vector<ConfigItem>> ReadConfigItems(std::string_view wrapped) {
    using namespace json_items;
    const std::optional<Json> items = ItemsOf(wrapped, "settings list");
    if (!items) return std::nullopt;
    std::vector<ConfigItem> out;
    try {
        for (const Json& record : *items) {
            if (record.is_null()) continue;
            if (!record.is_object()) throw ShapeError{"a record is not an object"};
            ConfigItem item;
            ReadText(record, "conKey", item.conKey);
            ReadText(record, "conValue", item.conValue);
            out.push_back(std::move(item));
        }
    } catch (const ShapeError& e) {
        spdlog::error("--settings list: {}; nothing applied", e.what);
        return std::nullopt;
    }
    return out;
}

}  // namespace VelkoLib
