#include "scenes/setting_scene.hpp"

#include "menus/menu_widgets.hpp"
#include "menus/setting.hpp"
#include "menus/sound_players.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using menus::AddButton;
using menus::AddGroup;
using menus::AddImage;
using menus::AddText;
namespace palette = menus::palette;

// One language's version of the page's words.
GameObject& AddPage(GameObject& canvas, const char* name, const char* title, const char* sound) {
    GameObject& page = AddGroup(canvas, name, {0, 0});
    AddText(page, "Title", {0, 480}, title, 72, {600, 100}).bold = true;
    AddText(page, "SoundLabel", {-120, 160}, sound, 48, {260, 80});
    page.SetActive(false);
    return page;
}

}  // namespace

void BuildSettingScene(engine::Engine& engine) {
    menus::AddCamera(engine);
    menus::AddSoundPlayers(engine);

    GameObject& canvas = menus::AddCanvas(engine, "Canvas");
    AddImage(canvas, "Background", {0, 0}, {750, 1334}, palette::kBackground);
    AddImage(canvas, "SettingCard", {0, 150}, {620, 260}, palette::kCard);

    GameObject& managerObject = engine.CreateObject("Setting");
    Setting& setting = managerObject.AddComponent<Setting>();
    setting.Setting_CH = &AddPage(canvas, "Setting_CH", "设置", "声音");
    setting.Setting_EN = &AddPage(canvas, "Setting_EN", "Settings", "Sound");

    setting.SoundBtn = &AddButton(
        canvas, "PressSoundBtn", {130, 170}, {130, 130}, Color::White(),
        [&setting] { setting.PressSoundBtn(); }, Setting::m_musicOnPath);
    setting.SoundStateTxt =
        &AddText(canvas, "SoundStateTxt", {130, 70}, "", 30, {200, 40}, palette::kMutedInk);

    auto& back = AddButton(canvas, "ReturnMain", {0, -420}, {420, 100}, palette::kAccent,
                           [&setting] { setting.ReturnMain(); });
    menus::AddLocalizedText(back.gameObject(), "label", {0, 0}, "Back", "返回", 48, {400, 90},
                            Color::White());
}

}  // namespace scenes
