#pragma once
// Shared board operations: placing tiles, the drop-in of a fresh board, the
// tile under a touch, and the screenshot key.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/chess_grid.hpp"
#include "platform/engine/math.hpp"

namespace engine {
class GameObject;
}

class ToolUtility {
  public:
    // Length of one tile's drop, seconds.
    static constexpr float kDropDuration = 0.65f;
    // Half-size of a tile for the touch test (the seams between belong to none).
    static constexpr float kTouchHalfSize = 1.0f;

    static engine::GameObject* GetObjectFromClickPos(engine::Vec3 clickPos,
                                                     const ChessGrid& chessArray);
    // The first tile (columns outer, rows inner) within less than 1.0 of
    // clickPos in x and in y; nullptr when none.
    static engine::GameObject* GetObject(engine::Vec3 clickPos, const ChessGrid& chessArray);
    // Parents chess under parent keeping its local placement, names it "i,j",
    // clears its number text and picture, and stores it at chessArray[i][j].
    static void CreateChess(int i, int j, ChessGrid& chessArray, engine::GameObject& chess,
                            engine::GameObject& parent);
    // The drop-in of a fresh board. When the last tile has landed: writes the
    // board to `file`, then (only when the write succeeded) stores 1 under
    // `key`; sets CanPressUI; enables the touch area of ctrlManager if given.
    static void MoveChess(const ChessGrid& chessArray, const std::string& file,
                          const std::string& key, engine::GameObject* ctrlManager);
    static void MoveOneChess(const ChessGrid& chessArray, int i, int j, const std::string& file,
                             const std::string& key, engine::GameObject* ctrlManager);
    // Start delay of cell [i, j]'s drop: column delay + row delay.
    static float DelayTime(int i, int j);

    // Saves a screenshot as the first free "N.PNG" (N = 0..41) in the working
    // folder and logs "Capute one"; nothing when all exist or no writer is set.
    static void CaptureScreenShot();
    // The first of "0.PNG" ... "41.PNG" missing in folder.
    static std::optional<std::filesystem::path> NextScreenshotFile(
        const std::filesystem::path& folder);
    // Writes the current frame as PNG to a path (the desktop front end sets it).
    using ScreenshotWriter = std::function<bool(const std::filesystem::path&)>;
    static void SetScreenshotWriter(ScreenshotWriter writer);
};
