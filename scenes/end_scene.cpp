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
#include "presentation/ui_kit.hpp"
#include "velkolib/frame/rate.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using menus::AddButton;
using menus::AddImage;
using menus::AddLocalizedText;
using menus::AddText;
namespace palette = menus::palette;

// Layout (canvas units, y up) on the kit's grid: the title, the score card
// with its badge, the records card (three wells like the start menu's), then
// the two buttons, one width and centre line for all; the space above the
// banner stays free.
constexpr float kWidth = ui_kit::kContentWidth;
constexpr float kInner = kWidth - 2 * ui_kit::kGap;
constexpr float kScoreCardY = 176;  // 288 high: 320 .. 32
constexpr float kScoreCardH = 288;
constexpr float kRecordsY = -48;  // 128 high: 16 .. -112
constexpr float kRecordsH = 128;
constexpr float kAgainY = -184;
constexpr float kHomeY = -296;
// The rating prompt sits below the score card, so the score stays in sight.
constexpr float kPromptY = -200;
constexpr float kWellW = (kInner - 2 * ui_kit::kGap) / 3;
constexpr float kWellX[3] = {-(kWellW + ui_kit::kGap), 0, kWellW + ui_kit::kGap};

// A caption shown for one language only (EndUIManager shows the right one).
GameObject& AddCaption(GameObject& parent, const char* name, float x, const char* text) {
    auto& caption = ui_kit::AddStyledLabel(parent, name, {x, -28}, text, ui_kit::TextRole::Caption,
                                           {kWellW - 8, 32}, palette::kMutedInk);
    caption.gameObject().SetActive(false);
    return caption.gameObject();
}

void BuildCommentPanel(GameObject& canvas, EndUIManager& end) {
    // A light shade: the score above the prompt stays readable.
    GameObject& panel =
        ui_kit::AddPanel(canvas, "CommentPanel", engine::Color::Bytes(20, 28, 40, 110));
    ui_kit::AddSurface(panel, "CommentCard", {0, kPromptY}, {kWidth, 448}, ui_kit::colors::kSurface,
                       true);
    auto& cn = ui_kit::AddStyledLabel(panel, "CommentChTxt", {0, kPromptY + 112},
                                      "喜欢这个游戏吗？\n给我们评个分吧！", ui_kit::TextRole::Value,
                                      {kInner, 144});
    auto& en = ui_kit::AddStyledLabel(panel, "CommentEnTxt", {0, kPromptY + 112},
                                      "Enjoying the game?\nPlease rate it!",
                                      ui_kit::TextRole::Value, {kInner, 144});
    cn.gameObject().SetActive(false);
    en.gameObject().SetActive(false);
    end.CommentChTxt = &cn.gameObject();
    end.CommentEnTxt = &en.gameObject();

    const Vec2 buttonSize{kInner - 2 * ui_kit::kPadding, ui_kit::kButtonHeight};
    auto& rate = ui_kit::AddKitButton(panel, "PressComment", {0, kPromptY - 40}, buttonSize,
                                      ui_kit::colors::kPrimary, [&end] { end.PressComment(); });
    AddLocalizedText(rate.gameObject(), "label", {0, ui_kit::kButtonLip / 2}, "Rate now", "去评分",
                     ui_kit::kValueSize, {buttonSize.x - 32, 80}, Color::White())
        .bold = true;
    const Vec2 laterSize{buttonSize.x, ui_kit::kSmallButtonHeight};
    auto& later = ui_kit::AddKitButton(panel, "PressNotComment", {0, kPromptY - 152}, laterSize,
                                       ui_kit::colors::kNeutral, [&end] { end.PressNotComment(); });
    AddLocalizedText(later.gameObject(), "label", {0, ui_kit::kButtonLip / 2}, "Not now",
                     "以后再说", ui_kit::kBodySize, {laterSize.x - 32, 56}, Color::White());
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

    // Values start empty: the manager fills them before the first frame.
    end.OverTxt = &ui_kit::AddStyledLabel(canvas, "OverTxt", {0, 400}, "Game Over",
                                          ui_kit::TextRole::Title, {kWidth, 80});

    GameObject& scoreCard =
        ui_kit::AddSurface(canvas, "ScoreCard", {0, kScoreCardY}, {kWidth, kScoreCardH})
            .gameObject();
    end.ScoreTxt =
        &ui_kit::AddStyledLabel(scoreCard, "ScoreTxt", {0, -8}, "", ui_kit::TextRole::Display,
                                {kInner, 144}, palette::kAccent);
    // The badge is a round sticker on the card's corner, drawn with its own
    // proportions; its picture carries its word in each language.
    end.New = &AddImage(scoreCard, "New", {kWidth / 2 - 64, kScoreCardH / 2 - 40}, {128, 128},
                        Color::White(), EndUIManager::NewEnPath);
    end.New->preserveAspect = true;
    end.New->gameObject().SetLocalRotationZ(-12);

    GameObject& stats =
        ui_kit::AddSurface(canvas, "StatsCard", {0, kRecordsY}, {kWidth, kRecordsH}).gameObject();
    for (int i = 0; i < 3; ++i) {
        ui_kit::AddChip(stats, "Well" + std::to_string(i + 1), {kWellX[i], 0}, {kWellW, 96});
    }
    const Vec2 valueBox{kWellW - 8, 52};
    const auto value = [&](const char* name, int column) {
        return &ui_kit::AddStyledLabel(stats, name, {kWellX[column], 14}, "",
                                       ui_kit::TextRole::Value, valueBox);
    };
    end.BestLanguageTxt =
        &ui_kit::AddStyledLabel(stats, "BestLanguageTxt", {kWellX[0], -28}, "Best",
                                ui_kit::TextRole::Caption, {kWellW - 8, 32}, palette::kMutedInk);
    end.BestTxt = value("BestTxt", 0);
    end.MaxCh = &AddCaption(stats, "MaxCh", kWellX[1], "最大数字");
    end.MaxEn = &AddCaption(stats, "MaxEn", kWellX[1], "Largest");
    end.MaxNumTxt = value("MaxNumTxt", 1);
    end.CountCn = &AddCaption(stats, "CountCn", kWellX[2], "局数");
    end.CountEn = &AddCaption(stats, "CountEn", kWellX[2], "Games");
    end.CountTxt = value("CountTxt", 2);

    auto& again =
        ui_kit::AddKitButton(canvas, "PressAgain", {0, kAgainY}, {kWidth, ui_kit::kButtonHeight},
                             palette::kAccent, [&end] { end.PressAgain(); });
    end.AgainBtn = &again;
    end.AgainTxt = &ui_kit::AddButtonLabel(again, "AgainTxt", "Again");
    end.AgainTxt->bold = true;
    auto& home =
        ui_kit::AddKitButton(canvas, "PressHome", {0, kHomeY}, {kWidth, ui_kit::kSmallButtonHeight},
                             ui_kit::colors::kNeutral, [&end] { end.PressHome(); });
    AddLocalizedText(home.gameObject(), "HomeTxt", {0, ui_kit::kButtonLip / 2}, "Home", "主页",
                     ui_kit::kBodySize, {kInner, 56}, Color::White());

    BuildCommentPanel(canvas, end);
}

}  // namespace scenes
