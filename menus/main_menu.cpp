/*
 * Drives the start menu, a carousel over the mode table with the chosen mode's records and a play
 * button. GlobalManager's SelectMode is the shared state: it is set first, stored under the mode
 * key, and then read by the functions that refresh name, colours, values and availability. Awake
 * restores the stored mode or takes the default, and Start fills in the records or seeds the first
 * run. Instance lets a later change of the server's default reach the open menu.
 */
#include "menus/main_menu.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "core/mode_table.hpp"
#include "core/stored_settings.hpp"
#include "core/ui_utility.hpp"
#include "menus/menu_rules.hpp"
#include "menus/mode_entry.hpp"
#include "menus/play_counts.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/key_buttons.hpp"
#include "presentation/optional_ui.hpp"
#include "presentation/ui_kit.hpp"
#include "velkolib/ads/network_bridges.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/cloud/leaderboard.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/common.hpp"

Main* Main::Instance = nullptr;

namespace {

using presentation::SetText;

void ReportToLeaderboards(const engine::SettingsStore& prefs, bool zeros) {
    for (std::size_t slot = 0; slot < mode_table::kModes.size(); ++slot) {
        // One index serves both tables, so the order of kModes and of LEADERBOARD_ID must match.
        // On a first run zeros are reported without reading the store.
        const int score = zeros ? 0 : prefs.GetInt(mode_table::kModes[slot].keys.Best);
        VelkoLib::Leaderboard::ReportScore(score, VelkoLib::Configuration::LEADERBOARD_ID[slot]);
    }
}

}  // namespace

void Main::Awake() {
    Instance = this;
    engine().time().targetFrameRate = 60;
    for (engine::Image* image : Image) {
        // Distinct colours are gathered in scene order: the first image's colour becomes
        // m_color[0], the mark of the chosen mode, and the next different one m_color[1]. This
        // must come before InitMode, whose AssignColor call does nothing with fewer than two
        // colours.
        if (image && std::find(m_color.begin(), m_color.end(), image->color) == m_color.end()) {
            m_color.push_back(image->color);
        }
    }
    InitMode();
    GlobalManager::Instance().MainUIFontSize = 80;
    if (AdTestButtons) AdTestButtons->SetActive(VelkoLib::Common::instance().adTestOpen);
}

void Main::OnDestroy() {
    // Another menu may already have registered itself, and its pointer must survive this one's
    // end.
    if (Instance == this) Instance = nullptr;
}

void Main::Start() {
    auto& prefs = engine().prefs();
    // Seeded apart from the First check below, so a store that has First but lacks this key still
    // gets it.
    if (!prefs.HasKey(GlobalManager::NextOne)) prefs.SetInt(GlobalManager::NextOne, 3);
    if (prefs.HasKey(GlobalManager::First)) {
        AssignValue();
        ReportToLeaderboards(prefs, false);
    } else {
        SetText(MaxScoreTxt, "0");
        SetText(MaxNumberTxt, "0");
        SetText(CompleteTxt, "0");
        // From here on the store counts as used: the next Start takes the other branch and shows
        // the stored records.
        prefs.SetInt(GlobalManager::First, 1);
        prefs.SetInt(GlobalManager::Freash, 3);
        prefs.SetInt(GlobalManager::Sccior, 3);
        ReportToLeaderboards(prefs, true);
        // Shown, stored and chosen together, so the carousel and play agree.
        InitFirstShowModeTxtByKey();
        ImageColorShow();
    }
    ShowPlayAvailability();
}

void Main::Update() {
    // The arrow keys step the carousel and Enter plays, as their buttons do.
    const auto& input = engine().input();
    if (input.GetKeyDown(engine::Key::Left)) presentation::PressButtonByKey(engine(), LeftBtn);
    if (input.GetKeyDown(engine::Key::Right)) presentation::PressButtonByKey(engine(), RightBtn);
    if (input.GetKeyDown(engine::Key::Enter)) presentation::PressButtonByKey(engine(), PlayBtn);
}

void Main::ApplyLanguage() {
    auto& gm = GlobalManager::Instance();
    // Any answer other than 1 becomes 0, so Language holds just the two values that the wording
    // checks expect.
    gm.Language = VelkoLib::Common::instance().isChineseLanguge() == 1 ? 1 : 0;
    for (engine::GameObject* o : gm.Language == 1 ? CH_Array : EN_Array) {
        if (o) o->SetActive(true);
    }
    SetText(PlayTxt, gm.Language == 1 ? "开始" : "Play");
}

void Main::InitMode() {
    ApplyLanguage();
    ShowModeTxtByKey(GlobalManager::mode);
    ImageColorShow();
}

void Main::ShowModeTxtByKey(std::string_view key) {
    auto& prefs = engine().prefs();
    auto& gm = GlobalManager::Instance();
    if (prefs.HasKey(key)) {
        const int value = prefs.GetInt(key);
        // The stored number is looked up in the mode table before it is used, so SelectMode takes
        // only a mode that has an entry.
        if (const auto* entry = mode_table::FindMode(static_cast<GlobalManager::Mode>(value))) {
            gm.SelectMode = entry->mode;
            ShowModeTxtByEnum();
            // The arrows' present state goes into the rule, and a missing button counts as not
            // interactable.
            const menus::Arrows arrows = menus::ArrowsForStoredMode(
                value, {LeftBtn && LeftBtn->interactable, RightBtn && RightBtn->interactable});
            SetArrows(arrows.left, arrows.right);
            return;
        }
        // A damaged value would leave the menu without a mode to play.
        spdlog::warn("stored mode {} is not a mode; choosing the default mode", value);
    }
    // Reached for an absent key as well as a damaged value. The default is also written to the
    // store, which replaces the bad number.
    InitFirstShowModeTxtByKey();
}

