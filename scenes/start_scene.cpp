/*
 * Builds the start menu by creating its three components first and then passing them through
 * helper functions that make the widgets. Each helper stores pointers to its widgets in the
 * components and binds clicks to their methods. Objects that exist once per language are made
 * hidden and appended to Main's CH_Array and EN_Array in pairs, so equal indexes mean the same
 * item. The six modes are likewise tied together by index across the colours, dots, rings and grid
 * buttons.
 */
#include "scenes/start_scene.hpp"

#include <array>
#include <string>

#include "menus/main_menu.hpp"
#include "menus/main_v2.hpp"
#include "menus/menu_widgets.hpp"
#include "menus/mode_picker.hpp"
#include "menus/sound_players.hpp"
#include "menus/timing_and_share.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "presentation/ui_kit.hpp"
#include "velkolib/cloud/leaderboard.hpp"
#include "velkolib/crosspromo/more_game_panel.hpp"
#include "velkolib/frame/rate.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using menus::AddButton;
using menus::AddGroup;
using menus::AddImage;
using menus::AddText;
namespace palette = menus::palette;

// Layout (canvas units, y up), on the kit's 8-unit grid. The carousel card
// and the grid below it share one width and centre line, so that they read as
// one picker: the card shows the chosen mode, the grid's ring marks the same
// mode. The grid, logo and bottom row are each moved as one group so that
// their entrance positions stay those of the animation. Everything stays
// above the bottom 110 units, where an ad banner may show.
constexpr float kWidth = ui_kit::kContentWidth;  // two 294 columns 310 apart
// The card's inner width after one gap on each side: 604 - 2 * 16 = 572. The header, the arrows
// and the three wells are all measured from it.
constexpr float kInner = kWidth - 2 * ui_kit::kGap;
constexpr float kLogoGroupY = 80;  // logo lands at 456 + 80
constexpr float kCardTop = 448;
constexpr float kCardHeight = 260;
constexpr float kCardY = kCardTop - kCardHeight / 2;  // carousel card
// 44 is half the header's height of 88, so its top edge lies one gap below the card's top: 448 -
// 16 - 44 = 388.
constexpr float kHeaderY = kCardTop - ui_kit::kGap - 44;
constexpr float kDotsY = 324;
// The wells are 96 high, so they reach from 204 to 300. That leaves 16 to the card's bottom at 188
// and 16 to the dots, whose lower edge is at 316.
constexpr float kWellY = 252;
constexpr Vec2 kModeButtonSize{294, 120};
// The card's bottom is at 188; less the gap of 16 and half a button (60) this gives 112, the
// centre of the first row. kRowY[0] is taken off because the buttons add it again inside the
// group.
constexpr float kGridGroupY = kCardTop - kCardHeight - ui_kit::kGap - kModeButtonSize.y / 2 -
                              MainV2::kRowY[0];  // rows land at 112, -24, -160
constexpr float kPlayY = -284;                   // the carousel's play button
// The buttons sit at -407 inside the group. Landing at -447 with half a height of 56, they end at
// -503, above the ad strip, whose top is 110 units over the canvas bottom of -667, at -557.
constexpr float kBottomGroupY = -40;             // bottom row lands at -447
constexpr Vec2 kBottomButtonSize{116, 112};

// Mode colours in mode order: the grid's buttons and the carousel's header.
constexpr std::array<Color, 6> kModeColors = {
    Color::Bytes(240, 160, 56),  Color::Bytes(72, 168, 214),  Color::Bytes(104, 176, 90),
    Color::Bytes(156, 110, 204), Color::Bytes(226, 104, 104), Color::Bytes(76, 128, 212),
};

// A logo in one language: a banner with the game's title.
GameObject& AddLogo(GameObject& parent, std::string name, std::string title) {
    // The banner image is fully clear and serves as the parent of the title, so that moving or
    // hiding the banner takes the text along. It starts hidden because both languages are built on
    // the same spot.
    auto& banner = AddImage(parent, std::move(name), {0, 456}, {kWidth, 110}, Color::Clear());
    ui_kit::AddStyledLabel(banner.gameObject(), "title", {0, 0}, std::move(title),
                           ui_kit::TextRole::Display, {kWidth, 110}, palette::kAccent);
    banner.gameObject().SetActive(false);
    return banner.gameObject();
}

