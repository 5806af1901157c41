#include "modes/merge_seven/merge_seven_scene.hpp"

#include <string>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "modes/merge_seven/merge_seven_piece.hpp"
#include "modes/merge_seven/seven_ctrl_manager.hpp"
#include "modes/merge_seven/seven_init_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/crazy_time/crazy_time_palette.hpp"
#include "play_screen/crazy_time/plain_sprite.hpp"
#include "play_screen/play_scene_style.hpp"
#include "play_screen/state_texts.hpp"
#include "presentation/ui_kit.hpp"

namespace merge_seven {

namespace {

using namespace engine;
using play_screen::style::Button;
using play_screen::style::Label;

// A tile: the record, its picture and its number text.
GameObject& MakeTileTemplate(Engine& e, GameObject& templates, const std::string& name) {
    GameObject& tile = e.CreateObject(name, &templates);
    tile.AddComponent<Chess>();
    // Picture and number sort as one unit: a carried piece passes over the
    // board whole. No clip: the offer waits below the board.
    tile.AddComponent<SortingGroup>();
    e.CreateObject("Sprite", &tile).AddComponent<SpriteRenderer>("", Vec2{2.0f, 2.0f});
    GameObject& number = e.CreateObject("Text", &tile);
    number.SetLocalPosition({0.0f, 0.0f, -0.05f});
    TextMesh& text = number.AddComponent<TextMesh>("", kFontSize);
    text.characterSize = 0.08f;
    text.color = Color::White();
    return tile;
}

GameObject& AddTile(Engine& e, const GameObject& tileTemplate, GameObject& holder, Point at) {
    GameObject& tile = e.Instantiate(tileTemplate, &holder);
    tile.SetActive(true);
    tile.SetLocalPosition({at.x, at.y, 0.0f});
    tile.SetLocalScale(Vec3::One() * kCellScale);
    return tile;
}

// The empty grid behind the cells: an empty cell shows no picture of its own.
void AddCellBacks(Engine& e, GameObject& board, Color empty) {
    GameObject& backs = e.CreateObject("CellBack", &board);
    const std::string plain = crazy_time::PlainSprite(e);
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            const Point at = CellCentre({i, j});
            GameObject& back =
                e.CreateObject("Back" + std::to_string(i) + std::to_string(j), &backs);
            back.SetLocalPosition({at.x, at.y, 1.0f});
            auto& sprite = back.AddComponent<SpriteRenderer>(plain, Vec2{1.5f, 1.5f});
            sprite.color = empty;
            sprite.sortingOrder = -1;
        }
    }
}

}  // namespace

void MergeSevenSceneHook::AddTemplates(play_screen::PlayScene& scene) {
    cellTemplate_ = &MakeTileTemplate(scene.engine, scene.templates, "Chess");
    moveTemplate_ = &MakeTileTemplate(scene.engine, scene.templates, "MoveChess");
}