void Main::InitFirstShowModeTxtByKey() {
    auto& gm = GlobalManager::Instance();
    // SelectMode is set before the store, the name and the arrows, because each of them is derived
    // from it.
    gm.SelectMode = menus::ServerDefaultMode();
    engine().prefs().SetInt(GlobalManager::mode, static_cast<int>(gm.SelectMode));
    ShowModeTxtByEnum();
    const menus::Arrows arrows = menus::ArrowsForMode(static_cast<int>(gm.SelectMode));
    SetArrows(arrows.left, arrows.right);
}

void Main::InitModeByServerConfig() {
    ApplyLanguage();
    InitFirstShowModeTxtByKey();
    ImageColorShow();
    ShowPlayAvailability();
}

bool Main::IsFirstPlay() { return menus::IsFirstPlay(StoredSettings()); }

void Main::ServerDefaultModeChanged() {
    // Needs an open menu and a player who has not played yet; after that, a new server default
    // must not replace the player's own choice.
    if (Instance && IsFirstPlay()) Instance->InitModeByServerConfig();
}

void Main::ShowModeTxtByEnum() {
    const auto& gm = GlobalManager::Instance();
    if (const auto* entry = mode_table::FindMode(gm.SelectMode)) {
        SetText(ModeTxt, mode_table::ModeName(*entry, gm.Language));
    }
}

void Main::SetArrows(bool left, bool right) {
    if (LeftBtn) LeftBtn->interactable = left;
    if (RightBtn) RightBtn->interactable = right;
}

void Main::LeftToChooseMode() {
    const auto mode = GlobalManager::Instance().SelectMode;
    // At the first mode there is nothing to the left, so the press ends before the click sound.
    if (mode == mode_table::kModes.front().mode) return;
    BtnMusicManager::PlayBtn();
    ChooseMode(true, mode);
}

void Main::RightToChooseMode() {
    const auto mode = GlobalManager::Instance().SelectMode;
    // The same stop at the other end of the mode table.
    if (mode == mode_table::kModes.back().mode) return;
    BtnMusicManager::PlayBtn();
    ChooseMode(false, mode);
}

void Main::ChooseMode(bool reserve, GlobalManager::Mode enumIndex) {
    const auto step =
        menus::ChooseMode(reserve, static_cast<int>(enumIndex),
                          {LeftBtn && LeftBtn->interactable, RightBtn && RightBtn->interactable});
    // No step means the rule refused the move, and selection, store and arrows all stay as they
    // were.
    if (!step) return;
    auto& gm = GlobalManager::Instance();
    // The selection has to change before the calls below: colours, records, name and play button
    // all read SelectMode rather than the step.
    gm.SelectMode = static_cast<GlobalManager::Mode>(step->mode);
    engine().prefs().SetInt(GlobalManager::mode, step->mode);
    SetArrows(step->arrows.left, step->arrows.right);
    ImageColorShow();
    AssignValue();
    ShowModeTxtByEnum();
    ShowPlayAvailability();
}

void Main::ImageColorShow() {
    // Mode numbers start at 1 and image slots at 0, so mode 3 marks Image[2].
    AssignColor(static_cast<int>(GlobalManager::Instance().SelectMode) - 1);
}

void Main::AssignColor(int index) {
    if (m_color.size() < 2) return;  // the scene gave one colour: nothing to tell apart
    for (std::size_t i = 0; i < Image.size(); ++i) {
        // Exactly one slot can match, and an index outside the list paints all images in the
        // second colour.
        if (Image[i]) Image[i]->color = static_cast<int>(i) == index ? m_color[0] : m_color[1];
    }
}

void Main::AssignValue() {
    const auto* entry = mode_table::FindMode(GlobalManager::Instance().SelectMode);
    if (!entry) return;
    AssignForInt(entry->keys.Best, MaxScoreTxt);
    AssignForInt(entry->keys.Number, MaxNumberTxt);
    AssignForInt(entry->keys.Count, CompleteTxt);
    if (MaxScoreTxt && MaxNumberTxt) {
        // Must follow the AssignForInt calls, since the sizes are read from the new label texts.
        // The results are then scaled from their two step bases to one value size.
        UIUtility::ChangeMainUIFontsize(*MaxScoreTxt, *MaxNumberTxt);
        // The three values share the value size; longer numbers shrink in
        // the same steps as before.
        MaxScoreTxt->fontSize =
            menus::OnTypeScale(MaxScoreTxt->fontSize, menus::kBestStepBase, ui_kit::kValueSize);
        MaxNumberTxt->fontSize =
            menus::OnTypeScale(MaxNumberTxt->fontSize, menus::kLargestStepBase, ui_kit::kValueSize);
    }
}

void Main::AssignForInt(std::string_view key, engine::Text* text) {
    SetText(text, std::to_string(menus::ReadOrStoreZero(engine().prefs(), key)));
}

void Main::ShowPlayAvailability() {
    const bool playable = menus::IsModePlayable(engine(), GlobalManager::Instance().SelectMode);
    if (PlayBtn) PlayBtn->interactable = playable;
    // The notice and the play button are opposites and are set from one answer, so a mode is
    // either playable or announced as coming.
    if (ComingSoon) ComingSoon->SetActive(!playable);
}

void Main::SkipPlayingScene() {
    menus::EnterMode(engine(), GlobalManager::Instance().SelectMode, false);
}

void Main::SkipSettingScene() {
    BtnMusicManager::PlayBtn();
    engine().scenes().LoadScene("Setting");
}

void Main::ShowAdmobVideo() { VelkoLib::VideoAD::ShowADVideo("TestVideo"); }

void Main::ShowAdmobInter() { VelkoLib::AdmobBridge::instance().ShowInter(); }