engine::Button& AddArrow(GameObject& parent, std::string name, float x, const char* glyph,
                         std::function<void()> fn) {
    // The disc is white, so the glyph on it is recoloured to the dark ink. The lookup tolerates a
    // disc without a child named "glyph", but a child of that name has to carry an Image.
    auto& arrow = ui_kit::AddDiscButton(parent, std::move(name), {x, kHeaderY}, 72, Color::White(),
                                        std::move(fn), glyph);
    if (auto* g = arrow.gameObject().Find("glyph")) {
        g->GetComponent<engine::Image>()->color = ui_kit::colors::kInk;
    }
    return arrow;
}

// Fills the card of the chosen mode. What changes with the mode, such as the header, name, dots
// and record values, is left at a starting look here and handed to Main or the picker by pointer.
void BuildCarousel(GameObject& canvas, Main& main, ModePicker& picker) {
    GameObject& carousel = AddGroup(canvas, "ModeCarousel", {0, 0});
    ui_kit::AddSurface(carousel, "ModeCard", {0, kCardY}, {kWidth, kCardHeight});
    picker.header =
        &ui_kit::AddChip(carousel, "ModeHeader", {0, kHeaderY}, {kInner, 88}, kModeColors[0]);

    // 36 is the radius of the arrow disc and 8 its distance from the header's end: 572 / 2 - 8 -
    // 36 = 242. The name between the arrows gets 372 units, so it ends at 186, short of the disc's
    // inner edge at 206.
    const float arrowX = kInner / 2 - 8 - 36;
    main.LeftBtn = &AddArrow(carousel, "LeftToChooseMode", -arrowX, "left",
                             [&main] { main.LeftToChooseMode(); });
    main.RightBtn = &AddArrow(carousel, "RightToChooseMode", arrowX, "right",
                              [&main] { main.RightToChooseMode(); });
    main.ModeTxt =
        &ui_kit::AddStyledLabel(carousel, "ModeTxt", {0, kHeaderY}, "", ui_kit::TextRole::Title,
                                {kInner - 200, 72}, Color::White());

    GameObject& dots = AddGroup(carousel, "ModeDots", {0, kDotsY});
    // The dots are pushed in mode order, so the index in main.Image is the mode's index. Their
    // centres run from -80 to 80 in steps of 32, which keeps the row centred for exactly six.
    for (int i = 0; i < 6; ++i) {
        // The first dot carries the selected colour, the others the plain one.
        main.Image.push_back(&ui_kit::AddChip(dots, "ModeDot" + std::to_string(i + 1),
                                              {-80.0f + 32.0f * i, 0}, {16, 16},
                                              i == 0 ? palette::kSelected : palette::kUnselected));
    }

    struct Caption {
        const char* name;
        const char* english;
        const char* chinese;
    };
    // Three wells of one width: each value over its caption.
    constexpr float kWellW = (kInner - 2 * ui_kit::kGap) / 3;
    // The order fixes the columns: the value texts further down are placed by column number 0, 1
    // and 2 and must follow it.
    constexpr Caption kCaptions[] = {{"BestCaption", "Best", "最佳"},
                                     {"MaxNumberCaption", "Largest", "最大数字"},
                                     {"CompleteCaption", "Games", "局数"}};
    for (int i = 0; i < 3; ++i) {
        const Caption& c = kCaptions[i];
        // With an inner width of 572 a well is (572 - 32) / 3 = 180 wide, so the centres fall at
        // -196, 0 and 196 with 16 between the wells.
        const float x = (i - 1) * (kWellW + ui_kit::kGap);
        ui_kit::AddChip(carousel, std::string(c.name) + "Well", {x, kWellY}, {kWellW, 96});
        const Vec2 box{kWellW - 8, 32};
        // Both languages share one position and start hidden; showing both would print one word
        // over the other. They are pushed as a pair to keep the two arrays in step.
        auto& en =
            ui_kit::AddStyledLabel(carousel, std::string(c.name) + "En", {x, kWellY - 28},
                                   c.english, ui_kit::TextRole::Caption, box, palette::kMutedInk);
        auto& cn =
            ui_kit::AddStyledLabel(carousel, std::string(c.name) + "Cn", {x, kWellY - 28},
                                   c.chinese, ui_kit::TextRole::Caption, box, palette::kMutedInk);
        en.gameObject().SetActive(false);
        cn.gameObject().SetActive(false);
        main.EN_Array.push_back(&en.gameObject());
        main.CH_Array.push_back(&cn.gameObject());
    }
    // The value box reaches from 12 below the well's centre to 40 above it, and the caption box
    // from 44 to 12 below. They touch but do not overlap, so a taller box needs new offsets.
    const Vec2 valueBox{kWellW - 8, 52};
    const auto value = [&](const char* name, int column) -> engine::Text* {
        return &ui_kit::AddStyledLabel(carousel, name,
                                       {(column - 1) * (kWellW + ui_kit::kGap), kWellY + 14}, "",
                                       ui_kit::TextRole::Value, valueBox);
    };
    main.MaxScoreTxt = value("MaxScoreTxt", 0);
    main.MaxNumberTxt = value("MaxNumberTxt", 1);
    main.CompleteTxt = value("CompleteTxt", 2);
}

