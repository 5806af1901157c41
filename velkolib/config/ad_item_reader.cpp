#include "velkolib/config/ad_item_reader.hpp"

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
    return json_items::ReadRecords<AdItem>(wrapped, "ad distribution", [](const Json& record) {
        AdItem item;
        json_items::ReadInt(record, "v", item.v);
        json_items::ReadText(record, "g", item.g);
        json_items::ReadText(record, "c", item.c);
        ReadEntries(record, "banners", item.banners);
        ReadEntries(record, "inters", item.inters);
        ReadEntries(record, "videos", item.videos);
        return item;
    });
}

}  // namespace VelkoLib
