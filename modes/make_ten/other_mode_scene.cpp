/*
 * Supplies the mode-specific objects while the shared play scene is being built. The hook's
 * methods pass pointers to each other through its members, so AddTemplates has to run before
 * AddBoard, and AddScreen and AddStatus before Finish. The board itself is not made here: AddBoard
 * gives the start-up object the board makers, and AddTenBoard later puts Make Ten's builder and
 * controller in place.
 */
#include "modes/make_ten/other_mode_scene.hpp"

#include "core/chess.hpp"
#include "core/mode_table.hpp"
#include "modes/make_ten/ten_ctrl_manager.hpp"
#include "modes/make_ten/ten_init_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/play_scene_style.hpp"
#include "play_screen/tile_template.hpp"
#include "presentation/ui_kit.hpp"

namespace make_ten {

namespace {

using namespace engine;

// A selection sparkle: its first child is the effect, shown while it sparkles.
GameObject& MakeSparkleTemplate(Engine& e, GameObject& templates) {
    GameObject& holder = e.CreateObject("ChessTwo", &templates);
    GameObject& child = e.CreateObject("Sparkle", &holder);
    child.SetLocalPosition({0.0f, 0.0f, -1.0f});
    auto& ps = child.AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.loop = true;
    ps.burstCount = 8;
    ps.rateOverTime = 14.0f;
    ps.startSpeed = 1.6f;
    ps.startLifetime = 0.5f;
    ps.startSize = 0.18f;
    // Only the child is switched off; the holder stays active, so showing the effect means
    // activating its first child.
    child.SetActive(false);
    return holder;
}

}  // namespace

void OtherModeSceneHook::AddTemplates(play_screen::PlayScene& scene) {
    tileTemplate_ = &play_screen::MakeTileTemplate(scene.engine, scene.templates, "chessPrefab");
    particleTemplate_ = &MakeSparkleTemplate(scene.engine, scene.templates);
}

void OtherModeSceneHook::AddBoard(play_screen::PlayScene& scene) {
    Engine& e = scene.engine;
    GameObject& playGround = e.CreateObject("PlayGround");
    playGround.SetLocalPosition({0.0f, -2.0f, 0.0f});
    // The play ground is left inactive with its touch area off. The touch area must sit on this
    // same object, because the controller added here later looks it up on its own game object.
    playGround.SetActive(false);
    playGround.AddComponent<TouchArea>(Vec2{10.5f, 10.5f}).SetEnabled(false);

    // The start-up object; the mode's builder object is made below it.
    GameObject& initObject = e.CreateObject("InitManager");
    // Switched off before the component is added, so the object is inactive while the fields below
    // are still being filled.
    initObject.SetActive(false);
    auto& start = initObject.AddComponent<InitManager>();
    start.PlayGround = &playGround;
    start.chessPrefab = tileTemplate_;
    start.particlePrefab = particleTemplate_;
    start.BoardMakers = boards_;

    scene.refs.InitManager = &initObject;
    // The play ground itself is registered as the controller object, since AddTenBoard attaches
    // the controller to it.
    scene.refs.CtrlManager = &playGround;
}

CommonUIManager& OtherModeSceneHook::AddScreen(GameObject& screenObject) {
    // Kept because Finish hands the sum display's references to this manager.
    ui_ = &screenObject.AddComponent<TwoModeUIManager>();
    return *ui_;
}

// The running-sum display, just above the board.
void OtherModeSceneHook::AddStatus(play_screen::PlayScene& scene) {
    GameObject& area = ui_kit::AddGroup(*scene.canvas, "SumArea", {0.0f, 372.0f});
    GameObject& img = ui_kit::AddGroup(area, "SumNumberImg", {-46.0f, 0.0f});
    own_.SumNumberImg = &img.AddComponent<Image>("", Vec2{56.0f, 56.0f});
    // The picture is display only and must not catch touches.
    own_.SumNumberImg->raycastTarget = false;
    own_.SumNumberTxt =
        &play_screen::style::Label("SumNumberTxt", area, {34.0f, 0.0f}, "", 46, {100.0f, 60.0f});
    // Picture and text both start hidden, as no sum exists before a selection.
    img.SetActive(false);
    own_.SumNumberTxt->gameObject().SetActive(false);
}

void OtherModeSceneHook::Finish(play_screen::PlayScene& scene) {
    // Entry 0 a selected tile, entry 1 a merge.
    scene.refs.ClipArray = {"Audio/select", "Audio/combo1"};
    ui_->SetTwoModeScene(own_);
}

void BuildOtherModeScene(Engine& engine, const BoardMakers& boards) {
    const mode_table::ModeEntry* entry = mode_table::Selected();
    // With no mode selected, or one that belongs to another scene, Make Ten's entry is used.
    if (!entry || entry->scene != "OtherMode")
        entry = mode_table::FindMode(GlobalManager::Mode::MakeTen);
    OtherModeSceneHook hook(boards);
    play_screen::BuildPlayScene(engine, *entry, hook);
}

void AddTenBoard(InitManager& start) {
    // Without a play ground there is nothing to carry the controller, so no builder is made
    // either.
    if (!start.PlayGround) return;
    GameObject& object = start.CreateInitObject(InitManager::TenInitName);
    object.AddComponent<TenInitManager>().TakeFrom(start);
    auto& ctrl = start.PlayGround->AddComponent<TenCtrlManager>();
    // Both templates must be set before the controller's Start, which builds its tile copies from
    // them; its Awake does not use them.
    ctrl._chessPrefab = start.chessPrefab;
    ctrl._particlePrefab = start.particlePrefab;
}

}  // namespace make_ten
