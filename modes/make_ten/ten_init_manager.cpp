/*
 * Deals or restores Make Ten's board and keeps each tile's look in step with its number. InitPanel
 * starts the shared builder with this mode's keys. A new deal goes through DealNumbers, which
 * gives the tiles their numbers from _initNumber, and AssignSprite turns each number into a
 * picture and text. Numbers reads the board back as plain values for the rules, and OnBoardBuilt
 * hands over to the controller.
 */
#include "modes/make_ten/ten_init_manager.hpp"

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/resources_manager.hpp"
#include "core/ui_utility.hpp"
#include "modes/make_ten/ten_ctrl_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "play_screen/play_scene_style.hpp"

TenInitManager* TenInitManager::Instance = nullptr;

namespace {

using GM = GlobalManager;

// The light cream face carries a dark number.
constexpr int kLightPicture = 11;

}  // namespace

void TenInitManager::Awake() {
    TwoModeBuilder::Awake();
    Instance = this;
}

void TenInitManager::OnDestroy() {
    // A newer builder may already have registered itself, so only the current holder clears the
    // pointer.
    if (Instance == this) Instance = nullptr;
    CommonInitManager::OnDestroy();
}

make_ten::Numbers TenInitManager::Numbers() const {
    make_ten::Numbers numbers{};
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            engine::GameObject* tile = ChessArray[i][j];
            const Chess* chess = ChessOf(tile);
            // RealNum alone is not enough: an inactive tile reads as 0 whatever number it still
            // holds, and so does a cell without a Chess.
            numbers[i][j] = chess && tile->activeSelf() ? chess->RealNum : 0;
        }
    }
    return numbers;
}

void TenInitManager::AssignSprite(engine::GameObject& object) {
    Chess* chess = ChessOf(&object);
    if (!chess) return;
    const std::optional<int> picture = make_ten::SpriteNumberOf(chess->RealNum);
    // A number that has no picture leaves the tile as it was.
    if (!picture) return;
    engine::SpriteRenderer* sprite = PictureOf(&object);
    engine::TextMesh* text = NumberTextOf(&object);
    // Picture 0 is the empty look: sprite and text are cleared and only the empColor tint remains.
    if (*picture == 0) {
        chess->ShowNum = 0;
        chess->SpriteNumber = 0;
        if (sprite) {
            sprite->sprite.clear();
            sprite->color = empColor;
        }
        if (text) text->text.clear();
        return;
    }
    chess->SpriteNumber = *picture;
    UIUtility::ChangeShowNumAndLimitFontSize(object);
    if (sprite) {
        sprite->sprite = ResourcesManager::GetImageByFileName(SpriteArray, *picture);
        // White undoes the empColor tint a tile keeps from being empty.
        sprite->color = engine::Color::White();
    }
    if (text) {
        text->color = *picture == kLightPicture ? play_screen::style::kInk : engine::Color::White();
    }
}

void TenInitManager::InitPanel() { BuildBoard({GM::ModeTenInit, GM::ModeTenfile, false}); }

void TenInitManager::DealNumbers() {
    // Each deal starts from the full set, whatever an earlier deal left in _initNumber.
    _initNumber = make_ten::kInitNumber;
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) {
            if (tile) InitAssignNumber(*tile);
        }
    }
}

void TenInitManager::OnBoardBuilt() {
    if (TenCtrlManager* ctrl = TenCtrlManager::instance) ctrl->BoardReady();
}

void TenInitManager::InitAssignNumber(engine::GameObject& object) {
    Chess* chess = ChessOf(&object);
    if (!chess) return;
    chess->RealNum = make_ten::InitAssignNumber(
        _initNumber, [this](int a, int b) { return engine().random().Range(a, b); });
    AssignSprite(object);
}
