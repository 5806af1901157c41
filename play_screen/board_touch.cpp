/*
 * Turns raw touch input into a world point and then into a board cell, with an empty optional
 * whenever a step finds nothing usable.
 */
#include "play_screen/board_touch.hpp"

#include "core/tool_utility.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "velkolib/ads/inter_timing.hpp"

namespace play_screen {

std::optional<engine::Vec3> SingleTouchPoint(engine::Engine& engine, engine::TouchPhase phase) {
    const engine::Input& input = engine.input();
    if (input.touchCount() != 1 || input.GetTouch(0).phase != phase) return std::nullopt;
    const bool pressOrRelease =
        phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Ended;
    // Only the start and end of a touch are held back during an ad break; other phases, such as a
    // move, still give a point.
    if (pressOrRelease && VelkoLib::InterTiming::IsAdBreaking()) return std::nullopt;
    const engine::Camera* camera = engine.mainCamera();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint(input.GetTouch(0).position);
}

std::optional<BoardCell> CellUnder(const ChessGrid& board, engine::Vec3 world) {
    const engine::GameObject* tile = ToolUtility::GetObject(world, board);
    if (!tile || !tile->activeSelf()) return std::nullopt;
    // The lookup yields a tile pointer, so its column and row are found by comparing it with each
    // cell.
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            if (board[i][j] == tile) return BoardCell{i, j};
        }
    }
    return std::nullopt;
}

}  // namespace play_screen