void BuildGrid(GameObject& canvas, MainV2& grid, ModePicker& picker) {
    GameObject& group = AddGroup(canvas, "ModeGrid", {0, kGridGroupY});
    // Pointers to members let one loop fill a different MainV2 field and bind a different method
    // for each button. Columns are -1 and 1, so the two sides mirror each other around the centre.
    struct Slot {
        GameObject* MainV2::*field;
        const char* name;
        void (MainV2::*play)();
        int column;
        int row;
    };
    // The position in this list is the mode's index for colours and rings, not the number in its
    // name: PlayMode7 stands at index 3 and PlayMode2N at index 5.
    const std::array<Slot, 6> slots = {{
        {&MainV2::mode1Btn, "PlayMode1", &MainV2::PlayMode1, -1, 0},
        {&MainV2::mode2Btn, "PlayMode2", &MainV2::PlayMode2, 1, 0},
        {&MainV2::mode3Btn, "PlayMode3", &MainV2::PlayMode3, -1, 1},
        {&MainV2::mode7Btn, "PlayMode7", &MainV2::PlayMode7, 1, 1},
        {&MainV2::mode10Btn, "PlayMode10", &MainV2::PlayMode10, -1, 2},
        {&MainV2::mode2NBtn, "PlayMode2N", &MainV2::PlayMode2N, 1, 2},
    }};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        // The method pointer is copied out because the slots are local to this function, while the
        // callback runs long after it has returned. A captured reference to the slot would dangle.
        auto play = s.play;
        const Vec2 pos{s.column * MainV2::kColumnX, MainV2::kRowY[s.row]};
        auto& button = ui_kit::AddKitButton(group, s.name, pos, kModeButtonSize, kModeColors[i],
                                            [&grid, play] { (grid.*play)(); });
        GameObject& o = button.gameObject();
        AddText(o, "title", {0, 26}, "", ui_kit::kValueSize, {270, 56}, Color::White()).bold = true;
        const Vec2 lineBox{270, 40};
        // "best" and "soon" lie on the same line of the button. "soon" starts hidden, and whoever
        // shows it has to hide "best".
        AddText(o, "best", {0, -24}, "", ui_kit::kBodySize, lineBox, Color::White());
        AddText(o, "soon", {0, -24}, "", ui_kit::kBodySize, lineBox, Color(1, 1, 1, 0.85f))
            .gameObject()
            .SetActive(false);
        // Rings and colours are appended in the same pass, so one index finds both for a mode.
        picker.rings.push_back(&ui_kit::AddOutline(button, "Chosen").gameObject());
        picker.colours.push_back(kModeColors[i]);
        grid.*s.field = &o;
    }
}

void BuildPlayButton(GameObject& canvas, Main& main) {
    main.PlayBtn = &ui_kit::AddKitButton(canvas, "SkipPlayingScene", {0, kPlayY},
                                         {kWidth, ui_kit::kButtonHeight}, palette::kAccent,
                                         [&main] { main.SkipPlayingScene(); });
    main.PlayTxt = &ui_kit::AddButtonLabel(*main.PlayBtn, "PlayTxt", "Play");
    main.PlayTxt->bold = true;
    // This note belongs to the play button and sits below it, hidden. Main gets the object, not
    // the text, since showing it is a matter of switching it on.
    auto& soon =
        menus::AddLocalizedText(canvas, "ComingSoon", {0, kPlayY - 72}, "Coming soon", "即将推出",
                                ui_kit::kCaptionSize, {kWidth, 32}, palette::kMutedInk);
    soon.gameObject().SetActive(false);
    main.ComingSoon = &soon.gameObject();
}

// Test hooks of the ad layer (hidden unless the ad test switch is on).
void BuildAdTestButtons(GameObject& canvas, Main& main) {
    // Both buttons live in one group, so a single SetActive call on AdTestButtons shows or hides
    // them together. At 620 with half a height of 36 they end at 656, just inside the canvas top
    // of 667.
    GameObject& group = AddGroup(canvas, "AdTest", {0, 620});
    auto& video =
        ui_kit::AddKitButton(group, "ShowAdmobVideo", {-200, 0}, {200, 72},
                             ui_kit::colors::kNeutral, [&main] { main.ShowAdmobVideo(); });
    ui_kit::AddButtonLabel(video, "label", "Test video", ui_kit::TextRole::Caption);
    auto& inter =
        ui_kit::AddKitButton(group, "ShowAdmobInter", {200, 0}, {200, 72}, ui_kit::colors::kNeutral,
                             [&main] { main.ShowAdmobInter(); });
    ui_kit::AddButtonLabel(inter, "label", "Test inter", ui_kit::TextRole::Caption);
    group.SetActive(false);
    main.AdTestButtons = &group;
}

