#include "velkolib/config/config_item.hpp"

#include "velkolib/config/json_items.hpp"

namespace VelkoLib {

std::string WrapConfigBody(std::string_view body) {
    return "{\"Items\":" + std::string(body) + "}";
}

std::optional<std::vector<ConfigItem>> ReadConfigItems(std::string_view wrapped) {
    return json_items::ReadRecords<ConfigItem>(
        wrapped, "settings list", [](const json_items::Json& record) {
            ConfigItem item;
            json_items::ReadText(record, "conKey", item.conKey);
            json_items::ReadText(record, "conValue", item.conValue);
            return item;
        });
}

}  // namespace VelkoLib
