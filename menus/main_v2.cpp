/*
 * Runs the grid start menu. Awake puts the six mode buttons into one array, and that array's index
 * then selects the name, the mode table entry and the number key for each button. Start fills in
 * the labels and availability before it starts the entrance tweens, and Update turns number keys
 * into button presses. The mode buttons' operations all go through Play into the shared mode
 * entry, while the bottom row hands over to the leaderboard, the settings scene, rating and the
 * list of other games.
 */
#include "menus/main_v2.hpp"

#include <spdlog/spdlog.h>

#include <string>

#include "core/mode_table.hpp"
#include "menus/mode_entry.hpp"
#include "menus/play_counts.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/key_buttons.hpp"
#include "velkolib/cloud/leaderboard.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/crosspromo/more_game.hpp"
#include "velkolib/crosspromo/more_game_table_view_controller.hpp"
#include "velkolib/frame/rate.hpp"

namespace {

// Length of each slide, not counting its delay: the last elements wait 0.45 s, so the whole
// entrance ends after 0.75 s.
constexpr float kEntranceSeconds = 0.3f;

// Start position and tween of one element of the entrance.
struct Entrance {
    // A pointer to member rather than an object, so the table can be constexpr and is resolved
    // against the live menu in PlayEntrance.
    engine::GameObject* MainV2::*element;
    engine::Vec2 start;
    bool alongX;
    // Target on the one axis chosen by alongX. The other coordinate keeps its value from start, so
    // that value must already be the final one.
    float to;
    float delay;
};

constexpr float kX = MainV2::kColumnX;
constexpr auto kRows = MainV2::kRowY;
// Example: mode3Btn starts at (-500, 0), waits 0.30 s and slides along x to -155, staying in the
// middle row. Both logos share one place and timing, as do the two more-games buttons, so either
// language's version lands in the same spot.
constexpr Entrance kEntrance[] = {
    {&MainV2::mode1Btn, {-500, kRows[0]}, true, -kX, 0.15f},
    {&MainV2::mode3Btn, {-500, kRows[1]}, true, -kX, 0.30f},
    {&MainV2::mode10Btn, {-500, kRows[2]}, true, -kX, 0.45f},
    {&MainV2::mode2Btn, {500, kRows[0]}, true, kX, 0.15f},
    {&MainV2::mode7Btn, {500, kRows[1]}, true, kX, 0.30f},
    {&MainV2::mode2NBtn, {500, kRows[2]}, true, kX, 0.45f},
    {&MainV2::logoCN, {0, 800}, false, 456, 0.15f},
    {&MainV2::logoEN, {0, 800}, false, 456, 0.15f},
    {&MainV2::leaderboardBtn, {-198, -800}, false, -407, 0.11f},
    {&MainV2::settingBtn, {-66, -800}, false, -407, 0.22f},
    {&MainV2::rateBtn, {66, -800}, false, -407, 0.33f},
    {&MainV2::moreBtnCN, {198, -800}, false, -407, 0.45f},
    {&MainV2::moreBtnEN, {198, -800}, false, -407, 0.45f},
};

// Gives nullptr both when the child is missing and when it has no text, so one check at the caller
// covers both.
engine::Text* ChildText(engine::GameObject& button, std::string_view name) {
    engine::GameObject* child = button.Find(name);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void MainV2::Awake() {
    engine().time().targetFrameRate = 60;
    // The order must match the columns of modeNames, the rows of mode_table::kModes and the keys 1
    // to 6, because all of them are read with the same index. It differs from the order of the
    // rows on screen.
    modeBtns = {mode1Btn, mode2Btn, mode3Btn, mode7Btn, mode10Btn, mode2NBtn};
}

void MainV2::Start() {
    ShowModeButtons();
    PlayEntrance();
}

void MainV2::Update() {
    // Keys 1 to 6 press the mode buttons in mode order.
    static constexpr std::array<engine::Key, 6> kModeKeys{engine::Key::Num1, engine::Key::Num2,
                                                          engine::Key::Num3, engine::Key::Num4,
                                                          engine::Key::Num5, engine::Key::Num6};
    const auto& input = engine().input();
    for (std::size_t i = 0; i < kModeKeys.size(); ++i) {
        // A button missing from the scene is skipped, so its key does nothing.
        if (!input.GetKeyDown(kModeKeys[i]) || !modeBtns[i]) continue;
        presentation::PressButtonByKey(engine(), modeBtns[i]->GetComponent<engine::Button>());
        // At most one press per frame: with two keys down together the lower number wins, and a
        // second mode is not entered on top of the first.
        return;
    }
}

void MainV2::ShowModeButtons() {
    // Any language value other than 1 falls back to English, which keeps the index within the two
    // rows of modeNames.
    const int language = GlobalManager::Instance().Language == 1 ? 1 : 0;
    for (std::size_t i = 0; i < modeBtns.size(); ++i) {
        engine::GameObject* button = modeBtns[i];
        if (!button) continue;
        if (engine::Text* title = ChildText(*button, "title")) {
            title->text = std::string(modeNames[language][i]);
            title->fontSize = language == 1 ? 50 : 40;
        }
        if (engine::Text* best = ChildText(*button, "best")) {
            best->text = menus::BestLabel(language, GetBestScore(static_cast<int>(i)));
        }
        // A mode whose scene is not in this build yet shows as coming soon.
        const bool playable = menus::IsModePlayable(engine(), mode_table::kModes[i].mode);
        // The button's state, its best score and its "soon" note all follow the same flag, so
        // exactly one of the two texts is switched on where both exist.
        if (auto* b = button->GetComponent<engine::Button>()) b->interactable = playable;
        if (engine::GameObject* best = button->Find("best")) best->SetActive(playable);
        if (engine::GameObject* soon = button->Find("soon")) {
            soon->SetActive(!playable);
            if (auto* text = soon->GetComponent<engine::Text>()) {
                text->text = language == 1 ? "即将推出" : "Coming soon";
            }
        }
    }
}

void MainV2::PlayEntrance() {
    for (const Entrance& e : kEntrance) {
        // Applies the table's member pointer to this menu; elements the scene does not have are
        // skipped.
        engine::GameObject* element = this->*e.element;
        if (!element) continue;
        // Depth is carried over because the table holds only x and y.
        const float z = element->localPosition().z;
        // Placed at the start position right away, not when the delay ends, so the element does
        // not wait visibly at its final place.
        element->SetLocalPosition({e.start.x, e.start.y, z});
        (e.alongX ? engine::LocalMoveXTo(*element, e.to, kEntranceSeconds)
                  : engine::LocalMoveYTo(*element, e.to, kEntranceSeconds))
            .SetDelay(e.delay);
    }
}

int MainV2::GetBestScore(int modeIndex) {
    // An index outside the table gives 0 without touching the stored values.
    if (modeIndex < 0 || modeIndex >= static_cast<int>(mode_table::kModes.size())) return 0;
    return menus::ReadOrStoreZero(
        engine().prefs(), mode_table::kModes[static_cast<std::size_t>(modeIndex)].keys.Best);
}

bool MainV2::GetPlayCount(std::string_view modeKey, std::string_view countKey,
                          std::string_view modeCountKey) {
    // A static method has no engine() of its own, so it takes the current engine, which must exist
    // when this is called.
    return menus::GetPlayCount(engine::Engine::Current()->prefs(), modeKey, countKey, modeCountKey);
}

// Passing true also makes the pressed mode the stored choice.
void MainV2::Play(GlobalManager::Mode mode) { menus::EnterMode(engine(), mode, true); }

void MainV2::PlayMode1() { Play(GlobalManager::Mode::PlusOne); }
void MainV2::PlayMode2() { Play(GlobalManager::Mode::MatchTwo); }
void MainV2::PlayMode3() { Play(GlobalManager::Mode::AddThree); }
void MainV2::PlayMode7() { Play(GlobalManager::Mode::MergeSeven); }
void MainV2::PlayMode10() { Play(GlobalManager::Mode::MakeTen); }
void MainV2::PlayMode2N() { Play(GlobalManager::Mode::TwoN); }

void MainV2::ShowLeaderboard() {
    if (auto* board = VelkoLib::Leaderboard::instance()) {
        board->ShowLeaderboard();
    } else {
        spdlog::warn("no leaderboard in this scene");
    }
}

void MainV2::SkipSettingScene() {
    BtnMusicManager::PlayBtn();
    engine().scenes().LoadScene("Setting");
}

void MainV2::RateStar() {
    if (VelkoLib::Rate::instance) {
        VelkoLib::Rate::instance->RateStar();
    } else {
        spdlog::warn("no rating button in this scene");
    }
}

void MainV2::MoreGameLink() {
    // The in-app list when the settings give its address, else the maker's
    // page of games on the store.
    auto* list = VelkoLib::MoreGameTableViewController::instance();
    // The in-app list needs both an address and a live list object; if either is missing, the
    // store page is used.
    if (VelkoLib::Configuration::MORE_GAMES_URL.empty() || !list) {
        VelkoLib::MoreGame::MoreGameLink();
        return;
    }
    VelkoLib::Configuration::PlayButtonClicked();
    list->OpenMoreGameList();
}
