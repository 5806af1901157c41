/*
 * Board helpers that keep no state beyond one screenshot writer. A tile enters the grid through
 * CreateChess, and MoveChess then starts a delayed drop for each occupied cell through
 * MoveOneChess. The tile in the last column of row 0 has the longest delay, so its landing stands
 * for the whole board and runs FinishDropIn, which saves and gives input back. The grid must be
 * filled before MoveChess, since an empty last cell means that finish never runs.
 */
#include "core/tool_utility.hpp"

#include <spdlog/spdlog.h>

#include <cmath>
#include <system_error>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/saving.hpp"
#include "core/stored_settings.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"

namespace {

constexpr int kScreenshotSlots = 42;

// Built on the first call, so setting a writer does not depend on the order in which other statics
// are initialised. It holds an empty function until one is set, which CaptureScreenShot tests for.
ToolUtility::ScreenshotWriter& Writer() {
    static ToolUtility::ScreenshotWriter writer;
    return writer;
}

// The landing of the last tile: save first, then the key, then input.
void FinishDropIn(const ChessGrid& chessArray, const std::string& file, const std::string& key,
                  engine::Engine& e, engine::ObjectId ctrlId) {
    // The key is written only after a successful save, so it never announces a board that was not
    // stored. Input comes back on both paths.
    if (Saving::SavingPanel(chessArray, file)) {
        StoredSettings().SetInt(key, 1);
    } else {
        spdlog::error("the fresh board was not saved; '{}' stays unset", key);
    }
    GlobalManager::Instance().CanPressUI = true;
    if (ctrlId == engine::kNoObject) return;
    if (engine::GameObject* ctrl = e.FindObject(ctrlId); ctrl && !ctrl->isDestroyed()) {
        if (auto* area = ctrl->GetComponent<engine::TouchArea>()) area->SetEnabled(true);
    }
}

}  // namespace

engine::GameObject* ToolUtility::GetObjectFromClickPos(engine::Vec3 clickPos,
                                                       const ChessGrid& chessArray) {
    return GetObject(clickPos, chessArray);
}

engine::GameObject* ToolUtility::GetObject(engine::Vec3 clickPos, const ChessGrid& chessArray) {
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            engine::GameObject* tile = chessArray[i][j];
            if (!tile) continue;
            const engine::Vec3 p = tile->position();
            // The comparisons are strict: with a tile at x = 0, a touch at 0.99 hits and one at
            // 1.0 misses. z plays no part.
            if (std::fabs(p.x - clickPos.x) < kTouchHalfSize &&
                std::fabs(p.y - clickPos.y) < kTouchHalfSize) {
                return tile;
            }
        }
    }
    return nullptr;
}

void ToolUtility::CreateChess(int i, int j, ChessGrid& chessArray, engine::GameObject& chess,
                              engine::GameObject& parent) {
    // Checked before anything is touched, so a bad index leaves both the grid and the tile as they
    // were.
    if (i < 0 || i >= kBoardColumns || j < 0 || j >= kBoardRows) {
        spdlog::error("CreateChess: cell [{}, {}] is off the board", i, j);
        return;
    }
    chess.SetParent(&parent, false);
    chess.SetName(std::to_string(i) + "," + std::to_string(j));
    // UIUtility::IfButtonInteractable counts tiles by non-empty number text, so a new tile must
    // start blank to stay out of that count.
    if (auto* text = NumberTextOf(&chess)) text->text.clear();
    if (auto* picture = PictureOf(&chess)) picture->sprite.clear();
    chessArray[i][j] = &chess;
}

// Cell [2, 1] waits 0.4 + 0.15 = 0.55 s and cell [4, 0] waits 0.8 + 0.2 = 1.0 s, the longest.
// Column 0 and row 4 add nothing, so [0, 4] starts at once.
float ToolUtility::DelayTime(int i, int j) {
    float column = 0.0f;
    if (i >= 1 && i <= 4) column = 0.2f * static_cast<float>(i);
    float row = 0.0f;
    switch (j) {
        case 0:
            row = 0.2f;
            break;
        case 1:
            row = 0.15f;
            break;
        case 2:
            row = 0.1f;
            break;
        case 3:
            row = 0.05f;
            break;
        default:
            row = 0.0f;
            break;
    }
    return column + row;
}

void ToolUtility::MoveChess(const ChessGrid& chessArray, const std::string& file,
                            const std::string& key, engine::GameObject* ctrlManager) {
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = kBoardRows - 1; j >= 0; --j) {
            MoveOneChess(chessArray, i, j, file, key, ctrlManager);
        }
    }
}

void ToolUtility::MoveOneChess(const ChessGrid& chessArray, int i, int j, const std::string& file,
                               const std::string& key, engine::GameObject* ctrlManager) {
    if (i < 0 || i >= kBoardColumns || j < 0 || j >= kBoardRows) return;
    engine::GameObject* tile = chessArray[i][j];
    if (!tile) return;
    engine::Engine& e = tile->engine();
    // The callback gets ids and looks the objects up again, because either may be gone by the time
    // the tween ends.
    const engine::ObjectId tileId = tile->id();
    const engine::ObjectId ctrlId = ctrlManager ? ctrlManager->id() : engine::kNoObject;
    // Cell [4, 0] ends last: 1.0 s of delay plus 0.65 s of drop is 1.65 s, against 1.60 s for [4,
    // 1]. If the delays in DelayTime change, this choice must still name the latest cell.
    const bool last = i == kBoardColumns - 1 && j == 0;
    // Tiles must already stand 2.1 * j above their resting height: row 3 falls 6.3 units, while
    // row 0 falls none but still runs its tween.
    const float target = tile->position().y - 2.1f * static_cast<float>(j);
    // The board is copied: its 25 tiles stay in their cells for the scene's life.
    engine::MoveYTo(*tile, target, kDropDuration)
        .SetEase(engine::Ease::Linear)
        .SetDelay(DelayTime(i, j))
        .OnComplete([chessArray, file, key, &e, tileId, ctrlId, last] {
            engine::GameObject* landed = e.FindObject(tileId);
            if (!landed) return;
            const engine::Vec3 p = landed->position();
            landed->SetPosition({p.x, p.y, 0.0f});
            landed->SetRotationZ(0.0f);
            if (last) FinishDropIn(chessArray, file, key, e, ctrlId);
        });
}

std::optional<std::filesystem::path> ToolUtility::NextScreenshotFile(
    const std::filesystem::path& folder) {
    for (int k = 0; k < kScreenshotSlots; ++k) {
        // Gaps are filled first: with 0.PNG and 2.PNG present the result is 1.PNG.
        auto candidate = folder / (std::to_string(k) + ".PNG");
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

void ToolUtility::CaptureScreenShot() {
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    if (ec) return;
    const auto file = NextScreenshotFile(folder);
    if (!file) return;
    if (!Writer()) {
        spdlog::info("no screenshot writer on this front end");
        return;
    }
    // The writer gets the bare file name, which resolves in the working folder that was just
    // searched.
    if (Writer()(file->filename())) spdlog::info("Capute one");
}

void ToolUtility::SetScreenshotWriter(ScreenshotWriter writer) { Writer() = std::move(writer); }
