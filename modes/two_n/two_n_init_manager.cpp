/*
 * Keeps each 2N tile's look in step with its RealNum and converts between the tiles and a plain
 * Numbers board. DealNumbers writes a fresh board into the tiles, Numbers reads it back for the
 * rules, and AssignSprite must run after each change of RealNum, since nothing here watches the
 * number.
 */
#include "modes/two_n/two_n_init_manager.hpp"

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/resources_manager.hpp"
#include "core/ui_utility.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "play_screen/play_scene_style.hpp"

TwoNInitManager* TwoNInitManager::Instance = nullptr;

namespace {

using GM = GlobalManager;

// The light cream face (2048) carries a dark number.
constexpr int kLightPicture = 11;

}  // namespace

void TwoNInitManager::Awake() {
    TwoModeBuilder::Awake();
    Instance = this;
}

void TwoNInitManager::OnDestroy() {
    // Cleared only if no newer builder has taken the place.
    if (Instance == this) Instance = nullptr;
    CommonInitManager::OnDestroy();
}

two_n::Numbers TwoNInitManager::Numbers() const {
    two_n::Numbers numbers{};
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            const Chess* chess = ChessOf(ChessArray[i][j]);
            // Where no Chess is found the cell reads as 0, the same as an empty one.
            numbers[i][j] = chess ? chess->RealNum : 0;
        }
    }
    return numbers;
}

void TwoNInitManager::AssignSprite(engine::GameObject& object) {
    Chess* chess = ChessOf(&object);
    if (!chess) return;
    engine::SpriteRenderer* sprite = PictureOf(&object);
    engine::TextMesh* text = NumberTextOf(&object);
    // An empty cell loses its picture and text but stays an object, ready for the next number.
    if (chess->RealNum <= 0) {
        chess->ShowNum = 0;
        chess->SpriteNumber = 0;
        if (sprite) sprite->sprite.clear();
        if (text) text->text.clear();
        return;
    }
    UIUtility::ChangeShowNumAndLimitFontSize(object);
    chess->SpriteNumber = two_n::SpriteNumberOf(chess->RealNum);
    std::string picture = ResourcesManager::GetImageByFileName(SpriteArray, chess->SpriteNumber);
    // A number beyond the sheet still shows its number, on the last face.
    if (picture.empty() && !SpriteArray.empty()) picture = SpriteArray.back();
    if (sprite) sprite->sprite = picture;
    if (text) {
        // Set on each call, because a tile that showed the light face may get another number later
        // and must return to white.
        text->color = chess->SpriteNumber == kLightPicture ? play_screen::style::kInk
                                                           : engine::Color::White();
    }
}

void TwoNInitManager::InitPanel() { BuildBoard({GM::ModeTwonInit, GM::ModeTwoNfile, true}); }

void TwoNInitManager::DealNumbers() {
    const two_n::Numbers dealt =
        two_n::FreshBoard([this](int a, int b) { return engine().random().Range(a, b); });
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            engine::GameObject* tile = ChessArray[i][j];
            if (!tile) continue;
            // The number goes in before AssignSprite, which derives the look from it.
            if (Chess* chess = ChessOf(tile)) chess->RealNum = dealt[i][j];
            AssignSprite(*tile);
        }
    }
    _initNumber = {};  // every entry dealt
}
