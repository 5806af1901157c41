#include "scenes/setting_scene.hpp"

#include <functional>
#include <string>

#include "core/global_manager.hpp"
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

// Rows of the card, top to bottom.
constexpr float kSoundRow = 330.0f;
constexpr float kPaletteRow = 215.0f;
constexpr float kThemeRow = 100.0f;
constexpr float kSpeedRow = -15.0f;

// One language's version of the page's words.
struct PageWords {
    const char* title;
    const char* sound;
    const char* palette;
    const char* theme;
    const char* speed;
    const char* keys;
};

constexpr PageWords kChinese{
    "设置",
    "声音",
    "色盲友好方块",
    "深色主题",
    "动画速度",
    "按键\n1–6：进入模式　← →：选择模式\n回车：开始　R：重新开始　Esc：返回\n加三：方向键或 "
    "W/A/S/D 滑动"};
constexpr PageWords kEnglish{
    "Settings",
    "Sound",
    "Colour-blind tiles",
    "Dark theme",
    "Animation speed",
    "Keys\n1–6: play a mode   ← →: choose a mode\nEnter: Play   R: restart   Escape: back\n"
    "Add Three: arrows or W/A/S/D swipe"};

GameObject& AddPage(GameObject& canvas, const char* name, const PageWords& words) {
    GameObject& page = AddGroup(canvas, name, {0, 0});
    AddText(page, "Title", {0, 540}, words.title, 72, {600, 100}).bold = true;
    AddText(page, "SoundLabel", {-120, kSoundRow}, words.sound, 44, {320, 80});
    AddText(page, "PaletteLabel", {-120, kPaletteRow}, words.palette, 40, {320, 80});
    AddText(page, "ThemeLabel", {-120, kThemeRow}, words.theme, 40, {320, 80});
    AddText(page, "SpeedLabel", {-120, kSpeedRow}, words.speed, 40, {320, 80});
    AddText(page, "KeysTxt", {0, -330}, words.keys, 26, {580, 200});
    page.SetActive(false);
    return page;
}

// A switch button showing its state as its label.
engine::Text& AddSwitch(GameObject& canvas, const char* name, float row,
                        std::function<void()> onClick) {
    auto& button =
        AddButton(canvas, name, {150, row}, {170, 80}, palette::kAccent, std::move(onClick));
    return AddText(button.gameObject(), "state", {0, 0}, "", 36, {160, 70}, Color::White());
}

}  // namespace

void BuildSettingScene(engine::Engine& engine) {
    menus::AddCamera(engine);
    menus::AddSoundPlayers(engine);

    GameObject& canvas = menus::AddCanvas(engine, "Canvas");
    AddImage(canvas, "Background", {0, 0}, {750, 1334}, palette::kBackground);
    AddImage(canvas, "SettingCard", {0, 140}, {640, 560}, palette::kCard);
    AddImage(canvas, "KeysCard", {0, -330}, {640, 220}, palette::kCard);

    GameObject& managerObject = engine.CreateObject("Setting");
    Setting& setting = managerObject.AddComponent<Setting>();
    setting.Setting_CH = &AddPage(canvas, "Setting_CH", kChinese);
    setting.Setting_EN = &AddPage(canvas, "Setting_EN", kEnglish);

    setting.SoundBtn = &AddButton(
        canvas, "PressSoundBtn", {110, kSoundRow}, {100, 100}, Color::White(),
        [&setting] { setting.PressSoundBtn(); }, Setting::m_musicOnPath);
    setting.SoundStateTxt =
        &AddText(canvas, "SoundStateTxt", {210, kSoundRow}, "", 30, {90, 40}, palette::kMutedInk);
    setting.PaletteStateTxt = &AddSwitch(canvas, "PressPaletteBtn", kPaletteRow,
                                         [&setting] { setting.PressPaletteBtn(); });
    setting.ThemeStateTxt =
        &AddSwitch(canvas, "PressThemeBtn", kThemeRow, [&setting] { setting.PressThemeBtn(); });
    setting.SpeedStateTxt =
        &AddSwitch(canvas, "PressSpeedBtn", kSpeedRow, [&setting] { setting.PressSpeedBtn(); });

    // A row of tiles that shows the chosen palette.
    GameObject& preview = AddGroup(canvas, "TilePreview", {0, -95});
    for (int n = 1; n <= 6; ++n) {
        AddImage(preview, "Tile" + std::to_string(n),
                 {-225.0f + 90.0f * static_cast<float>(n - 1), 0}, {76, 76}, Color::White(),
                 std::string(GlobalManager::AtlasPath) + "/" + std::to_string(n));
    }

    auto& back = AddButton(canvas, "ReturnMain", {0, -530}, {420, 100}, palette::kAccent,
                           [&setting] { setting.ReturnMain(); });
    menus::AddLocalizedText(back.gameObject(), "label", {0, 0}, "Back", "返回", 48, {400, 90},
                            Color::White());
}

}  // namespace scenes
