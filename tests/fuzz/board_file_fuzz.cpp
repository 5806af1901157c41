// The board-file reader on any bytes: it accepts or rejects, never crashes,
// and what it accepts is 25 cells of decimal numbers that write back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/chess_save.hpp"
#include "core/json_helper.hpp"
#include "core/saving.hpp"
#include "core/ui_utility.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ChessSave> cells;
    std::string error;
    if (!Saving::ParseBoard(text, cells, error)) return 0;
    if (cells.size() != 25) std::abort();
    for (const ChessSave& cell : cells) {
        if (!cell.ChessNumber.empty() && !UIUtility::ParseInteger(cell.ChessNumber)) std::abort();
    }
    std::vector<ChessSave> again;
    if (!Saving::ParseBoard(JsonHelper::ToJson(cells, true), again, error) || again != cells) {
        std::abort();
    }
    return 0;
}
