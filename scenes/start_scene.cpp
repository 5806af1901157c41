#include "scenes/start_scene.hpp"

#include <array>
#include <string>

#include "menus/main_menu.hpp"
#include "menus/main_v2.hpp"
#include "menus/menu_widgets.hpp"
#include "menus/sound_players.hpp"
#include "menus/timing_and_share.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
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

// Layout (canvas units, y up). The carousel card sits between the logo and the
// grid; the grid, logo and bottom row are each moved as one group so that
// their entrance positions stay those of the animation. Everything stays
// above the bottom 110 units, where an ad banner may show.
constexpr float kLogoGroupY = 80;     // logo lands at 456 + 80
constexpr float kCardY = 350;         // carousel card, 700 × 230
constexpr float kGridGroupY = -20;    // rows land at 145, -20, -185
constexpr float kPlayY = -320;        // the carousel's play button
constexpr float kBottomGroupY = -78;  // bottom row lands at -485
constexpr Vec2 kModeButtonSize{290, 150};
constexpr Vec2 kBottomButtonSize{112, 112};

// Mode button colours in mode order.
constexpr std::array<Color, 6> kModeColors = {
    Color::Bytes(255, 179, 71),  Color::Bytes(119, 198, 230), Color::Bytes(144, 205, 132),
    Color::Bytes(186, 140, 220), Color::Bytes(240, 128, 128), Color::Bytes(100, 160, 230),
};

// A logo in one language: a banner with the game's title.
GameObject& AddLogo(GameObject& parent, std::string name, std::string title) {
    auto& banner = AddImage(parent, std::move(name), {0, 456}, {460, 110}, Color::Clear());
    AddText(banner.gameObject(), "title", {0, 0}, std::move(title), 84, {460, 110},
            palette::kAccent)
        .bold = true;
    banner.gameObject().SetActive(false);
    return banner.gameObject();
}

void BuildCarousel(GameObject& canvas, Main& main) {
    GameObject& carousel = AddGroup(canvas, "ModeCarousel", {0, 0});
    AddImage(carousel, "ModeCard", {0, kCardY}, {700, 230}, palette::kCard);

    main.LeftBtn = &AddButton(carousel, "LeftToChooseMode", {-295, kCardY + 55}, {96, 88},
                              palette::kAccent, [&main] { main.LeftToChooseMode(); });
    AddText(main.LeftBtn->gameObject(), "Arrow", {0, 0}, "<", 56, {90, 80}, Color::White());
    main.RightBtn = &AddButton(carousel, "RightToChooseMode", {295, kCardY + 55}, {96, 88},
                               palette::kAccent, [&main] { main.RightToChooseMode(); });
    AddText(main.RightBtn->gameObject(), "Arrow", {0, 0}, ">", 56, {90, 80}, Color::White());
    main.ModeTxt = &AddText(carousel, "ModeTxt", {0, kCardY + 58}, "", 52, {440, 70});
    main.ModeTxt->bold = true;

    GameObject& dots = AddGroup(carousel, "ModeDots", {0, kCardY + 12});
    for (int i = 0; i < 6; ++i) {
        // The first dot carries the selected colour, the others the plain one.
        main.Image.push_back(&AddImage(dots, "ModeDot" + std::to_string(i + 1),
                                       {-75.0f + 30.0f * i, 0}, {16, 16},
                                       i == 0 ? palette::kSelected : palette::kUnselected));
    }

    struct Caption {
        const char* name;
        float x;
        const char* english;
        const char* chinese;
    };
    // The best score gets the widest column (seven digits on one line).
    constexpr float kBestX = -170, kMaxX = 85, kCountX = 250;
    constexpr Caption kCaptions[] = {{"BestCaption", kBestX, "Best", "最佳"},
                                     {"MaxNumberCaption", kMaxX, "Largest", "最大数字"},
                                     {"CompleteCaption", kCountX, "Games", "局数"}};
    for (const Caption& c : kCaptions) {
        auto& en = AddText(carousel, std::string(c.name) + "En", {c.x, kCardY - 32}, c.english, 26,
                           {200, 36}, palette::kMutedInk);
        auto& cn = AddText(carousel, std::string(c.name) + "Cn", {c.x, kCardY - 32}, c.chinese, 26,
                           {200, 36}, palette::kMutedInk);
        en.gameObject().SetActive(false);
        cn.gameObject().SetActive(false);
        main.EN_Array.push_back(&en.gameObject());
        main.CH_Array.push_back(&cn.gameObject());
    }
    main.MaxScoreTxt = &AddText(carousel, "MaxScoreTxt", {kBestX, kCardY - 82}, "0", 80, {320, 90});
    main.MaxNumberTxt =
        &AddText(carousel, "MaxNumberTxt", {kMaxX, kCardY - 82}, "0", 38, {170, 60});
    main.CompleteTxt =
        &AddText(carousel, "CompleteTxt", {kCountX, kCardY - 82}, "0", 38, {170, 60});
}

