#pragma once
// Arrays as JSON text. JSON files here never hold an array at the top level:
// the array is always wrapped as the member "Items" of an object.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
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
    // {"Items": [...]}, indented by four spaces when prettyprint. Members keep
    // the order of their to_json when it writes an ordered_json.
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyprint) {
        if constexpr (std::is_constructible_v<nlohmann::ordered_json, const T&>) {
            return Wrap<nlohmann::ordered_json>(array, prettyprint);
        } else {
            return Wrap<nlohmann::json>(array, prettyprint);
        }
    }
    // The Items of a wrapper. Throws nlohmann::json::exception when the text
    // is not JSON, is not an object with an array "Items", or an element does
    // not convert; an object without "Items" gives an empty array.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        if constexpr (requires(const nlohmann::ordered_json& j) { j.template get<T>(); }) {
            return Unwrap<nlohmann::ordered_json, T>(json);
        } else {
            return Unwrap<nlohmann::json, T>(json);
        }
    }

  private:
    template <class Json, class T>
    static std::string Wrap(const std::vector<T>& array, bool prettyprint) {
        Json items = Json::array();
        for (const T& item : array) items.push_back(Json(item));
        Json wrapper;
        wrapper["Items"] = std::move(items);
        return prettyprint ? wrapper.dump(4) : wrapper.dump();
    }
    template <class Json, class T>
    static std::vector<T> Unwrap(std::string_view json) {
        const auto parsed = Json::parse(json);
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
