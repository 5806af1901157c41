/*
 * Builds a mode's whole play scene in code: backdrop, templates, sound, effects, then the canvas
 * with its header, footer and panels. Each helper creates objects in the engine and leaves
 * pointers to the ones the screen needs in a shared PlaySceneRefs, while buttons call straight
 * into the CommonUIManager. BuildPlayScene fixes the order and lets the mode's hook add its own
 * parts in between. The screen object stays inactive until the filled refs are handed to it, and
 * the order in which canvas children are added decides what draws on top.
 */
#include "play_screen/play_scene_builder.hpp"

#include <functional>
#include <string>

#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "play_screen/crazy_time/crazy_time_palette.hpp"
#include "play_screen/crazy_time/plain_sprite.hpp"
#include "play_screen/play_scene_style.hpp"
#include "play_screen/pop_up_panel.hpp"
#include "play_screen/praise_banner.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/music_manager.hpp"
#include "presentation/progress_flash.hpp"
#include "presentation/scroll_block_move.hpp"
#include "presentation/ui_kit.hpp"

namespace play_screen {

namespace {

using namespace engine;
using ui_kit::AddGroup;
using ui_kit::AddPanel;

// The bottom row's centre: its buttons and counts end above y −557, the top
// of the ad banner's strip.
constexpr float kBottomRowY = -470.0f;
// Crazy Time's row, between the board's frame (down to y −355) and the bottom row.
constexpr float kBarY = -382.0f;
// Shared by Crazy Time's bar and the count badges on the tool buttons.
constexpr Color kTrack = crazy_time::kBarTrack;
constexpr Color kBarInk = crazy_time::kBarInk;
namespace colors = ui_kit::colors;
using ui_kit::TextRole;

// A button of the kit's family with its label on the face.
engine::Button& KitButton(GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                          Color color, std::function<void()> onClick, const std::string& label) {
    engine::Button& button =
        ui_kit::AddKitButton(parent, name, at, size, color, std::move(onClick));
    ui_kit::AddButtonLabel(button, "Text", label, TextRole::Value);
    return button;
}

// A kit button that carries one glyph (yes, no, use).
engine::Button& GlyphButton(GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                            Color color, std::function<void()> onClick, const std::string& glyph) {
    engine::Button& button =
        ui_kit::AddKitButton(parent, name, at, size, color, std::move(onClick));
    // Lifted by half the lip, so that the glyph is centred on the button's face and not on face
    // and lip together.
    ui_kit::AddGlyph(button.gameObject(), "Text", {0.0f, ui_kit::kButtonLip * 0.5f},
                     ui_kit::kGlyphSize, glyph);
    return button;
}

// A panel's round close button.
engine::Button& CloseDisc(GameObject& parent, const std::string& name, Vec2 at,
                          std::function<void()> onClick) {
    return ui_kit::AddDiscButton(parent, name, at, 72.0f, colors::kNegative, std::move(onClick),
                                 "close");
}

// Returns the object and not the source, so that a caller can either add a manager beside the
// source or fetch the source alone.
GameObject& MakeAudio(Engine& e, const std::string& name) {
    GameObject& o = e.CreateObject(name);
    o.AddComponent<AudioSource>();
    return o;
}

// Camera and backdrop: the board (cells x −4.2…4.2, y 2.2…−6.2) sits in the
// middle of a portrait screen.
void AddBackdrop(Engine& e, PlaySceneRefs& refs) {
    GameObject& camera = e.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetLocalPosition({0.0f, -2.0f, -10.0f});
    Camera& mainCam = camera.AddComponent<Camera>();
    // Half the height of the view in world units: centred on y −2, it reaches from y −12.25 to
    // 8.25.
    mainCam.orthographicSize = 10.25f;
    mainCam.backgroundColor = Color::Bytes(49, 77, 121);

    GameObject& background = e.CreateObject("PlayingBackground");
    background.SetLocalPosition({0.0f, -2.0f, 100.0f});
    auto& bgSprite = background.AddComponent<SpriteRenderer>("", Vec2{14.0f, 24.0f});
    // The backdrop is layered by negative sorting orders: background −10, stripes −9, board frame
    // −5 and the scissors view's dimming sheet −4. A new backdrop sprite has to fit into this
    // ladder.
    bgSprite.sortingOrder = -10;
    refs.playingBackground = &bgSprite;

    GameObject& stripes = e.CreateObject("BG0");
    stripes.SetLocalPosition({0.0f, -2.0f, 95.0f});
    for (int k = 1; k <= 3; ++k) {
        GameObject& stripe = e.CreateObject("BG" + std::to_string(k), &stripes);
        // The three stripes stand at x −4, 0 and 4. They hang under BG0, so moving that object
        // moves them together, while each one is switched on by itself.
        stripe.SetLocalPosition({-4.0f + 4.0f * static_cast<float>(k - 1), 0.0f, 0.0f});
        auto& s = stripe.AddComponent<SpriteRenderer>("", Vec2{1.6f, 24.0f});
        s.color = Color::Bytes(255, 214, 102, 60);
        s.sortingOrder = -9;
        stripe.SetActive(false);
    }

    GameObject& boardFrame = e.CreateObject("BoardFrame");
    boardFrame.SetLocalPosition({0.0f, -2.0f, 50.0f});
    // The frame reaches 5.45 units from its centre, which is 1.25 beyond the outermost cell
    // positions at 4.2. With the view's half height of 10.25 units matching about 667 on the
    // canvas, its lower edge falls at canvas y −355, the figure kBarY is chosen against. Changing
    // the camera size or the frame moves that edge.
    auto& frame =
        boardFrame.AddComponent<SpriteRenderer>(crazy_time::PlainSprite(e), Vec2{10.9f, 10.9f});
    frame.color = Color::Bytes(36, 52, 82);
    frame.sortingOrder = -5;
}

// The shell's templates: floating texts and Crazy Time's rising blocks.
void AddShellTemplates(Engine& e, GameObject& templates, PlaySceneRefs& refs) {
    // GameEnd clones this text and sets the clone's number, colour and font size itself. Without
    // the template it counts each tile as landed and shows no flying numbers.
    GameObject& popTemplate = e.CreateObject("PopTips", &templates);
    auto& popText = popTemplate.AddComponent<TextMesh>("", 80);
    popText.sortingOrder = 5;
    GameObject& blockTemplate = e.CreateObject("ScrollBlock", &templates);
    blockTemplate.SetTag("CrazyBlock");
    blockTemplate.AddComponent<SpriteRenderer>("", Vec2{1.0f, 1.0f}).color =
        Color::Bytes(255, 214, 102, 120);
    blockTemplate.AddComponent<ScrollBlockMove>();
    refs.PopTips = &popTemplate;
    refs.scrollPrefab = &blockTemplate;
}

void AddSoundPlayers(Engine& e, PlaySceneRefs& refs) {
    GameObject& music = MakeAudio(e, "MusicManager");
    // MakeAudio has just added the source, so the lookup cannot come back null.
    auto& musicSource = *music.GetComponent<AudioSource>();
    musicSource.clip = "Audio/bgm";
    musicSource.loop = true;
    music.AddComponent<MusicManager>();
    GameObject& click = MakeAudio(e, "BtnMusicManager");
    click.GetComponent<AudioSource>()->clip = "Audio/click";
    click.AddComponent<BtnMusicManager>();
    // These three sources get no clip here; whoever plays a sound names it, as GameEnd does with
    // "Audio/over" on OprationMusicManager.
    refs.ScoreMusicManager = MakeAudio(e, "ScoreMusicManager").GetComponent<AudioSource>();
    refs.OprationMusicManager = MakeAudio(e, "OprationMusicManager").GetComponent<AudioSource>();
    refs.crazyTimeAudio = MakeAudio(e, "CrazyTimeAudio").GetComponent<AudioSource>();
}

// Crazy Time's falling sparkles and the scissors view over the board.
void AddEffects(Engine& e, PlaySceneRefs& refs) {
    GameObject& crazyParticleObject = e.CreateObject("CrazyParticle");
    // A quarter of a unit above the view's upper edge at 8.25, so that the sparkles are born out
    // of sight and fall into the picture.
    crazyParticleObject.SetLocalPosition({0.0f, 8.5f, -3.0f});
    auto& crazyParticle = crazyParticleObject.AddComponent<ParticleSystem>();
    crazyParticle.loop = true;
    crazyParticle.playOnAwake = true;
    crazyParticle.burstCount = 0;
    crazyParticle.rateOverTime = 25.0f;
    // The system plays from the start but emits nothing until this is switched on. At 25 sparkles
    // a second, each living 3 s, about 75 are then in the air.
    crazyParticle.emissionEnabled = false;
    crazyParticle.shapeSize = {11.0f, 0.5f};
    crazyParticle.direction = 180.0f;
    crazyParticle.spread = 30.0f;
    crazyParticle.startColor = Color::Bytes(255, 214, 102);
    crazyParticle.startLifetime = 3.0f;
    refs.crazyParticle = &crazyParticle;

    GameObject& scciorCameraObject = e.CreateObject("ScciorCamera");
    // Position and size repeat the main camera's. They must change together, or the tiles drawn by
    // this camera would shift against the board underneath.
    scciorCameraObject.SetLocalPosition({0.0f, -2.0f, -10.0f});
    auto& scciorCamera = scciorCameraObject.AddComponent<Camera>();
    scciorCamera.orthographicSize = 10.25f;
    // Drawn after the main camera and without clearing, so this camera adds the objects on layer 8
    // on top of the finished picture. A tile therefore has to be moved to that layer to stand out
    // from the dimmed scene.
    scciorCamera.depth = 1.0f;
    scciorCamera.clearsScreen = false;
    scciorCamera.cullingLayers = {8};
    scciorCamera.SetEnabled(false);
    GameObject& scciorBackground = e.CreateObject("ScciorBackground");
    scciorBackground.SetLocalPosition({0.0f, -2.0f, 60.0f});
    auto& dim = scciorBackground.AddComponent<SpriteRenderer>("", Vec2{14.0f, 24.0f});
    // An alpha of 150 out of 255 lets about 41 % of what lies behind shine through.
    dim.color = Color::Bytes(0, 0, 0, 150);
    dim.sortingOrder = -4;
    scciorBackground.SetActive(false);
    refs.ScciorCamera = &scciorCamera;
    refs.ScciorBackground = &scciorBackground;
}

// Titles, the top corners and the scores.
void AddHeader(GameObject& canvas, const mode_table::ModeEntry& mode, CommonUIManager& ui,
               PlaySceneRefs& refs) {
    using engine::kit::ShadowText;
    // Both titles occupy the same place, so one has to be hidden. The refs keep their objects, not
    // their texts, which lets a title be switched off as a whole.
    refs.ModeCh = &ShadowText(style::Label("ModeCh", canvas, {0.0f, 600.0f}, std::string(mode.chineseName), 56))
                       .gameObject();
    refs.ModeEn = &ShadowText(style::Label("ModeEn", canvas, {0.0f, 600.0f}, std::string(mode.englishName), 52))
                       .gameObject();

    // The click handlers here and below hold a reference to the screen, so it has to live as long
    // as its buttons can be pressed. It is part of the same scene.
    engine::Button& teach = ui_kit::AddDiscButton(canvas, "OpenTeach", {-300.0f, 600.0f}, 96.0f,
                                                  colors::kSecondary, [&ui] { ui.OpenTeach(); });
    style::Label("Text", teach.gameObject(), {0.0f, 3.0f}, "?", ui_kit::kValueSize, {90.0f, 90.0f});
    GameObject& sound = style::Button("PrssSoundBtn", canvas, {300.0f, 600.0f}, {90.0f, 90.0f},
                                      Color::White(), [&ui] { ui.PrssSoundBtn(); });
    refs.SoundBtn = sound.GetComponent<Image>();

    refs.ScoreLanguageTxt =
        &ShadowText(style::Label("ScoreLanguageTxt", canvas, {-160.0f, 510.0f}, "", 34));
    // GameEnd parses this text and the best score's back into numbers and adds to them, so both
    // must hold a bare integer, with no caption or unit.
    refs.ScoreTxt = &ShadowText(style::Label("ScoreTxt", canvas, {-160.0f, 440.0f}, "0", 58));
    refs.BestScoreLanguageTxt =
        &ShadowText(style::Label("BestScoreLanguageTxt", canvas, {160.0f, 510.0f}, "", 34));
    refs.BestScoreTxt = &ShadowText(style::Label("BestScoreTxt", canvas, {160.0f, 440.0f}, "0", 38));
}

// A tool button with its two counts told apart: the uses left in this game
// on a badge at its corner, the stock (all modes) captioned below it.
struct ToolButtonParts {
    engine::Button* button = nullptr;
    Text* left = nullptr;
    Text* stock = nullptr;
    Text* stockCaption = nullptr;
};
// Builds one tool button and returns its parts, because the caller stores them under different
// refs for each tool. The badge and both stock texts are children of the button and move with it.
ToolButtonParts AddToolButton(GameObject& canvas, const std::string& name, float x,
                              const char* sprite, std::function<void()> onClick,
                              const std::string& leftName, const std::string& captionName,
                              const std::string& stockName) {
    GameObject& object = style::Button(name, canvas, {x, kBottomRowY}, {130.0f, 110.0f},
                                       Color::White(), std::move(onClick), sprite);
    ToolButtonParts parts;
    parts.button = object.GetComponent<engine::Button>();
    // The badge is 88 wide around x 40, so it ends at x 84, 19 units past the button's right edge
    // at 65, and it rises 3 units above the top edge.
    Image& badge =
        ui_kit::AddChip(object, leftName + "Badge", {40.0f, 42.0f}, {88.0f, 32.0f}, kTrack);
    parts.left = &style::Label(leftName, badge.gameObject(), {0.0f, 0.0f}, "", 20, {88.0f, 32.0f});
    // Caption and count form one line under the button: the caption's box ends at x −2 and the
    // count's begins at 6, and their alignments push both texts towards that gap of 8. Their lower
    // edge is −470 − 72 − 15 = −557 on the canvas, exactly the limit given for kBottomRowY, so
    // neither can move down.
    parts.stockCaption = &engine::kit::ShadowText(
        style::Label(captionName, object, {-47.0f, -72.0f}, "", 22, {90.0f, 30.0f}));
    parts.stockCaption->alignment = TextAnchor::MiddleRight;
    parts.stock = &engine::kit::ShadowText(
        style::Label(stockName, object, {31.0f, -72.0f}, "0", 24, {50.0f, 30.0f}, Color::White()));
    parts.stock->alignment = TextAnchor::MiddleLeft;
    return parts;
}

// Crazy Time's row just below the board: its label, the ten segments and the
// seconds left, all on a dark track that keeps them readable while the
// background flashes. Then the bottom row: restart, the tool bar, return
// (clear of the bottom 110 units, where an ad banner shows); the praise
// banner and the debug line.
void AddFooter(GameObject& canvas, CommonUIManager& ui, PlaySceneRefs& refs) {
    // The track is drawn first; the row's parts sit on it, beside it in the canvas.
    ui_kit::AddChip(canvas, "CrazyTimeBar", {0.0f, kBarY}, {730.0f, 40.0f}, kTrack);
    refs.CrazyTimeBarTxt = &style::Label("CrazyTimeBarTxt", canvas, {-280.0f, kBarY}, "", 22,
                                         {160.0f, 36.0f}, kBarInk);
    GameObject& progress = AddGroup(canvas, "ProgressRoot", {12.0f, kBarY});
    for (int k = 0; k < 10; ++k) {
        // Segment k stands at −180 + 40k inside a group that is itself at x 12, so the centres run
        // from −168 to 192 on the canvas. With a width of 34 there are 6 units between neighbours,
        // and the row stays clear of the label ending at −200 and the seconds starting at 240.
        GameObject& seg = AddGroup(progress, "Progress" + std::to_string(k),
                                   {-180.0f + 40.0f * static_cast<float>(k), 0.0f});
        // Takes the resting colour from the screen's Crazy Time part, which is why the screen must
        // be added before the footer is built.
        seg.AddComponent<Image>("", Vec2{34.0f, crazy_time::kDarkSegmentHeight}).color =
            ui.crazyTime().colorNormal;
        seg.AddComponent<ProgressFlash>();
    }
    refs.CrazyTimeSecondsTxt = &style::Label("CrazyTimeSecondsTxt", canvas, {300.0f, kBarY}, "", 26,
                                             {120.0f, 36.0f}, kBarInk);
    refs.CrazyTimeSecondsTxt->gameObject().SetActive(false);

    // Restart covers x −358 to −182 and return mirrors it, with the tools at −155 to −25 and 25 to
    // 155 between them. The refresh button's badge reaches x 174, which leaves 8 units before the
    // return button.
    engine::Button& restart =
        ui_kit::AddKitButton(canvas, "ReStartBtn", {-270.0f, kBottomRowY}, {176.0f, 96.0f},
                             colors::kSecondary, [&ui] { ui.ReStartBtn(); });
    refs.ReStartButton = &restart;
    refs.NewGameTxt = &ui_kit::AddButtonLabel(restart, "NewGameTxt", "", TextRole::Body);
    const ToolButtonParts scissors = AddToolButton(
        canvas, "PressScciorBtn", -90.0f, CommonUIManager::ScciorOnPath,
        [&ui] { ui.PressScciorBtn(); }, "ScciorLeftTxt", "ScciorStockTxt", "TotalScciorTxt");
    refs.ScciorBtn = scissors.button;
    refs.ScciorLeftTxt = scissors.left;
    // The names are easily confused: ScciorStockTxt is the caption and TotalScciorTxt the number
    // beside it. The refresh button follows the same pattern.
    refs.ScciorStockTxt = scissors.stockCaption;
    refs.TotalScciorTxt = scissors.stock;
    const ToolButtonParts refresh = AddToolButton(
        canvas, "PressFreashBtn", 90.0f, CommonUIManager::FreashOnPath,
        [&ui] { ui.PressFreashBtn(); }, "FreashLeftTxt", "FreashStockTxt", "TotalFreashTxt");
    refs.FreashBtn = refresh.button;
    refs.FreashLeftTxt = refresh.left;
    refs.FreashStockTxt = refresh.stockCaption;
    refs.TotalFreashTxt = refresh.stock;
    engine::Button& back =
        ui_kit::AddKitButton(canvas, "ReturnMainBtn", {270.0f, kBottomRowY}, {176.0f, 96.0f},
                             colors::kNeutral, [&ui] { ui.ReturnMainBtn(); });
    refs.ReturnMainTxt = &ui_kit::AddButtonLabel(back, "ReturnMainTxt", "", TextRole::Body);

    GameObject& good = AddGroup(canvas, "Good", {0.0f, 120.0f});
    good.AddComponent<PraiseBanner>();
    // The picture lies over the play area, so it is kept from catching touches meant for what is
    // under it.
    AddGroup(good, "Image", {0.0f, 0.0f})
        .AddComponent<Image>("", Vec2{420.0f, 160.0f})
        .raycastTarget = false;
    good.SetActive(false);
    refs.Good = &good;

    // No reference is kept to this line, so its object name is the handle for finding it.
    style::Label("CrazyTimeLog", canvas, {0.0f, -640.0f}, "", 20, {700.0f, 30.0f});
}

// The scissors view's instruction, over the Crazy Time row (the row is of no
// use while a tile is being chosen).
void AddScissorsTip(GameObject& canvas, PlaySceneRefs& refs) {
    // Same centre and width as the Crazy Time track but 4 units taller, so it covers the row
    // completely. That works because it is added after the footer and so draws over it.
    GameObject& tip =
        ui_kit::AddChip(canvas, "ScciorTip", {0.0f, kBarY}, {730.0f, 44.0f}, colors::kSurface)
            .gameObject();
    refs.ScciorTipTxt =
        &style::Label("ScciorTipTxt", tip, {0.0f, 0.0f}, "", 28, {700.0f, 40.0f}, colors::kInk);
    tip.SetActive(false);
    refs.ScciorTip = &tip;
}

void AddRestartPanel(GameObject& canvas, CommonUIManager& ui, PlaySceneRefs& refs) {
    GameObject& restartPanel = AddPanel(canvas, "Restart_panel");
    GameObject& restartCard = ui_kit::AddKitCard(restartPanel, {560.0f, 360.0f});
    refs.RestartPanelTxt = &style::Label("RestartPanelTxt", restartCard, {0.0f, 64.0f}, "", 34,
                                         {496.0f, 80.0f}, colors::kInk);
    // The two buttons are 216 wide around x −120 and 120, which leaves 24 units between them. Only
    // the confirming one is kept in the refs.
    refs.PressRestartButton = &GlyphButton(
        restartCard, "PressRestart", {-120.0f, -80.0f}, {216.0f, 96.0f}, colors::kPositive,
        [&ui] { ui.PressRestart(); }, "check");
    GlyphButton(
        restartCard, "Continue", {120.0f, -80.0f}, {216.0f, 96.0f}, colors::kNegative,
        [&ui] { ui.Continue(); }, "close");
    refs.RestartPanel = &restartPanel;
}

// Teaching panel: two pictures and a close button.
void AddTeachPanel(GameObject& canvas, CommonUIManager& ui, PlaySceneRefs& refs) {
    GameObject& teach = AddPanel(canvas, "Teach_Panel");
    // The pictures cover y 50 to 470 and −410 to 10, and the close button's upper edge is at −422.
    // Taller pictures would run into each other or into the button.
    refs.TeachOnePic = &AddGroup(teach, "TeachOnePic", {0.0f, 260.0f})
                            .AddComponent<Image>("", Vec2{600.0f, 420.0f});
    refs.TeachTwoPic = &AddGroup(teach, "TeachTwoPic", {0.0f, -200.0f})
                            .AddComponent<Image>("", Vec2{600.0f, 420.0f});
    // The cards are drawn for a wider frame; keep their proportions.
    refs.TeachOnePic->preserveAspect = true;
    refs.TeachTwoPic->preserveAspect = true;
    // The label is chosen once, while the scene is being built: Language 1 gives the Chinese text,
    // any other value "OK". A later change of language does not reach it through this code.
    KitButton(
        teach, "CloseTeach", {0.0f, kBottomRowY}, {240.0f, 96.0f}, colors::kPrimary,
        [&ui] { ui.CloseTeach(); }, GlobalManager::Instance().Language == 1 ? "知道了" : "OK");
    refs.TeachPanel = &teach;
}

// Tool panel (use the chosen tool) and free panel (an empty stock, refilled by a video).
void AddToolPanels(GameObject& canvas, CommonUIManager& ui, PlaySceneRefs& refs) {
    GameObject& toolPanel = AddPanel(canvas, "Tool_panel");
    GameObject& toolCard = ui_kit::AddKitCard(toolPanel, {560.0f, 460.0f});
    refs.ToolImage = &AddGroup(toolCard, "ToolImage", {0.0f, 110.0f})
                          .AddComponent<Image>("", Vec2{140.0f, 140.0f});
    refs.ToolPanelTxt = &style::Label("ToolPanelTxt", toolCard, {0.0f, -10.0f}, "",
                                      ui_kit::kBodySize, {496.0f, 70.0f}, colors::kInk);
    GlyphButton(
        toolCard, "UseToolBtn", {0.0f, -128.0f}, {240.0f, 96.0f}, colors::kPositive,
        [&ui] { ui.UseToolBtn(); }, "check");
    // With a radius of 36 the disc stays 20 units inside the card's right edge and 18 below its
    // top. The free panel's card is 40 taller, so its disc sits 20 higher to keep the same
    // margins.
    CloseDisc(toolCard, "CloseToolPanel", {224.0f, 176.0f}, [&ui] { ui.CloseToolPanel(); });
    refs.ToolPanel = &toolPanel;

    // The free panel says what its video gives; while the video waits for its
    // cooldown the clock and its caption stand in for the video button's label.
    GameObject& freePanel = AddPanel(canvas, "Free_panel");
    GameObject& freeCard = ui_kit::AddKitCard(freePanel, {560.0f, 500.0f});
    for (int k = 0; k < 2; ++k) {
        // Pushed in the order of k, so a picture's index in the list matches the number in its
        // name; they stand at x −80 and 80.
        refs.FreePanelToolImage.push_back(
            &AddGroup(freeCard, "FreePanelToolImage" + std::to_string(k),
                      {-80.0f + 160.0f * static_cast<float>(k), 140.0f})
                 .AddComponent<Image>("", Vec2{120.0f, 120.0f}));
    }
    refs.FreePanelTxt = &style::Label("FreePanelTxt", freeCard, {0.0f, 20.0f}, "",
                                      ui_kit::kBodySize, {496.0f, 80.0f}, colors::kInk);
    refs.FreePanelTimeTxt = &style::Label("FreePanelTimeTxt", freeCard, {90.0f, -60.0f}, "00:00",
                                          34, {120.0f, 50.0f}, colors::kInk);
    refs.FreePanelTimeTxt->alignment = TextAnchor::MiddleLeft;
    // The caption is a child of the clock, so hiding the clock hides both. Its centre is −180 from
    // the clock's, at x −90 on the card, and with a width of 240 it ends at x 30, just where the
    // clock's box begins. The opposite alignments make the two read as one line.
    refs.FreePanelWaitTxt =
        &style::Label("FreePanelWaitTxt", refs.FreePanelTimeTxt->gameObject(), {-180.0f, 0.0f}, "",
                      28, {240.0f, 50.0f}, colors::kMutedInk);
    refs.FreePanelWaitTxt->alignment = TextAnchor::MiddleRight;
    engine::Button& watchTool =
        ui_kit::AddKitButton(freeCard, "GetPropByWatch", {0.0f, -160.0f}, {264.0f, 96.0f},
                             colors::kPositive, [&ui] { ui.GetPropByWatch(); });
    refs.WatchVideoBtn = &watchTool;
    // The play sign sits in a group of its own, so that it can be hidden without hiding the
    // button.
    GameObject& videoImage =
        AddGroup(watchTool.gameObject(), "VideoImage", {0.0f, ui_kit::kButtonLip * 0.5f});
    refs.WatchVideoTxt =
        &style::Label("Text", videoImage, {0.0f, 0.0f}, "▶", ui_kit::kValueSize, {232.0f, 88.0f});
    refs.VideoImage = &videoImage;
    CloseDisc(freeCard, "CloseFreePanel", {224.0f, 196.0f}, [&ui] { ui.CloseFreePanel(); });
    refs.FreePanel = &freePanel;
}

// Crazy Time offer. Its title is a deeper orange than the main buttons', so
// that it keeps 3.4 : 1 on the white card.
constexpr Color kCrazyTitleInk = Color::Bytes(214, 110, 20);

void AddCrazyPanel(GameObject& canvas, CommonUIManager& ui, PlaySceneRefs& refs) {
    GameObject& crazyPanel = AddPanel(canvas, "Crazy_panel");
    GameObject& crazyBg =
        ui_kit::AddSurface(crazyPanel, "Crazy_bg", {0.0f, 0.0f}, {600.0f, 560.0f}).gameObject();
    refs.crazyTimeContent =
        &style::Label("Crazy_txt", crazyBg, {0.0f, 40.0f}, "", 32, {536.0f, 160.0f}, colors::kInk);
    // Added to the panel after the surface, not to the surface itself, so the title draws over it.
    GameObject& crazyTitle = AddGroup(crazyPanel, "Crazy_title", {0.0f, 230.0f});
    refs.crazyTitle =
        &style::Label("Text", crazyTitle, {0.0f, 0.0f}, "", 52, {500.0f, 90.0f}, kCrazyTitleInk);
    refs.crazyTitle->bold = true;
    refs.crazyTimeWatch = &ui_kit::AddButtonLabel(
        ui_kit::AddKitButton(crazyPanel, "watch_Btn", {0.0f, -136.0f}, {288.0f, 96.0f},
                             colors::kPositive, [&ui] { ui.WatchVideoForCrazyTime(); }),
        "Text", "");
    // This button has the same place and size as watch_Btn and is added later, so it would cover
    // it if both were shown. Just one of the two may be active at a time. It is not in the refs
    // and has to be reached through its name.
    KitButton(
        crazyPanel, "nowatch_Btn", {0.0f, -136.0f}, {288.0f, 96.0f}, colors::kPrimary,
        [&ui] { ui.CrazyTimeNoAds(); }, "");
    CloseDisc(crazyPanel, "cancel_Btn", {248.0f, 232.0f}, [&ui] { ui.CrazyTimeCancel(); });
    refs.crazyTimePanel = &crazyPanel;
}

// The message pop-up, last on the canvas: it answers a panel's button
// ("No resources"), so it draws over every panel.
void AddPopUp(GameObject& canvas, PlaySceneRefs& refs) {
    GameObject& popUpPanel = ui_kit::AddChip(canvas, "PopUp", {0.0f, -250.0f}, {460.0f, 90.0f},
                                             Color::Bytes(20, 28, 40, 220))
                                 .gameObject();
    popUpPanel.AddComponent<PopUpPanel>();
    refs.popUp = &style::Label("popUp", popUpPanel, {0.0f, 0.0f}, "", 34, {440.0f, 80.0f});
    // Hidden until there is a message to show.
    popUpPanel.SetActive(false);
}

}  // namespace

// Runs the build in an order that later steps depend on: the screen has to exist before the
// buttons that call it, and panels come after the header and footer that they cover. The hook's
// status line and panels are slotted in at fixed points and take their drawing order from there.
void BuildPlayScene(Engine& e, const mode_table::ModeEntry& mode, PlaySceneHook& hook) {
    PlaySceneRefs refs;
    AddBackdrop(e, refs);

    // Templates are never shown themselves.
    GameObject& templates = e.CreateObject("Templates");
    // Switched off before anything is added, so that the hook's templates and the shell's are
    // hidden from the start.
    templates.SetActive(false);
    // The canvas is still null here. The hook's AddTemplates and AddBoard run before it is filled
    // in and must not use it; AddStatus, AddPanels and Finish can.
    PlayScene scene{e, mode, templates, nullptr, refs};
    hook.AddTemplates(scene);
    AddShellTemplates(e, templates, refs);

    AddSoundPlayers(e, refs);
    hook.AddBoard(scene);
    AddEffects(e, refs);

    GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    scene.canvas = &canvas;
    GameObject& screenObject = e.CreateObject(hook.ScreenName());
    screenObject.SetActive(false);  // woken once every reference is set
    CommonUIManager& ui = hook.AddScreen(screenObject);

    AddHeader(canvas, mode, ui, refs);
    hook.AddStatus(scene);
    AddFooter(canvas, ui, refs);
    AddScissorsTip(canvas, refs);
    AddRestartPanel(canvas, ui, refs);
    AddTeachPanel(canvas, ui, refs);
    hook.AddPanels(scene);
    AddToolPanels(canvas, ui, refs);
    AddCrazyPanel(canvas, ui, refs);
    AddPopUp(canvas, refs);

    // The hook's last chance to work on the scene before the refs are moved into the screen. After
    // that move the local refs must not be read again.
    hook.Finish(scene);
    ui.SetScene(std::move(refs));
    screenObject.SetActive(true);
}

}  // namespace play_screen
