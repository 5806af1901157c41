#include "menus/setting.hpp"

#include <spdlog/spdlog.h>

#include "core/global_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/display_options.hpp"
#include "presentation/sound_setting.hpp"
#include "velkolib/frame/back_key.hpp"

namespace {

std::string LoadSprite(engine::Resources& resources, const char* path) {
    if (resources.HasSprite(path)) return path;
    spdlog::warn("missing picture '{}'", path);
    return {};
}

const char* OnOff(bool on) {
    const bool chinese = GlobalManager::Instance().Language == 1;
    return chinese ? (on ? "开" : "关") : (on ? "On" : "Off");
}

}  // namespace

void Setting::Awake() {
    engine().time().targetFrameRate = 60;
    const bool chinese = GlobalManager::Instance().Language == 1;
    if (Setting_CH) Setting_CH->SetActive(chinese);
    if (Setting_EN) Setting_EN->SetActive(!chinese);
    m_musicOnSprite = LoadSprite(engine().resources(), m_musicOnPath);
    m_musicOffSprite = LoadSprite(engine().resources(), m_musicOffPath);
}

void Setting::Start() {
    ShowSwitch(presentation::SoundOn());
    ShowOptions();
}

void Setting::Update() {
    auto& input = engine().input();
    if (input.GetKeyDown(engine::Key::Escape) && !VelkoLib::FrameTakesBackKey(engine())) {
        ReturnMain();
    } else if (input.GetKeyDown(engine::Key::Enter)) {
        ReturnMain();  // Enter presses the page's default button
    }
}

void Setting::PressSoundBtn() {
    const bool on = presentation::ToggleSound(engine().prefs());
    BtnMusicManager::PlayBtn();
    ShowSwitch(on);
}

void Setting::PressPaletteBtn() {
    BtnMusicManager::PlayBtn();
    auto options = presentation::ReadDisplayOptions(engine().prefs());
    options.colourBlindTiles = !options.colourBlindTiles;
    presentation::StoreDisplayOptions(engine().prefs(), options);
    // The tile sheet is made anew in the chosen palette.
    engine().resources().ForgetPixels(GlobalManager::AtlasPath);
    ShowOptions();
}

void Setting::PressThemeBtn() {
    BtnMusicManager::PlayBtn();
    auto options = presentation::ReadDisplayOptions(engine().prefs());
    options.darkTheme = !options.darkTheme;
    presentation::StoreDisplayOptions(engine().prefs(), options);
    // Scenes take the theme as they are built: this page shows it at once.
    engine().scenes().LoadScene("Setting");
}

void Setting::PressSpeedBtn() {
    BtnMusicManager::PlayBtn();
    auto options = presentation::ReadDisplayOptions(engine().prefs());
    options.animationSpeed = presentation::NextAnimationSpeed(options.animationSpeed);
    presentation::StoreDisplayOptions(engine().prefs(), options);
    ShowOptions();
}

void Setting::ReturnMain() {
    BtnMusicManager::PlayBtn();
    engine().scenes().LoadScene("Start");
}

void Setting::ShowSwitch(bool on) {
    if (SoundStateTxt) SoundStateTxt->text = OnOff(on);
    if (!SoundBtn) return;
    if (auto* image = SoundBtn->gameObject().GetComponent<engine::Image>()) {
        image->sprite = on ? m_musicOnSprite : m_musicOffSprite;
    }
}

void Setting::ShowOptions() {
    const auto options = presentation::ReadDisplayOptions(engine().prefs());
    if (PaletteStateTxt) PaletteStateTxt->text = OnOff(options.colourBlindTiles);
    if (ThemeStateTxt) ThemeStateTxt->text = OnOff(options.darkTheme);
    if (SpeedStateTxt) {
        SpeedStateTxt->text =
            std::string(presentation::AnimationSpeedLabel(options.animationSpeed));
    }
}
