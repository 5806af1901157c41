/*
 * Runs the settings page: it chooses the language group when the page wakes, then keeps the sound
 * switch's text and picture in step with the sound state. Awake has to resolve the two picture
 * names before Start or a press reaches ShowSwitch, which reads them.
 */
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
#include "presentation/sound_setting.hpp"
#include "velkolib/frame/back_key.hpp"

namespace {

// A missing picture costs a warning and gives an empty name, which ShowSwitch then assigns like
// any other.
std::string LoadSprite(engine::Resources& resources, const char* path) {
    if (resources.HasSprite(path)) return path;
    spdlog::warn("missing picture '{}'", path);
    return {};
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

void Setting::Start() { ShowSwitch(presentation::SoundOn()); }

void Setting::Update() {
    // Escape leaves the page only when the frame does not claim the key for itself.
    if (engine().input().GetKeyDown(engine::Key::Escape) && !VelkoLib::FrameTakesBackKey(engine()))
        ReturnMain();
}

void Setting::PressSoundBtn() {
    const bool on = presentation::ToggleSound(engine().prefs());
    // The click follows the toggle, so it is requested under the new sound state.
    BtnMusicManager::PlayBtn();
    ShowSwitch(on);
}

void Setting::ReturnMain() {
    BtnMusicManager::PlayBtn();
    engine().scenes().LoadScene("Start");
}

void Setting::ShowSwitch(bool on) {
    if (SoundStateTxt) {
        const bool chinese = GlobalManager::Instance().Language == 1;
        SoundStateTxt->text = chinese ? (on ? "开" : "关") : (on ? "On" : "Off");
    }
    // The text is already updated here, so it shows the state even without a button.
    if (!SoundBtn) return;
    if (auto* image = SoundBtn->gameObject().GetComponent<engine::Image>()) {
        image->sprite = on ? m_musicOnSprite : m_musicOffSprite;
    }
}
