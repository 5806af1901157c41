/*
 * Builds the settings page as two layers: hidden pages of words, one per language, and a shared
 * set of switches drawn once over the same rows. The Setting component is created first, then
 * receives pointers to the pages, the sound button and the state texts, while the buttons call
 * back into it. Row positions are constants derived from one another, so labels and switches stay
 * level when a row moves.
 */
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
#include "presentation/ui_kit.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using menus::AddButton;
using menus::AddGroup;
using menus::AddImage;
using menus::AddText;
namespace palette = menus::palette;

// Layout (canvas units, y up) on the kit's grid: the title, the options
// card (one row each, label left and switch right, the palette's tiles
// below), the keys card and the back button, all one width.
constexpr float kWidth = ui_kit::kContentWidth;
constexpr float kCardTop = 448;
constexpr float kRowStep = 96;
// Each row hangs from the one above: with the card's top at 448, sound lies at 384, palette at
// 288, theme at 192, speed at 96 and the tiles at 0. The card's bottom follows at -64. A new row
// belongs in this chain, so that the card and everything below it move along.
constexpr float kSoundRow = kCardTop - 64;
constexpr float kPaletteRow = kSoundRow - kRowStep;
constexpr float kThemeRow = kPaletteRow - kRowStep;
constexpr float kSpeedRow = kThemeRow - kRowStep;
constexpr float kPreviewRow = kSpeedRow - kRowStep;
constexpr float kCardBottom = kPreviewRow - 64;
constexpr float kKeysTop = kCardBottom - ui_kit::kGap;
constexpr float kKeysHeight = 200;
// Positions name centres, hence the half button height: the button's upper edge ends one gap below
// the keys card.
constexpr float kBackY = kKeysTop - kKeysHeight - ui_kit::kGap - ui_kit::kButtonHeight / 2;
// Labels start at the card's padding; switches end there.
constexpr float kLabelLeft = -kWidth / 2 + ui_kit::kPadding;
// The 80 is half the width of a switch (160, see AddSwitch), which puts its right edge exactly at
// the card's padding. Change both together.
constexpr float kSwitchX = kWidth / 2 - ui_kit::kPadding - 80;

// One language's version of the page's words.
struct PageWords {
    // The word sets below are filled by position, so the order of these fields must match both of
    // them.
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

engine::Text& AddRowLabel(GameObject& page, const char* name, float row, const char* text) {
    constexpr float kBox = 360;
    // The position is the box's centre, so half the box width is added to bring its left edge to
    // kLabelLeft. Together with the left alignment this makes labels of different lengths start on
    // one line.
    auto& label = ui_kit::AddStyledLabel(page, name, {kLabelLeft + kBox / 2, row}, text,
                                         ui_kit::TextRole::Body, {kBox, 64});
    label.alignment = engine::TextAnchor::MiddleLeft;
    return label;
}

// Builds the words of one language as a single group, so that one SetActive call switches the
// title, labels and key help together. The page is returned hidden; both languages occupy the same
// positions and would overlap if shown at once.
GameObject& AddPage(GameObject& canvas, const char* name, const PageWords& words) {
    GameObject& page = AddGroup(canvas, name, {0, 0});
    ui_kit::AddStyledLabel(page, "Title", {0, 528}, words.title, ui_kit::TextRole::Title,
                           {kWidth, 80});
    AddRowLabel(page, "SoundLabel", kSoundRow, words.sound);
    AddRowLabel(page, "PaletteLabel", kPaletteRow, words.palette);
    AddRowLabel(page, "ThemeLabel", kThemeRow, words.theme);
    AddRowLabel(page, "SpeedLabel", kSpeedRow, words.speed);
    ui_kit::AddStyledLabel(page, "KeysTxt", {0, kKeysTop - kKeysHeight / 2}, words.keys,
                           ui_kit::TextRole::Caption,
                           {kWidth - 2 * ui_kit::kPadding, kKeysHeight - ui_kit::kGap});
    page.SetActive(false);
    return page;
}

// A switch button showing its state as its label.
engine::Text& AddSwitch(GameObject& canvas, const char* name, float row,
                        std::function<void()> onClick) {
    // The label starts empty and is returned, so that the caller can hand it to Setting, which
    // needs it to show the state.
    auto& button =
        ui_kit::AddKitButton(canvas, name, {kSwitchX, row}, {160, ui_kit::kSmallButtonHeight},
                             ui_kit::colors::kSecondary, std::move(onClick));
    return ui_kit::AddButtonLabel(button, "state", "", ui_kit::TextRole::Body);
}

}  // namespace

