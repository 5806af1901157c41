/*
 * Supplies Match Two's own objects to the shared play-scene builder, which calls the hook's
 * methods. The steps pass results through the hook's members: AddTemplates makes the templates
 * that AddBoard wires into the two managers, while AddScreen and AddStatus provide the screen and
 * the labels that Finish joins. Each producer must therefore run before its consumer.
 */
#include "modes/match_two/match_two_scene.hpp"

#include <string>

#include "core/chess.hpp"
#include "core/mode_table.hpp"
#include "modes/match_two/two_ctrl_manager.hpp"
#include "modes/match_two/two_init_manager.hpp"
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
#include "presentation/particle.hpp"
#include "presentation/ui_kit.hpp"

namespace match_two {

namespace {

using namespace engine;
using play_screen::style::Label;
using ui_kit::AddGroup;

// The touch sparkle: child 0 the effect that a press shows.
GameObject& MakeParticleTemplate(Engine& e, GameObject& templates) {
    // The effect has to be the holder's first child, because the controller fetches it with
    // GetChild(0). It starts inactive and does not play on its own; a press activates it and calls
    // Play.
    GameObject& holder = e.CreateObject("TouchParticle", &templates);
    holder.AddComponent<::Particle>();
    GameObject& child = e.CreateObject("ClickEffect", &holder);
    child.SetLocalPosition({0.0f, 0.0f, -1.0f});
    auto& ps = child.AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.burstCount = 14;
    ps.startSpeed = 2.5f;
    ps.startLifetime = 0.5f;
    ps.duration = 0.5f;
    child.SetActive(false);
    return holder;
}

}  // namespace

void MatchTwoSceneHook::AddTemplates(play_screen::PlayScene& scene) {
    // Resting tiles and moving copies use separate templates: the builder gets this one, the
    // controller's pool the other.
    tileTemplate_ = &play_screen::MakeTileTemplate(scene.engine, scene.templates, "Chess");
    // Moving copies pass over the board's tiles, numbers included.
    moveTemplate_ = &play_screen::MakeTileTemplate(scene.engine, scene.templates, "MoveChess", 2);
    particleTemplate_ = &MakeParticleTemplate(scene.engine, scene.templates);
}

void MatchTwoSceneHook::AddBoard(play_screen::PlayScene& scene) {
    Engine& e = scene.engine;
    // The builder comes first: it starts (and builds the board) before the
    // screen draws the first next number from it.
    GameObject& initObject = e.CreateObject("TwoInitManager");
    // Switched off before the component is added, so the template can be set while the object is
    // inactive.
    initObject.SetActive(false);
    initObject.AddComponent<TwoInitManager>().Prefab = tileTemplate_;

    GameObject& ctrlObject = e.CreateObject("TwoCtrlManager");
    ctrlObject.SetLocalPosition({0.0f, -2.0f, 0.0f});
    ctrlObject.SetActive(false);
    // Touches start disabled here; the controller looks this area up in Awake and switches it
    // through SetTouchEnabled.
    ctrlObject.AddComponent<TouchArea>(Vec2{10.5f, 10.5f}).SetEnabled(false);
    auto& ctrl = ctrlObject.AddComponent<TwoCtrlManager>();
    // Both templates must be set before the controller's Awake, which creates a pool only for a
    // template it finds.
    ctrl.ChessPrefab = moveTemplate_;
    ctrl.ParticlePrefab = particleTemplate_;

    scene.refs.InitManager = &initObject;
    scene.refs.CtrlManager = &ctrlObject;
}

CommonUIManager& MatchTwoSceneHook::AddScreen(GameObject& screenObject) {
    ui_ = &screenObject.AddComponent<TwoUIManager>();
    return *ui_;
}

// The announcement of the next tile, just above the board.
void MatchTwoSceneHook::AddStatus(play_screen::PlayScene& scene) {
    GameObject& next = AddGroup(*scene.canvas, "NextNumber", {0.0f, 372.0f});
    // The number's text is a child of the picture, so it follows the picture when that moves or
    // scales.
    own_.NextLanguageTxt =
        &Label("NextLanguageTxt", next, {-70.0f, 0.0f}, "Next", 34, {180.0f, 60.0f});
    GameObject& picture = AddGroup(next, "NextNumberImage", {60.0f, 0.0f});
    own_.NextNumberImage = &picture.AddComponent<Image>("", Vec2{72.0f, 72.0f});
    own_.NextNumberImage->raycastTarget = false;
    own_.NextNumberTxt = &Label("NextNumberTxt", picture, {0.0f, 0.0f}, "", 36, {72.0f, 72.0f});
}

void MatchTwoSceneHook::Finish(play_screen::PlayScene& scene) {
    // Clip 0 a touch or highlight, clip 1 a merge setting off.
    scene.refs.ClipArray = {"Audio/select", "Audio/combo1"};
    // Needs ui_ from AddScreen and the references AddStatus collected in own_.
    ui_->SetTwoScene(own_);
}

void BuildModel2Scene(Engine& engine) {
    // The hook lives only for this call; what must outlast the build is held by the scene's
    // objects.
    MatchTwoSceneHook hook;
    play_screen::BuildPlayScene(engine, *mode_table::FindMode(GlobalManager::Mode::MatchTwo), hook);
}

}  // namespace match_two
