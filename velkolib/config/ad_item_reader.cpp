#include "velkolib/config/ad_item_reader.hpp"

#include <spdlog/spdlog.h>

#include "velkolib/config/json_items.hpp"

namespace VelkoLib {

namespace {

using json_items::Json;
using json_items::ShapeError;

void ReadEntries(const Json& record, const char* member, std::vector<VersionAd>& target) {
    const auto it = record.find(member);
    if (it == record.end() || it->is_null()) return;
    if (!it->is_array()) throw ShapeError{std::string("'") + member + "' is not a list"};
    for (const Json& entry : *it) {
        if (!entry.is_object())
            throw ShapeError{std::string("an entry of '") + member + "' is not an object"};
        VersionAd ad;
        json_items::ReadInt(entry, "i", ad.i);
        json_items::ReadText(entry, "n", ad.n);
        json_items::ReadInt(entry, "a", ad.a);
        json_items::ReadInt(entry, "g", ad.g);
        target.push_back(std::move(ad));
    }
}

}  // namespace

std::string WrapAdBody(std::string_view body) { return "{\"Items\":[" + std::string(body) + "]}"; }

std::optional<std::vector<AdItem>> ReadAdItems(std::string_view wrapped) {
    const std::optional<Json> items = json_items::ItemsOf(wrapped, "ad distribution");
    if (!items) return std::nullopt;
    std::vector<AdItem> out;
    try {
        for (const Json& record : *items) {
            if (record.is_null()) continue;
            if (!record.is_object()) throw ShapeError{"a record is not an object"};
            AdItem item;
            json_items::ReadInt(record, "v", item.v);
            json_items::ReadText(record, "g", item.g);
            json_items::ReadText(record, "c", item.c);
            ReadEntries(record, "banners", item.banners);
            ReadEntries(record, "inters", item.inters);
            ReadEntries(record, "videos", item.videos);
            out.push_back(std::move(item));
        }
    } catch (const ShapeError& e) {
        spdlog::error("--ad distribution: {}; nothing applied", e.what);
        return std::nullopt;
    }
    return out;
}

}  // namespace VelkoLib
