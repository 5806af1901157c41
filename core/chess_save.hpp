#pragma once
// One cell of a board file.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

struct ChessSave {
    // The tile's number in decimal; empty for a cell without a number.
    std::string ChessNumber;
    // The tile's picture number; 0 for a cell without a number.
    std::int32_t chessSpriteNum = 0;
    bool operator==(const ChessSave&) const = default;
};

// Members in the order ChessNumber, chessSpriteNum.
void to_json(nlohmann::ordered_json& j, const ChessSave& save);
// Absent members read as empty / 0; a member of the wrong type throws.
void from_json(const nlohmann::ordered_json& j, ChessSave& save);