void BuildGrid(GameObject& canvas, MainV2& grid) {
    GameObject& group = AddGroup(canvas, "ModeGrid", {0, kGridGroupY});
    struct Slot {
        GameObject* MainV2::*field;
        const char* name;
        void (MainV2::*play)();
        Vec2 pos;
    };
    const std::array<Slot, 6> slots = {{
        {&MainV2::mode1Btn, "PlayMode1", &MainV2::PlayMode1, {-155, 165}},
        {&MainV2::mode2Btn, "PlayMode2", &MainV2::PlayMode2, {155, 165}},
        {&MainV2::mode3Btn, "PlayMode3", &MainV2::PlayMode3, {-155, 0}},
        {&MainV2::mode7Btn, "PlayMode7", &MainV2::PlayMode7, {155, 0}},
        {&MainV2::mode10Btn, "PlayMode10", &MainV2::PlayMode10, {-155, -165}},
        {&MainV2::mode2NBtn, "PlayMode2N", &MainV2::PlayMode2N, {155, -165}},
    }};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        auto play = s.play;
        auto& button = AddButton(group, s.name, s.pos, kModeButtonSize, kModeColors[i],
                                 [&grid, play] { (grid.*play)(); });
        GameObject& o = button.gameObject();
        AddText(o, "title", {0, 28}, "", 40, {270, 64}, Color::White()).bold = true;
        AddText(o, "best", {0, -38}, "", 30, {270, 44}, Color::White());
        AddText(o, "soon", {0, -38}, "", 28, {270, 44}, Color(1, 1, 1, 0.8f))
            .gameObject()
            .SetActive(false);
        grid.*s.field = &o;
    }
}

void BuildPlayButton(GameObject& canvas, Main& main) {
    main.PlayBtn = &AddButton(canvas, "SkipPlayingScene", {0, kPlayY}, {420, 100}, palette::kAccent,
                              [&main] { main.SkipPlayingScene(); });
    main.PlayTxt = &AddText(main.PlayBtn->gameObject(), "PlayTxt", {0, 0}, "Play", 48, {400, 90},
                            Color::White());
    main.PlayTxt->bold = true;
    auto& soon = menus::AddLocalizedText(canvas, "ComingSoon", {0, kPlayY - 72}, "Coming soon",
                                         "即将推出", 26, {420, 40}, palette::kMutedInk);
    soon.gameObject().SetActive(false);
    main.ComingSoon = &soon.gameObject();
}

// Test hooks of the ad layer (hidden unless the ad test switch is on).
void BuildAdTestButtons(GameObject& canvas, Main& main) {
    GameObject& group = AddGroup(canvas, "AdTest", {0, 620});
    auto& video = AddButton(group, "ShowAdmobVideo", {-250, 0}, {200, 60}, palette::kMutedInk,
                            [&main] { main.ShowAdmobVideo(); });
    AddText(video.gameObject(), "label", {0, 0}, "Test video", 24, {190, 50}, Color::White());
    auto& inter = AddButton(group, "ShowAdmobInter", {250, 0}, {200, 60}, palette::kMutedInk,
                            [&main] { main.ShowAdmobInter(); });
    AddText(inter.gameObject(), "label", {0, 0}, "Test inter", 24, {190, 50}, Color::White());
    group.SetActive(false);
    main.AdTestButtons = &group;
}

void BuildBottomRow(GameObject& canvas, Main& main, MainV2& grid) {
    GameObject& row = AddGroup(canvas, "BottomRow", {0, kBottomGroupY});
    auto addBottom = [&](const char* name, float x, Color color, std::function<void()> fn,
                         const char* english, const char* chinese) -> GameObject& {
        auto& button = AddButton(row, name, {x, -407}, kBottomButtonSize, color, std::move(fn));
        menus::AddLocalizedText(button.gameObject(), "label", {0, 0}, english, chinese, 24,
                                {108, 40}, Color::White());
        return button.gameObject();
    };
    const Color c = palette::kInk;
    grid.leaderboardBtn = &addBottom(
        "ShowLeaderboard", -198, c, [&grid] { grid.ShowLeaderboard(); }, "Scores", "排行");
    grid.settingBtn = &addBottom(
        "SkipSettingScene", -66, c, [&grid] { grid.SkipSettingScene(); }, "Settings", "设置");
    grid.rateBtn = &addBottom(
        "RateStar", 66, c, [&grid] { grid.RateStar(); }, "Rate", "评分");
    grid.rateBtn->AddComponent<VelkoLib::Rate>();
    grid.moreBtnCN = &addBottom(
        "MoreGameLink", 198, c, [&grid] { grid.MoreGameLink(); }, "更多", "更多");
    grid.moreBtnEN = &addBottom(
        "MoreGameLink", 198, c, [&grid] { grid.MoreGameLink(); }, "More", "More");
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
    Main& main = menuObject.AddComponent<Main>();
    GameObject& gridObject = engine.CreateObject("MainV2");
    MainV2& grid = gridObject.AddComponent<MainV2>();

    GameObject& logos = AddGroup(canvas, "Logo", {0, kLogoGroupY});
    grid.logoCN = &AddLogo(logos, "logoCN", "数字绽放");
    grid.logoEN = &AddLogo(logos, "logoEN", "Numbloom");
    main.CH_Array.push_back(grid.logoCN);
    main.EN_Array.push_back(grid.logoEN);

    BuildCarousel(canvas, main);
    BuildGrid(canvas, grid);
    BuildPlayButton(canvas, main);
    BuildBottomRow(canvas, main, grid);
    BuildAdTestButtons(canvas, main);
    VelkoLib::BuildMoreGamePanel(engine);
}

}  // namespace scenes
