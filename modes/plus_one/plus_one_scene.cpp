/*
 * Builds Plus One's own parts of the shared play scene: tile and sparkle templates, the two board
 * managers, the screen component, the health bar and the revive panel. The hook's methods depend
 * on each other's results. AddTemplates must run before AddBoard, which hands the templates to the
 * managers, and AddScreen before AddPanels and Finish, which use ui_. AddStatus and AddPanels
 * collect object pointers in own_, and Finish gives them to the screen, so it has to come after
 * both.
 */
#include "modes/plus_one/plus_one_scene.hpp"

#include <string>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "modes/plus_one/one_ctrl_manager.hpp"
#include "modes/plus_one/one_init_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/world_clip.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/crazy_time/crazy_time_palette.hpp"
#include "play_screen/play_scene_style.hpp"
#include "play_screen/tile_template.hpp"
#include "presentation/particle.hpp"
#include "presentation/ui_kit.hpp"

namespace plus_one {

namespace {

using namespace engine;
using play_screen::style::Label;
using ui_kit::AddGroup;

// The heart in front of the health bar, light enough to read on its track.
constexpr Color kHeart = Color::Bytes(255, 128, 128);

// A sparkle holder: child 0 the merge burst, child 1 the burst of a miss.
GameObject& MakeParticleTemplate(Engine& e, GameObject& templates) {
    GameObject& holder = e.CreateObject("ChessParticle", &templates);
    holder.AddComponent<::Particle>();
    // The order of the names fixes the child indices, so swapping them would swap the merge burst
    // and the miss burst.
    for (const char* name : {"SumEffect", "ClickEffect"}) {
        GameObject& child = e.CreateObject(name, &holder);
        child.SetLocalPosition({0.0f, 0.0f, -1.0f});
        auto& ps = child.AddComponent<ParticleSystem>();
        ps.playOnAwake = false;
        // The merge burst throws 28 particles at speed 5, the miss burst 10 at half that speed, so
        // a miss looks weaker.
        ps.burstCount = std::string(name) == "SumEffect" ? 28 : 10;
        ps.startSpeed = std::string(name) == "SumEffect" ? 5.0f : 2.5f;
        ps.startLifetime = 0.6f;
        ps.duration = 0.6f;
        child.SetActive(false);
    }
    return holder;
}

}  // namespace

void PlusOneSceneHook::AddTemplates(play_screen::PlayScene& scene) {
    // Two separate tile templates: the init manager gets the first and the controller the second.
    // Both are made under the same name, so the second is renamed to tell them apart.
    tileTemplate_ = &play_screen::MakeTileTemplate(scene.engine, scene.templates, "Chess");
    moveTemplate_ = &play_screen::MakeTileTemplate(scene.engine, scene.templates, "Chess");
    moveTemplate_->SetName("MoveChess");
    particleTemplate_ = &MakeParticleTemplate(scene.engine, scene.templates);
}

void PlusOneSceneHook::AddBoard(play_screen::PlayScene& scene) {
    Engine& e = scene.engine;
    GameObject& initObject = e.CreateObject("OneInitManager");
    // The object is made inactive before the component is added, so the prefab is in place by the
    // time the object is activated.
    initObject.SetActive(false);
    initObject.AddComponent<OneInitManager>().Prefab = tileTemplate_;

    GameObject& ctrlObject = e.CreateObject("OneCtrlManager");
    ctrlObject.SetLocalPosition({0.0f, -2.0f, 0.0f});
    ctrlObject.SetActive(false);
    // The touch area starts disabled, so the board takes no touches through it until it is
    // enabled.
    ctrlObject.AddComponent<TouchArea>(Vec2{10.5f, 10.5f}).SetEnabled(false);
    auto& ctrl = ctrlObject.AddComponent<OneCtrlManager>();
    ctrl.ParticlePrefab = particleTemplate_;
    ctrl.ChessPrefab = moveTemplate_;

    // The shared scene gets the two objects, not their components, and both are still inactive
    // here.
    scene.refs.InitManager = &initObject;
    scene.refs.CtrlManager = &ctrlObject;
}

CommonUIManager& PlusOneSceneHook::AddScreen(GameObject& screenObject) {
    ui_ = &screenObject.AddComponent<OneUI::OneUIManager>();
    return *ui_;
}

// Health bar, just above the board, on a dark track with a heart in front.
void PlusOneSceneHook::AddStatus(play_screen::PlayScene& scene) {
    ui_kit::AddImage(*scene.canvas, "HealthBarBack", {0.0f, 376.0f}, {520.0f, 34.0f},
                     crazy_time::kBarTrack);
    Label("HealthIcon", *scene.canvas, {-232.0f, 376.0f}, "♥", 28, {40.0f, 34.0f}, kHeart);
    GameObject& health = AddGroup(*scene.canvas, "HealthBar", {24.0f, 376.0f});
    for (int k = 0; k < 5; ++k) {
        // Segment centres run from -168 to 168 in steps of 84; at a width of 76 this leaves gaps
        // of 8. With the group shifted by 24, the first segment begins at -182, clear of the
        // heart, which ends at -212.
        GameObject& seg = AddGroup(health, "Health" + std::to_string(k + 1),
                                   {-168.0f + 84.0f * static_cast<float>(k), 0.0f});
        own_.HealthArr[static_cast<std::size_t>(k)] =
            &seg.AddComponent<Image>("", Vec2{76.0f, 20.0f});
    }
}

// The revive offer.
void PlusOneSceneHook::AddPanels(play_screen::PlayScene& scene) {
    OneUI::OneUIManager& ui = *ui_;
    GameObject& watch = ui_kit::AddPanel(*scene.canvas, "Watch_panel");
    GameObject& watchCard = ui_kit::AddKitCard(watch, {580.0f, 520.0f});
    // The Chinese and English messages share one position on the card, so only one of them should
    // be active at a time.
    GameObject& reviveCh = AddGroup(watchCard, "Revival_CH", {0.0f, 150.0f});
    Label("Text", reviveCh, {0.0f, 0.0f}, "生命耗尽！\n观看视频复活？", 38, {516.0f, 120.0f},
          ui_kit::colors::kInk);
    GameObject& reviveEn = AddGroup(watchCard, "Revival_EN", {0.0f, 150.0f});
    Label("Text", reviveEn, {0.0f, 0.0f}, "Out of health!\nWatch a video to revive?", 34,
          {516.0f, 120.0f}, ui_kit::colors::kInk);
    // This text is also the countdown's starting value, so it must stay a plain number.
    own_.RevivalTimeTxt =
        &Label("RevivalTimeTxt", watchCard, {0.0f, 20.0f}, std::to_string(kReviveCountdownSeconds),
               ui_kit::kDisplaySize, {200.0f, 110.0f}, ui_kit::colors::kPrimary);
    own_.RevivalTimeTxt->bold = true;
    // The language is read once, while the panel is built, and settles both button labels. The two
    // messages above are built in either case and passed on to the screen.
    const bool chinese = GlobalManager::Instance().Language == 1;
    // The handler captures the screen component that ui refers to, not the hook, because the hook
    // is gone once the scene is built.
    engine::Button& revive =
        ui_kit::AddKitButton(watchCard, "WatchVideoForRevival", {0.0f, -104.0f}, {320.0f, 96.0f},
                             ui_kit::colors::kPositive, [&ui] { ui.WatchVideoForRevival(); });
    ui_kit::AddButtonLabel(revive, "Text", chinese ? "▶ 看视频复活" : "▶ Watch & revive",
                           ui_kit::TextRole::Body);
    engine::Button& decline = ui_kit::AddKitButton(
        watchCard, "NotWatchVideoBtn", {0.0f, -200.0f}, {240.0f, ui_kit::kSmallButtonHeight},
        ui_kit::colors::kNeutral, [&ui] { ui.NotWatchVideoBtn(); });
    ui_kit::AddButtonLabel(decline, "Text", chinese ? "放弃" : "No thanks", ui_kit::TextRole::Body);
    own_.RevivalPanel = &watch;
    own_.Revival_CH = &reviveCh;
    own_.Revival_EN = &reviveEn;
}

// The clips are appended, so the list must be empty before this for the indices to fit. Nine clips
// give entries 0 to 8, and 8 is the highest ComboClipIndex returns: a tenth cascade still plays
// combo9.
void PlusOneSceneHook::Finish(play_screen::PlayScene& scene) {
    // Entry 0 the tap's merge, then one climbing step per cascade merge.
    for (int k = 1; k <= 9; ++k) scene.refs.ClipArray.push_back("Audio/combo" + std::to_string(k));
    // The screen stores a copy of own_, so pointers set in it after this call would not reach the
    // screen.
    ui_->SetOneScene(own_);
}

void BuildModel1Scene(Engine& engine) {
    // The hook lives only for this call, so nothing in the scene may keep a pointer to it. The
    // mode table must have an entry for Plus One, because the result of FindMode is dereferenced
    // directly.
    PlusOneSceneHook hook;
    play_screen::BuildPlayScene(engine, *mode_table::FindMode(GlobalManager::Mode::PlusOne), hook);
}

}  // namespace plus_one