void BuildBottomRow(GameObject& canvas, Main& main, MainV2& grid) {
    GameObject& row = AddGroup(canvas, "BottomRow", {0, kBottomGroupY});
    // Makes one button with its glyph above a label in both languages, and returns the object that
    // MainV2 keeps. The four places are 132 apart for buttons 116 wide, which leaves the usual 16
    // between them.
    auto addBottom = [&](const char* name, float x, const char* glyph, std::function<void()> fn,
                         const char* english, const char* chinese) -> GameObject& {
        auto& button = ui_kit::AddKitButton(row, name, {x, -407}, kBottomButtonSize,
                                            ui_kit::colors::kNeutral, std::move(fn));
        ui_kit::AddGlyph(button.gameObject(), "glyph", {0, 20}, 44, glyph);
        menus::AddLocalizedText(button.gameObject(), "label", {0, -26}, english, chinese,
                                ui_kit::kCaptionSize, {kBottomButtonSize.x - 8, 32},
                                Color::White());
        return button.gameObject();
    };
    grid.leaderboardBtn = &addBottom(
        "ShowLeaderboard", -198, "trophy", [&grid] { grid.ShowLeaderboard(); }, "Scores", "排行");
    grid.settingBtn = &addBottom(
        "SkipSettingScene", -66, "gear", [&grid] { grid.SkipSettingScene(); }, "Settings", "设置");
    grid.rateBtn = &addBottom(
        "RateStar", 66, "star", [&grid] { grid.RateStar(); }, "Rate", "评分");
    grid.rateBtn->AddComponent<VelkoLib::Rate>();
    // Here the whole button exists once per language, so each copy carries the same word for both.
    // The two share a place and a name: a search by name cannot tell them apart, so use the
    // fields. Both start hidden and join the language arrays as a pair.
    grid.moreBtnCN = &addBottom(
        "MoreGameLink", 198, "grid", [&grid] { grid.MoreGameLink(); }, "更多", "更多");
    grid.moreBtnEN = &addBottom(
        "MoreGameLink", 198, "grid", [&grid] { grid.MoreGameLink(); }, "More", "More");
    grid.moreBtnCN->SetActive(false);
    grid.moreBtnEN->SetActive(false);
    main.CH_Array.push_back(grid.moreBtnCN);
    main.EN_Array.push_back(grid.moreBtnEN);
}

}  // namespace

void BuildStartScene(engine::Engine& engine) {
    menus::AddCamera(engine);
    menus::AddSoundPlayers(engine);
    menus::AddPlayTimeCounter(engine);
    menus::AddShareKey(engine);
    engine.CreateObject("Leaderboard").AddComponent<VelkoLib::Leaderboard>();

    GameObject& canvas = menus::AddCanvas(engine, "Canvas");
    AddImage(canvas, "Background", {0, 0}, {750, 1334}, palette::kBackground);

    // The menu components come first so that their fields are in place
    // before any of them wakes up.
    GameObject& menuObject = engine.CreateObject("Main");
    // The helpers below capture these components by reference in callbacks, so the components must
    // keep their addresses while the widgets live.
    Main& main = menuObject.AddComponent<Main>();
    GameObject& gridObject = engine.CreateObject("MainV2");
    MainV2& grid = gridObject.AddComponent<MainV2>();
    ModePicker& picker = engine.CreateObject("ModePicker").AddComponent<ModePicker>();

    GameObject& logos = AddGroup(canvas, "Logo", {0, kLogoGroupY});
    grid.logoCN = &AddLogo(logos, "logoCN", "数字绽放");
    grid.logoEN = &AddLogo(logos, "logoEN", "Numbloom");
    // The logos are the first pair in the language arrays; the captions and the "more" buttons
    // follow in the order of the helper calls.
    main.CH_Array.push_back(grid.logoCN);
    main.EN_Array.push_back(grid.logoEN);

    BuildCarousel(canvas, main, picker);
    BuildGrid(canvas, grid, picker);
    BuildPlayButton(canvas, main);
    BuildBottomRow(canvas, main, grid);
    BuildAdTestButtons(canvas, main);
    VelkoLib::BuildMoreGamePanel(engine);
}

}  // namespace scenes
