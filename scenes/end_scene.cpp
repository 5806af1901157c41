#include "scenes/end_scene.hpp"

#include <string>

#include "menus/end_ui_manager.hpp"
#include "menus/menu_widgets.hpp"
#include "menus/sound_players.hpp"
#include "menus/timing_and_share.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/frame/rate.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using menus::AddButton;
using menus::AddImage;
using menus::AddLocalizedText;
using menus::AddText;
namespace palette = menus::palette;

// Columns of the records card (660 wide).
constexpr float kBestX = -160;
constexpr float kMaxX = 75;
constexpr float kCountX = 240;

// A caption shown for one language only (EndUIManager shows the right one).
GameObject& AddCaption(GameObject& parent, const char* name, float x, const char* text) {
    auto& caption = AddText(parent, name, {x, 80}, text, 30, {200, 40}, palette::kMutedInk);
    caption.gameObject().SetActive(false);
    return caption.gameObject();
}

void BuildCommentPanel(GameObject& canvas, EndUIManager& end) {
    auto& dim = AddImage(canvas, "CommentPanel", {0, 0}, {750, 1334}, palette::kDim, "", true);
    GameObject& panel = dim.gameObject();
    AddImage(panel, "CommentCard", {0, 0}, {620, 480}, palette::kCard);
    auto& cn = AddText(panel, "CommentChTxt", {0, 110}, "喜欢这个游戏吗？\n给我们评个分吧！", 40,
                       {560, 160});
    auto& en = AddText(panel, "CommentEnTxt", {0, 110}, "Enjoying the game?\nPlease rate it!", 40,
                       {560, 160});
    cn.gameObject().SetActive(false);
    en.gameObject().SetActive(false);
    end.CommentChTxt = &cn.gameObject();
    end.CommentEnTxt = &en.gameObject();

    auto& rate = AddButton(panel, "PressComment", {0, -50}, {400, 96}, palette::kAccent,
                           [&end] { end.PressComment(); });
    AddLocalizedText(rate.gameObject(), "label", {0, 0}, "Rate now", "去评分", 40, {380, 80},
                     Color::White());
    auto& later = AddButton(panel, "PressNotComment", {0, -170}, {400, 96}, palette::kUnselected,
                            [&end] { end.PressNotComment(); });
    AddLocalizedText(later.gameObject(), "label", {0, 0}, "Not now", "以后再说", 40, {380, 80},
                     palette::kInk);
    panel.SetActive(false);
    end.CommentPanel = &panel;
}

}  // namespace

void BuildEndScene(engine::Engine& engine) {
    menus::AddCamera(engine);
    menus::AddSoundPlayers(engine);
    menus::AddShareKey(engine);

    GameObject& canvas = menus::AddCanvas(engine, "Canvas");
    AddImage(canvas, "Background", {0, 0}, {750, 1334}, palette::kBackground);

    GameObject& managerObject = engine.CreateObject("EndUIManager");
    EndUIManager& end = managerObject.AddComponent<EndUIManager>();
    // The rating button's component lives beside the manager: the prompt that
    // leads to it starts hidden.
    managerObject.AddComponent<VelkoLib::Rate>();

    end.OverTxt = &AddText(canvas, "OverTxt", {0, 520}, "Game Over", 72, {640, 100});
    end.OverTxt->bold = true;

    GameObject& scoreCard =
        AddImage(canvas, "ScoreCard", {0, 260}, {660, 300}, palette::kCard).gameObject();
    end.ScoreTxt = &AddText(scoreCard, "ScoreTxt", {0, 0}, "0", 100, {620, 130}, palette::kAccent);
    end.ScoreTxt->bold = true;
    // The badge's picture carries its word in each language.
    end.New =
        &AddImage(scoreCard, "New", {230, 105}, {150, 64}, Color::White(), EndUIManager::NewEnPath);

    GameObject& stats =
        AddImage(canvas, "StatsCard", {0, -10}, {660, 210}, palette::kCard).gameObject();
    // The best score gets the widest column: its font shrinks only from a
    // million on, and seven digits must still fit on one line.
    end.BestLanguageTxt =
        &AddText(stats, "BestLanguageTxt", {kBestX, 80}, "Best", 30, {300, 40}, palette::kMutedInk);
    end.BestTxt = &AddText(stats, "BestTxt", {kBestX, 0}, "0", 80, {310, 90});
    end.MaxCh = &AddCaption(stats, "MaxCh", kMaxX, "最大数字");
    end.MaxEn = &AddCaption(stats, "MaxEn", kMaxX, "Largest");
    end.MaxNumTxt = &AddText(stats, "MaxNumTxt", {kMaxX, 0}, "0", 38, {160, 60});
    end.CountCn = &AddCaption(stats, "CountCn", kCountX, "局数");
    end.CountEn = &AddCaption(stats, "CountEn", kCountX, "Games");
    end.CountTxt = &AddText(stats, "CountTxt", {kCountX, 0}, "0", 38, {160, 60});

    auto& again = AddButton(canvas, "PressAgain", {0, -270}, {440, 112}, palette::kAccent,
                            [&end] { end.PressAgain(); });
    end.AgainTxt =
        &AddText(again.gameObject(), "AgainTxt", {0, 0}, "Again", 52, {420, 100}, Color::White());
    end.AgainTxt->bold = true;
    auto& home = AddButton(canvas, "PressHome", {0, -410}, {440, 100}, palette::kCard,
                           [&end] { end.PressHome(); });
    AddLocalizedText(home.gameObject(), "HomeTxt", {0, 0}, "Home", "主页", 44, {420, 90},
                     palette::kInk);

    BuildCommentPanel(canvas, end);
}

}  // namespace scenes
