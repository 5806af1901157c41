/*
 * Builds the Add Three play scene by giving the shared builder a hook that supplies the mode's own
 * parts. The tile templates must exist before AddBoard hands them to the two managers. The add
 * player and the announcement's widgets are gathered in own_, which Finish passes to the screen
 * component, so AddBoard, AddScreen and AddStatus have to run before it.
 */
#include "modes/add_three/add_three_scene.hpp"

#include "core/chess.hpp"
#include "core/mode_table.hpp"
#include "modes/add_three/three_ctrl_manager.hpp"
#include "modes/add_three/three_init_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/play_scene_style.hpp"
#include "play_screen/tile_template.hpp"
#include "presentation/ui_kit.hpp"

namespace add_three {

namespace {

using namespace engine;
using play_screen::style::Label;
using ui_kit::AddGroup;

// The clip of the add player.
constexpr const char* kAddClip = "Audio/combo1";

}  // namespace

void AddThreeSceneHook::AddTemplates(play_screen::PlayScene& scene) {
    cellTemplate_ = &play_screen::MakeTileTemplate(scene.engine, scene.templates, "Chess");
    // Sliding copies pass over the board's cells, numbers included.
    moveTemplate_ = &play_screen::MakeTileTemplate(scene.engine, scene.templates, "MoveChess", 2);
}

void AddThreeSceneHook::AddBoard(play_screen::PlayScene& scene) {
    Engine& e = scene.engine;
    GameObject& initObject = e.CreateObject("ThreeInitManager");
    // Switched off before its component is added, so the prefab is set by the time the object is
    // activated.
    initObject.SetActive(false);
    initObject.AddComponent<ThreeInitManager>().Prefab = cellTemplate_;

    GameObject& ctrlObject = e.CreateObject("ThreeCtrlManager");
    ctrlObject.SetLocalPosition({0.0f, -2.0f, 0.0f});
    ctrlObject.SetActive(false);
    // The touch area has its own switch besides the object's, and it too starts off.
    ctrlObject.AddComponent<TouchArea>(Vec2{10.5f, 10.5f}).SetEnabled(false);
    ctrlObject.AddComponent<ThreeCtrlManager>().ChessPrefab = moveTemplate_;

    GameObject& add = e.CreateObject("AddMusicManager");
    own_.AddMusicManager = &add.AddComponent<AudioSource>();
    own_.AddMusicManager->clip = kAddClip;

    // The shared scene reaches both managers through these references; they are still inactive
    // when handed over.
    scene.refs.InitManager = &initObject;
    scene.refs.CtrlManager = &ctrlObject;
}

CommonUIManager& AddThreeSceneHook::AddScreen(GameObject& screenObject) {
    // Kept under its own type because Finish calls SetThreeScene, while the shared builder
    // receives it as a CommonUIManager.
    ui_ = &screenObject.AddComponent<ThreeUIManager>();
    return *ui_;
}

// The next-number announcement, just above the board.
void AddThreeSceneHook::AddStatus(play_screen::PlayScene& scene) {
    GameObject& next = AddGroup(*scene.canvas, "NextNumber", {0.0f, 386.0f});
    own_.NextLanguageTxt = &Label("NextLanguageTxt", next, {-56.0f, 0.0f}, "", 30, {140.0f, 56.0f});
    // The picture hangs under the announcement group and the number under the picture, so the
    // number's {0, 0} is relative to the picture.
    GameObject& picture = AddGroup(next, "NextNumberImg", {48.0f, 0.0f});
    own_.NextNumberImg = &picture.AddComponent<Image>("", Vec2{58.0f, 58.0f});
    own_.NextNumberTxt = &Label("NextNumberTxt", picture, {0.0f, 0.0f}, "", 36, {58.0f, 58.0f});
}

void AddThreeSceneHook::Finish(play_screen::PlayScene& scene) {
    // Appended at the end, which leaves the indices of clips already in the array unchanged.
    scene.refs.ClipArray.push_back("Audio/mode3Move");
    ui_->SetThreeScene(own_);
}

void BuildModel3Scene(Engine& engine) {
    // The hook lives only for this call, so nothing in the finished scene may keep a reference to
    // it.
    AddThreeSceneHook hook;
    // Relies on Add Three having an entry in the mode table, as the result is dereferenced
    // directly.
    play_screen::BuildPlayScene(engine, *mode_table::FindMode(GlobalManager::Mode::AddThree), hook);
}

}  // namespace add_three
