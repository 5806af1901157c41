#pragma once
// Arrays as JSON text. JSON files here never hold an array at the top level:
// the array is always wrapped as the member "Items" of an object.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

class JsonHelper {
  public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
    };

    // {"Items": [...]} on one line.
    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        return ToJson(array, false);
    }
    // {"Items": [...]}, indented by four spaces when prettyprint.
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyprint) {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const T& item : array) items.push_back(item);
        nlohmann::ordered_json wrapper;
        wrapper["Items"] = std::move(items);
        return prettyprint ? wrapper.dump(4) : wrapper.dump();
    }
    // The Items of a wrapper. Throws nlohmann::json::exception when the text
    // is not JSON, is not an object with an array "Items", or an element does
    // not convert; an object without "Items" gives an empty array.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        const auto parsed = nlohmann::ordered_json::parse(json);
        if (!parsed.is_object()) {
            throw nlohmann::json::type_error::create(302, "the top level is not an object",
                                                     &parsed);
        }
        std::vector<T> out;
        const auto it = parsed.find("Items");
        if (it == parsed.end()) return out;
        if (!it->is_array()) {
            throw nlohmann::json::type_error::create(302, "Items is not an array", &*it);
        }
        out.reserve(it->size());
        for (const auto& element : *it) out.push_back(element.template get<T>());
        return out;
    }
};