void BuildSettingScene(engine::Engine& engine) {
    menus::AddCamera(engine);
    menus::AddSoundPlayers(engine);

    GameObject& canvas = menus::AddCanvas(engine, "Canvas");
    AddImage(canvas, "Background", {0, 0}, {750, 1334}, palette::kBackground);
    // Centre and height both come from the card's two edges: 448 and -64 give a centre of 192 and
    // a height of 512.
    ui_kit::AddSurface(canvas, "SettingCard", {0, (kCardTop + kCardBottom) / 2},
                       {kWidth, kCardTop - kCardBottom});
    ui_kit::AddSurface(canvas, "KeysCard", {0, kKeysTop - kKeysHeight / 2}, {kWidth, kKeysHeight});

    GameObject& managerObject = engine.CreateObject("Setting");
    // The button callbacks below capture this component by reference and it stores pointers to
    // their widgets, so it has to exist before them and stay at its address while they can be
    // clicked.
    Setting& setting = managerObject.AddComponent<Setting>();
    setting.Setting_CH = &AddPage(canvas, "Setting_CH", kChinese);
    setting.Setting_EN = &AddPage(canvas, "Setting_EN", kEnglish);

    // The sound switch is the round sound button of the play screens.
    setting.SoundBtn = &AddButton(
        canvas, "PressSoundBtn", {kSwitchX - 32, kSoundRow}, {80, 80}, Color::White(),
        [&setting] { setting.PressSoundBtn(); }, Setting::m_musicOnPath);
    setting.SoundStateTxt =
        &ui_kit::AddStyledLabel(canvas, "SoundStateTxt", {kSwitchX + 48, kSoundRow}, "",
                                ui_kit::TextRole::Body, {72, 48}, palette::kMutedInk);
    // The switches hang on the canvas and not on a language page, so one set serves both
    // languages.
    setting.PaletteStateTxt = &AddSwitch(canvas, "PressPaletteBtn", kPaletteRow,
                                         [&setting] { setting.PressPaletteBtn(); });
    setting.ThemeStateTxt =
        &AddSwitch(canvas, "PressThemeBtn", kThemeRow, [&setting] { setting.PressThemeBtn(); });
    setting.SpeedStateTxt =
        &AddSwitch(canvas, "PressSpeedBtn", kSpeedRow, [&setting] { setting.PressSpeedBtn(); });

    // A row of tiles that shows the chosen palette, spread over the card.
    GameObject& preview = AddGroup(canvas, "TilePreview", {0, kPreviewRow});
    constexpr float kTile = 80;
    // Six tiles have five steps between them. Taking one tile's width off the inner width leaves
    // the distance from the first centre to the last, so the outer tiles' edges meet the padding
    // on both sides.
    constexpr float kStep = (kWidth - 2 * ui_kit::kPadding - kTile) / 5;
    for (int n = 1; n <= 6; ++n) {
        // The offsets run from -2.5 to 2.5 steps around the centre, and the sprite names are the
        // numbers 1 to 6 under the atlas path.
        AddImage(preview, "Tile" + std::to_string(n),
                 {-kStep * 2.5f + kStep * static_cast<float>(n - 1), 0}, {kTile, kTile},
                 Color::White(), std::string(GlobalManager::AtlasPath) + "/" + std::to_string(n));
    }

    auto& back =
        ui_kit::AddKitButton(canvas, "ReturnMain", {0, kBackY}, {kWidth, ui_kit::kButtonHeight},
                             palette::kAccent, [&setting] { setting.ReturnMain(); });
    menus::AddLocalizedText(back.gameObject(), "label", {0, ui_kit::kButtonLip / 2}, "Back", "返回",
                            ui_kit::kValueSize, {kWidth - 32, 80}, Color::White())
        .bold = true;
}

}  // namespace scenes