void MergeSevenSceneHook::AddBoard(play_screen::PlayScene& scene) {
    Engine& e = scene.engine;
    GameObject& initObject = e.CreateObject("SevenInitManager");
    initObject.SetActive(false);
    auto& init = initObject.AddComponent<SevenInitManager>();
    init.Prefab = cellTemplate_;
    AddCellBacks(e, initObject, init.EmpColor);

    // The offer below the board: the single holder, the pair holder and
    // the pair's turn indicator; hidden until the first offer is drawn.
    GameObject& place = e.CreateObject("NewChessPlace");
    place.SetLocalPosition({kDragLayer.x, kDragLayer.y, 0.0f});
    place.SetLocalScale(Vec3::One() * kOfferScale);
    GameObject& single = e.CreateObject("NewChess0", &place);
    AddTile(e, *cellTemplate_, single, {0.0f, 0.0f});
    single.SetActive(false);
    GameObject& pair = e.CreateObject("NewChess1", &place);
    AddTile(e, *cellTemplate_, pair, kRotPos[0]);
    AddTile(e, *cellTemplate_, pair, kRotPos[2]);
    pair.SetActive(false);
    GameObject& rotate = e.CreateObject("Rotate", &place);
    rotate.SetLocalPosition({3.4f, 0.0f, 0.0f});
    rotate.AddComponent<SpriteRenderer>(CommonUIManager::FreashOnPath, Vec2{1.4f, 1.4f});
    rotate.SetActive(false);
    init.NewChessArray = {&single, &pair};
    init.Rotate = &rotate;

    GameObject& clear = e.CreateObject("ClearEffect");
    auto& burst = clear.AddComponent<ParticleSystem>();
    burst.playOnAwake = true;
    burst.burstCount = 40;
    burst.startSpeed = 6.0f;
    burst.startLifetime = 0.6f;
    burst.duration = 0.6f;
    burst.startColor = Color::Bytes(255, 214, 102);
    clear.SetActive(false);

    // The touch area covers the offer; drags and releases follow the finger anywhere.
    GameObject& ctrlObject = e.CreateObject("SevenCtrlManager");
    ctrlObject.SetLocalPosition({kDragLayer.x, kDragLayer.y, 0.0f});
    ctrlObject.SetActive(false);
    ctrlObject.AddComponent<TouchArea>(Vec2{6.6f, 2.6f}).SetEnabled(false);
    auto& ctrl = ctrlObject.AddComponent<SevenCtrlManager>();
    ctrl.ChessPrefab = moveTemplate_;
    ctrl.NewChessArr = {&single, &pair};
    ctrl.ClearPrefab = &clear;

    scene.refs.InitManager = &initObject;
    scene.refs.CtrlManager = &ctrlObject;
    own_.init = &init;
    own_.ctrl = &ctrl;
    own_.NewChessPlace = &place;
}

CommonUIManager& MergeSevenSceneHook::AddScreen(GameObject& screenObject) {
    ui_ = &screenObject.AddComponent<SevenUIManager>();
    return *ui_;
}

// The next-one tool left of the offer, the next-piece video right of it.
void MergeSevenSceneHook::AddStatus(play_screen::PlayScene& scene) {
    SevenUIManager& ui = *ui_;
    GameObject& next = Button(
        "PressNextOneBtn", *scene.canvas, {-285.0f, -300.0f}, {110.0f, 110.0f}, Color::White(),
        [&ui] { ui.PressNextOneBtn(); }, "Sprites/icon/OnNextOne");
    // The stock, captioned on a small track beside the button's foot (below
    // it the Crazy Time row leaves no room; over it the disc looks cut off).
    GameObject& stock = ui_kit::AddImage(next, "NextOneStock", {120.0f, -36.0f}, {110.0f, 28.0f},
                                         crazy_time::kBarTrack)
                            .gameObject();
    Text& caption = Label("NextOneStockTxt", stock, {-30.0f, 0.0f},
                          play_screen::ToolStockCaption(GlobalManager::Instance().Language == 1),
                          20, {56.0f, 28.0f});
    caption.alignment = TextAnchor::MiddleRight;
    scene.refs.TotalNextOneTxt =
        &Label("TotalNextOneTxt", stock, {26.0f, 0.0f}, "0", 22, {36.0f, 28.0f}, Color::White());
    scene.refs.TotalNextOneTxt->alignment = TextAnchor::MiddleLeft;
    own_.NextOneBtn = next.GetComponent<engine::Button>();
    // A new piece for a video: the kit's round "play" button.
    own_.VideoNewChessBtn = &ui_kit::AddDiscButton(
        *scene.canvas, "VideoRewardNewChess", {285.0f, -300.0f}, 110.0f, ui_kit::colors::kPositive,
        [&ui] { ui.VideoRewardNewChess(); }, "play");
}

void MergeSevenSceneHook::Finish(play_screen::PlayScene& scene) {
    // 0 a landing, 1 a turn, then one climbing step per merge of a move.
    scene.refs.ClipArray = {"Audio/land", "Audio/turn"};
    for (int k = 1; k <= 12; ++k) scene.refs.ClipArray.push_back("Audio/combo" + std::to_string(k));
    ui_->SetSevenScene(own_);
}

void BuildModel7Scene(Engine& engine) {
    MergeSevenSceneHook hook;
    play_screen::BuildPlayScene(engine, *mode_table::FindMode(GlobalManager::Mode::MergeSeven),
                                hook);
}

}  // namespace merge_seven
