/*
 * Converts one board cell to and from JSON through the hooks nlohmann's library finds by argument
 * type. Types are checked by hand before a value is taken.
 */
#include "core/chess_save.hpp"

void to_json(nlohmann::ordered_json& j, const ChessSave& save) {
    j = nlohmann::ordered_json::object();
    j["ChessNumber"] = save.ChessNumber;
    j["chessSpriteNum"] = save.chessSpriteNum;
}

void from_json(const nlohmann::ordered_json& j, ChessSave& save) {
    if (!j.is_object()) {
        throw nlohmann::json::type_error::create(302, "a cell is not an object", &j);
    }
    // Clears old contents, so an absent or null member reads as its default.
    save = ChessSave{};
    if (const auto it = j.find("ChessNumber"); it != j.end() && !it->is_null()) {
        if (!it->is_string()) {
            throw nlohmann::json::type_error::create(302, "ChessNumber is not a string", &*it);
        }
        save.ChessNumber = it->get<std::string>();
    }
    if (const auto it = j.find("chessSpriteNum"); it != j.end() && !it->is_null()) {
        // A plain get would quietly turn 3.7 into 3; here it throws.
        if (!it->is_number_integer()) {
            throw nlohmann::json::type_error::create(302, "chessSpriteNum is not an integer", &*it);
        }
        // Read in 64 bits so that 2147483648 is refused before the cast narrows it.
        const auto value = it->get<std::int64_t>();
        if (value < INT32_MIN || value > INT32_MAX) {
            throw nlohmann::json::out_of_range::create(406, "chessSpriteNum is out of range", &*it);
        }
        save.chessSpriteNum = static_cast<std::int32_t>(value);
    }
}
