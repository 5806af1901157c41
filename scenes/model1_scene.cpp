/*
 * Builds the play scene of the plus-one mode and wires it together. Tile, particle, pop-up and
 * block templates are made under an inactive parent, followed by the sound players, the board
 * builder and controller, the effects and finally the canvas with its panels. OneUIManager is the
 * hub: it receives pointers to these objects, and the buttons call back into it through captured
 * references. Its object stays inactive while the fields are filled and is activated as the very
 * last step, so new wiring has to go before that.
 */
#include "scenes/model1_scene.hpp"

#include <functional>
#include <string>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "menus/menu_widgets.hpp"
#include "modes/plus_one/one_ctrl_manager.hpp"
#include "modes/plus_one/one_init_manager.hpp"
#include "modes/plus_one/one_ui_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/world_clip.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/crazy_time/plain_sprite.hpp"
#include "play_screen/pop_up_panel.hpp"
#include "play_screen/praise_banner.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/music_manager.hpp"
#include "presentation/particle.hpp"
#include "presentation/progress_flash.hpp"
#include "presentation/scroll_block_move.hpp"

namespace scenes {

namespace {

using namespace engine;
using menus::AddGroup;
using OneUI::OneUIManager;

// Alpha 200 of 255 lets a little over a fifth of the scene show through an open panel.
constexpr Color kPanelShade = Color::Bytes(20, 28, 40, 200);
constexpr Color kCard = Color::Bytes(246, 241, 230);
constexpr Color kButton = Color::Bytes(242, 140, 40);
constexpr Color kButtonQuiet = Color::Bytes(124, 179, 186);
constexpr Color kInk = Color::Bytes(60, 60, 70);

// Puts the text on a child object of its own and returns the component, so a caller can keep the
// Text itself or go through gameObject() to switch the whole label.
Text& Label(const std::string& name, GameObject& parent, Vec2 at, const std::string& text, int size,
            Vec2 box = {320.0f, 70.0f}, Color color = Color::White()) {
    Text& t = AddGroup(parent, name, at).AddComponent<Text>(text, size, box);
    t.color = color;
    return t;
}

// A button named after the operation it calls, with an optional label.
GameObject& MakeButton(const std::string& name, GameObject& parent, Vec2 at, Vec2 size, Color color,
                       std::function<void()> onClick, const std::string& sprite = "") {
    // The name also serves as a lookup key: several callers find the button again with Find to put
    // a label on it, so renaming one means changing both places.
    GameObject& o = AddGroup(parent, name, at);
    o.AddComponent<Image>(sprite, size).color = color;
    o.AddComponent<Button>().AddListener(std::move(onClick));
    return o;
}

// A full-screen panel that catches every press beneath it, hidden.
GameObject& MakePanel(const std::string& name, GameObject& canvas) {
    GameObject& panel = AddGroup(canvas, name, {0.0f, 0.0f});
    panel.AddComponent<Image>("", Vec2{750.0f, 1334.0f}).color = kPanelShade;
    // Hidden before it has content, so children added later stay out of sight until the panel
    // itself is activated.
    panel.SetActive(false);
    return panel;
}

// Adds the card at the panel's centre. Positions of its children are measured from there: a 560 by
// 360 card reaches 280 to either side and 180 up and down.
GameObject& Card(GameObject& panel, Vec2 size) {
    GameObject& card = AddGroup(panel, "Card", {0.0f, 0.0f});
    card.AddComponent<Image>("", size).color = kCard;
    return card;
}

// The tile template: the record, its picture and its number text.
GameObject& MakeTileTemplate(Engine& e, GameObject& templates) {
    GameObject& tile = e.CreateObject("Chess", &templates);
    tile.AddComponent<Chess>();
    // One unit in the draw order, shown only inside the board frame.
    tile.AddComponent<SortingGroup>();
    // These corners repeat the board frame's edges: centre y -2 and size 10.9 give -2 - 5.45 =
    // -7.45 and -2 + 5.45 = 3.45. Move or resize the frame and this must follow, or tiles are cut
    // off at the wrong place.
    tile.AddComponent<WorldClip>(Vec2{-5.45f, -7.45f}, Vec2{5.45f, 3.45f});
    e.CreateObject("Sprite", &tile).AddComponent<SpriteRenderer>("", Vec2{2.0f, 2.0f});
    GameObject& number = e.CreateObject("Text", &tile);
    // Slightly nearer to the camera, which looks from z -10, so the number lies in front of its
    // picture.
    number.SetLocalPosition({0.0f, 0.0f, -0.05f});
    TextMesh& text = number.AddComponent<TextMesh>("", 100);
    text.characterSize = 0.1f;
    text.color = Color::White();
    return tile;
}

// A sparkle holder: child 0 the merge burst, child 1 the burst of a miss.
GameObject& MakeParticleTemplate(Engine& e, GameObject& templates) {
    GameObject& holder = e.CreateObject("ChessParticle", &templates);
    holder.AddComponent<::Particle>();
    // The order of the names fixes the child indices, so swapping them would swap the two effects
    // for code that picks a child by index.
    for (const char* name : {"SumEffect", "ClickEffect"}) {
        GameObject& child = e.CreateObject(name, &holder);
        child.SetLocalPosition({0.0f, 0.0f, -1.0f});
        auto& ps = child.AddComponent<ParticleSystem>();
        ps.playOnAwake = false;
        // Wrapping the name in std::string compares the characters; comparing the raw pointers
        // would not reliably do so.
        ps.burstCount = std::string(name) == "SumEffect" ? 28 : 10;
        ps.startSpeed = std::string(name) == "SumEffect" ? 5.0f : 2.5f;
        ps.startLifetime = 0.6f;
        ps.duration = 0.6f;
        child.SetActive(false);
    }
    return holder;
}

// Returns the object and not the source, so callers can add a manager beside it.
// GetComponent<AudioSource>() on the result finds the source added here. With no parent given, the
// object stands at the top level.
GameObject& MakeAudio(Engine& e, const std::string& name, GameObject* parent = nullptr) {
    GameObject& o = e.CreateObject(name, parent);
    o.AddComponent<AudioSource>();
    return o;
}

}  // namespace

// Creates everything inside the given engine and returns nothing. The references taken along the
// way are stored as raw pointers or captured by button handlers, so those objects must live as
// long as the play screen uses them.
void BuildModel1Scene(Engine& e) {
    // --- camera and backdrop: the board (cells x −4.2…4.2, y 2.2…−6.2) sits in
    // the middle of a portrait screen ---
    GameObject& camera = e.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetLocalPosition({0.0f, -2.0f, -10.0f});
    Camera& mainCam = camera.AddComponent<Camera>();
    // Half the visible height: with the camera at y -2 the view runs from -12.25 to 8.25. The 1334
    // unit high canvas covers the same 20.5 units, about 65 canvas units to one world unit, which
    // is how the bars on the canvas line up with the board.
    mainCam.orthographicSize = 10.25f;
    mainCam.backgroundColor = Color::Bytes(49, 77, 121);

    GameObject& background = e.CreateObject("PlayingBackground");
    background.SetLocalPosition({0.0f, -2.0f, 100.0f});
    auto& bgSprite = background.AddComponent<SpriteRenderer>("", Vec2{14.0f, 24.0f});
    // The backdrop layers are ordered by this value: background -10, stripes -9, board frame -5
    // and the dimming layer -4.
    bgSprite.sortingOrder = -10;

    GameObject& stripes = e.CreateObject("BG0");
    stripes.SetLocalPosition({0.0f, -2.0f, 95.0f});
    for (int k = 1; k <= 3; ++k) {
        GameObject& stripe = e.CreateObject("BG" + std::to_string(k), &stripes);
        // Gives x = -4, 0 and 4 for BG1 to BG3. Each stripe is 1.6 wide, leaving 2.4 between
        // neighbours.
        stripe.SetLocalPosition({-4.0f + 4.0f * static_cast<float>(k - 1), 0.0f, 0.0f});
        auto& s = stripe.AddComponent<SpriteRenderer>("", Vec2{1.6f, 24.0f});
        s.color = Color::Bytes(255, 214, 102, 60);
        s.sortingOrder = -9;
        stripe.SetActive(false);
    }

    GameObject& boardFrame = e.CreateObject("BoardFrame");
    boardFrame.SetLocalPosition({0.0f, -2.0f, 50.0f});
    // The frame is 10.9 wide, while five cells of 2.1 take 10.5, so a rim of 0.2 shows on each
    // side.
    auto& frame =
        boardFrame.AddComponent<SpriteRenderer>(crazy_time::PlainSprite(e), Vec2{10.9f, 10.9f});
    frame.color = Color::Bytes(36, 52, 82);
    frame.sortingOrder = -5;

    // --- templates (never shown themselves) ---
    GameObject& templates = e.CreateObject("Templates");
    // Switched off before any template is added, so none of them is ever active in the scene while
    // it is being put together.
    templates.SetActive(false);
    GameObject& tileTemplate = MakeTileTemplate(e, templates);
    // A second, separate object of the same build. Changing one template later leaves the other
    // alone, while a change in MakeTileTemplate reaches both.
    GameObject& moveTemplate = MakeTileTemplate(e, templates);
    moveTemplate.SetName("MoveChess");
    GameObject& particleTemplate = MakeParticleTemplate(e, templates);
    GameObject& popTemplate = e.CreateObject("PopTips", &templates);
    auto& popText = popTemplate.AddComponent<TextMesh>("", 80);
    popText.sortingOrder = 5;
    GameObject& blockTemplate = e.CreateObject("ScrollBlock", &templates);
    blockTemplate.SetTag("CrazyBlock");
    blockTemplate.AddComponent<SpriteRenderer>("", Vec2{1.0f, 1.0f}).color =
        Color::Bytes(255, 214, 102, 120);
    blockTemplate.AddComponent<ScrollBlockMove>();

    // --- sound players ---
    GameObject& music = MakeAudio(e, "MusicManager");
    // The dereference relies on MakeAudio having added the source. This object is active, so clip
    // and loop are set before MusicManager joins it.
    auto& musicSource = *music.GetComponent<AudioSource>();
    musicSource.clip = "Audio/bgm";
    musicSource.loop = true;
    music.AddComponent<MusicManager>();
    GameObject& click = MakeAudio(e, "BtnMusicManager");
    click.GetComponent<AudioSource>()->clip = "Audio/click";
    click.AddComponent<BtnMusicManager>();
    // These three players get no clip and no manager here. Their sources are handed to the play
    // screen at the end.
    GameObject& scoreMusic = MakeAudio(e, "ScoreMusicManager");
    GameObject& moveMusic = MakeAudio(e, "OprationMusicManager");
    GameObject& crazyAudio = MakeAudio(e, "CrazyTimeAudio");

    // --- board builder and controller (shown by the play screen) ---
    GameObject& initObject = e.CreateObject("OneInitManager");
    // Made inactive before the component is added, so the prefab is in place by the time the
    // object is first activated.
    initObject.SetActive(false);
    auto& init = initObject.AddComponent<OneInitManager>();
    init.Prefab = &tileTemplate;

    GameObject& ctrlObject = e.CreateObject("OneCtrlManager");
    // Sits on the board's centre, because the touch area has no offset of its own. Its 10.5 square
    // then spans x -5.25 to 5.25 and y -7.25 to 3.25, exactly five cells of 2.1 each way.
    ctrlObject.SetLocalPosition({0.0f, -2.0f, 0.0f});
    ctrlObject.SetActive(false);
    auto& area = ctrlObject.AddComponent<TouchArea>(Vec2{10.5f, 10.5f});
    // A second switch besides the inactive object: activating the controller alone does not yet
    // let touches in, the area has to be enabled too.
    area.SetEnabled(false);
    auto& ctrl = ctrlObject.AddComponent<OneCtrlManager>();
    ctrl.ParticlePrefab = &particleTemplate;
    ctrl.ChessPrefab = &moveTemplate;

    // --- effects ---
    GameObject& crazyParticleObject = e.CreateObject("CrazyParticle");
    // Just above the top edge of the view at 8.25, so particles start out of sight.
    crazyParticleObject.SetLocalPosition({0.0f, 8.5f, -3.0f});
    auto& crazyParticle = crazyParticleObject.AddComponent<ParticleSystem>();
    crazyParticle.loop = true;
    crazyParticle.playOnAwake = true;
    crazyParticle.burstCount = 0;
    crazyParticle.rateOverTime = 25.0f;
    // The system loops from the start but emits nothing. Turning this flag on is enough to start
    // the stream; at 25 a second and 3 seconds of life, about 75 particles are then alive at once.
    crazyParticle.emissionEnabled = false;
    crazyParticle.shapeSize = {11.0f, 0.5f};
    crazyParticle.direction = 180.0f;
    crazyParticle.spread = 30.0f;
    crazyParticle.startColor = Color::Bytes(255, 214, 102);
    crazyParticle.startLifetime = 3.0f;

    GameObject& scciorCameraObject = e.CreateObject("ScciorCamera");
    scciorCameraObject.SetLocalPosition({0.0f, -2.0f, -10.0f});
    auto& scciorCamera = scciorCameraObject.AddComponent<Camera>();
    // Position and size must equal the main camera's, or the objects this camera draws would shift
    // against the board. It shows layer 8 alone, on top of the finished picture, which is why it
    // does not clear the screen.
    scciorCamera.orthographicSize = 10.25f;
    scciorCamera.depth = 1.0f;
    scciorCamera.clearsScreen = false;
    scciorCamera.cullingLayers = {8};
    scciorCamera.SetEnabled(false);
    GameObject& scciorBackground = e.CreateObject("ScciorBackground");
    scciorBackground.SetLocalPosition({0.0f, -2.0f, 60.0f});
    auto& dim = scciorBackground.AddComponent<SpriteRenderer>("", Vec2{14.0f, 24.0f});
    dim.color = Color::Bytes(0, 0, 0, 150);
    // One above the board frame's -5, so the dimming layer goes over the frame although its z of
    // 60 is farther away than the frame's 50.
    dim.sortingOrder = -4;
    scciorBackground.SetActive(false);

    // --- the play screen ---
    GameObject& canvasObject = e.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    GameObject& uiObject = e.CreateObject("OneUIManager");
    uiObject.SetActive(false);  // woken once every field is set
    auto& ui = uiObject.AddComponent<OneUIManager>();

    // Titles per language.
    ui.ModeCh = &Label("ModeCh", canvasObject, {0.0f, 600.0f}, "加一", 56).gameObject();
    ui.ModeEn = &Label("ModeEn", canvasObject, {0.0f, 600.0f}, "Plus One", 52).gameObject();

    // Top corners: teaching and sound.
    MakeButton("OpenTeach", canvasObject, {-300.0f, 600.0f}, {90.0f, 90.0f}, kButtonQuiet,
               [&ui] { ui.OpenTeach(); });
    // Find must return the button made just above, since its result is dereferenced at once. The
    // same pattern is used for the labels in the panels below.
    Label("Text", *canvasObject.Find("OpenTeach"), {0.0f, 0.0f}, "?", 54, {90.0f, 90.0f});
    GameObject& sound = MakeButton("PrssSoundBtn", canvasObject, {300.0f, 600.0f}, {90.0f, 90.0f},
                                   Color::White(), [&ui] { ui.PrssSoundBtn(); });
    ui.SoundBtn = sound.GetComponent<Image>();

    // Score and best.
    ui.ScoreLanguageTxt = &Label("ScoreLanguageTxt", canvasObject, {-160.0f, 510.0f}, "", 34);
    ui.ScoreTxt = &Label("ScoreTxt", canvasObject, {-160.0f, 440.0f}, "0", 58);
    ui.BestScoreLanguageTxt =
        &Label("BestScoreLanguageTxt", canvasObject, {160.0f, 510.0f}, "", 34);
    ui.BestScoreTxt = &Label("BestScoreTxt", canvasObject, {160.0f, 440.0f}, "0", 38);

    // Health bar, just above the board.
    GameObject& health = AddGroup(canvasObject, "HealthBar", {0.0f, 372.0f});
    for (int k = 0; k < 5; ++k) {
        // Runs from x = -168 to 168 in steps of 84. Segments are 76 wide, leaving gaps of 8.
        // HealthArr is filled from left to right, so index 0 is the leftmost segment, named
        // Health1.
        GameObject& seg = AddGroup(health, "Health" + std::to_string(k + 1),
                                   {-168.0f + 84.0f * static_cast<float>(k), 0.0f});
        ui.HealthArr[static_cast<std::size_t>(k)] =
            &seg.AddComponent<Image>("", Vec2{76.0f, 20.0f});
    }

    // Crazy Time bar, just below the board.
    GameObject& progress = AddGroup(canvasObject, "ProgressRoot", {0.0f, -376.0f});
    for (int k = 0; k < 10; ++k) {
        // Ten segments from x = -243 to 243, 48 wide with gaps of 6. Unlike the health bar, names
        // count from 0 and no pointers are stored, so name and child order are what identify a
        // segment.
        GameObject& seg = AddGroup(progress, "Progress" + std::to_string(k),
                                   {-243.0f + 54.0f * static_cast<float>(k), 0.0f});
        // Takes the resting colour from the play screen, which therefore has to exist before this
        // bar is built.
        seg.AddComponent<Image>("", Vec2{48.0f, 18.0f}).color = ui.colorNormal;
        seg.AddComponent<ProgressFlash>();
    }

    // Bottom row: restart, scissors, refresh, return.
    GameObject& restart = MakeButton("ReStartBtn", canvasObject, {-270.0f, -520.0f},
                                     {170.0f, 96.0f}, kButton, [&ui] { ui.ReStartBtn(); });
    ui.NewGameTxt = &Label("NewGameTxt", restart, {0.0f, 0.0f}, "", 30, {165.0f, 90.0f});
    GameObject& scissors = MakeButton(
        "PressScciorBtn", canvasObject, {-90.0f, -520.0f}, {130.0f, 110.0f}, Color::White(),
        [&ui] { ui.PressScciorBtn(); }, "Sprites/icon/OnSccior");
    // Keeps the Button and not the object, so the play screen can control pressing apart from the
    // icon. The refresh button is wired the same way.
    ui.ScciorBtn = scissors.GetComponent<Button>();
    ui.TotalScciorTxt = &Label("TotalScciorTxt", scissors, {45.0f, -45.0f}, "0", 30, {60.0f, 40.0f},
                               Color::White());
    GameObject& refresh = MakeButton(
        "PressFreashBtn", canvasObject, {90.0f, -520.0f}, {130.0f, 110.0f}, Color::White(),
        [&ui] { ui.PressFreashBtn(); }, "Sprites/icon/OnFreash");
    ui.FreashBtn = refresh.GetComponent<Button>();
    ui.TotalFreashTxt =
        &Label("TotalFreashTxt", refresh, {45.0f, -45.0f}, "0", 30, {60.0f, 40.0f}, Color::White());
    GameObject& back = MakeButton("ReturnMainBtn", canvasObject, {270.0f, -520.0f}, {170.0f, 96.0f},
                                  kButtonQuiet, [&ui] { ui.ReturnMainBtn(); });
    ui.ReturnMainTxt = &Label("ReturnMainTxt", back, {0.0f, 0.0f}, "", 30, {165.0f, 90.0f});

    // Praise banner and the message pop-up.
    GameObject& good = AddGroup(canvasObject, "Good", {0.0f, 120.0f});
    good.AddComponent<PraiseBanner>();
    // The banner lies over the board, so its picture must not take presses meant for what is
    // beneath it. The pop-up's backing is set up likewise.
    AddGroup(good, "Image", {0.0f, 0.0f})
        .AddComponent<Image>("", Vec2{420.0f, 160.0f})
        .raycastTarget = false;
    good.SetActive(false);
    ui.Good = &good;

    GameObject& popUpPanel = AddGroup(canvasObject, "PopUp", {0.0f, -250.0f});
    auto& popBack = popUpPanel.AddComponent<Image>("", Vec2{460.0f, 90.0f});
    popBack.color = Color::Bytes(20, 28, 40, 220);
    popBack.raycastTarget = false;
    popUpPanel.AddComponent<PopUpPanel>();
    // The play screen holds the text, while the visible box is its parent: showing a message takes
    // activating that parent as well as setting the text.
    ui.popUp = &Label("popUp", popUpPanel, {0.0f, 0.0f}, "", 34, {440.0f, 80.0f});
    popUpPanel.SetActive(false);

    Label("CrazyTimeLog", canvasObject, {0.0f, -640.0f}, "", 20, {700.0f, 30.0f});

    // Restart confirmation.
    GameObject& restartPanel = MakePanel("Restart_panel", canvasObject);
    GameObject& restartCard = Card(restartPanel, {560.0f, 360.0f});
    ui.RestartPanelTxt =
        &Label("RestartPanelTxt", restartCard, {0.0f, 70.0f}, "", 36, {520.0f, 80.0f}, kInk);
    MakeButton("PressRestart", restartCard, {-120.0f, -80.0f}, {200.0f, 90.0f}, kButton,
               [&ui] { ui.PressRestart(); });
    Label("Text", *restartCard.Find("PressRestart"), {0.0f, 0.0f}, "✓", 44, {200.0f, 90.0f});
    MakeButton("Continue", restartCard, {120.0f, -80.0f}, {200.0f, 90.0f}, kButtonQuiet,
               [&ui] { ui.Continue(); });
    Label("Text", *restartCard.Find("Continue"), {0.0f, 0.0f}, "✕", 44, {200.0f, 90.0f});
    ui.RestartPanel = &restartPanel;

    // Teaching panel: two pictures and a close button.
    GameObject& teach = MakePanel("Teach_Panel", canvasObject);
    // The first picture spans y 50 to 470 and the second -410 to 10, which leaves 40 between them
    // and room for the close button below, whose top is at -472.
    ui.TeachOnePic = &AddGroup(teach, "TeachOnePic", {0.0f, 260.0f})
                          .AddComponent<Image>("", Vec2{600.0f, 420.0f});
    ui.TeachTwoPic = &AddGroup(teach, "TeachTwoPic", {0.0f, -200.0f})
                          .AddComponent<Image>("", Vec2{600.0f, 420.0f});
    // The cards are drawn for a wider frame; keep their proportions.
    ui.TeachOnePic->preserveAspect = true;
    ui.TeachTwoPic->preserveAspect = true;
    MakeButton("CloseTeach", teach, {0.0f, -520.0f}, {240.0f, 96.0f}, kButton,
               [&ui] { ui.CloseTeach(); });
    // The language is read once, while the scene is built, so this label does not follow a later
    // change of language by itself.
    Label("Text", *teach.Find("CloseTeach"), {0.0f, 0.0f},
          GlobalManager::Instance().Language == 1 ? "知道了" : "OK", 40, {240.0f, 96.0f});
    ui.TeachPanel = &teach;

    // The revive offer.
    GameObject& watch = MakePanel("Watch_panel", canvasObject);
    GameObject& watchCard = Card(watch, {580.0f, 520.0f});
    // Each language has a group of its own at the same spot. The groups are handed over, so the
    // play screen can show one and hide the other.
    GameObject& reviveCh = AddGroup(watchCard, "Revival_CH", {0.0f, 150.0f});
    Label("Text", reviveCh, {0.0f, 0.0f}, "生命耗尽！\n观看视频复活？", 38, {540.0f, 120.0f}, kInk);
    GameObject& reviveEn = AddGroup(watchCard, "Revival_EN", {0.0f, 150.0f});
    Label("Text", reviveEn, {0.0f, 0.0f}, "Out of health!\nWatch a video to revive?", 34,
          {540.0f, 120.0f}, kInk);
    // Starts from the countdown constant, so the number first shown follows any change to it.
    ui.RevivalTimeTxt =
        &Label("RevivalTimeTxt", watchCard, {0.0f, 20.0f}, std::to_string(kReviveCountdownSeconds),
               80, {200.0f, 110.0f}, kButton);
    MakeButton("WatchVideoForRevival", watchCard, {0.0f, -110.0f}, {300.0f, 96.0f}, kButton,
               [&ui] { ui.WatchVideoForRevival(); });
    Label("Text", *watchCard.Find("WatchVideoForRevival"), {0.0f, 0.0f}, "▶", 44, {300.0f, 96.0f});
    MakeButton("NotWatchVideoBtn", watchCard, {0.0f, -210.0f}, {220.0f, 70.0f}, kButtonQuiet,
               [&ui] { ui.NotWatchVideoBtn(); });
    Label("Text", *watchCard.Find("NotWatchVideoBtn"), {0.0f, 0.0f}, "✕", 36, {220.0f, 70.0f});
    ui.RevivalPanel = &watch;
    ui.Revival_CH = &reviveCh;
    ui.Revival_EN = &reviveEn;

    // Tool panel: use the chosen tool.
    GameObject& toolPanel = MakePanel("Tool_panel", canvasObject);
    GameObject& toolCard = Card(toolPanel, {560.0f, 460.0f});
    ui.ToolImage = &AddGroup(toolCard, "ToolImage", {0.0f, 110.0f})
                        .AddComponent<Image>("", Vec2{140.0f, 140.0f});
    ui.ToolPanelTxt =
        &Label("ToolPanelTxt", toolCard, {0.0f, -10.0f}, "", 30, {520.0f, 70.0f}, kInk);
    MakeButton("UseToolBtn", toolCard, {0.0f, -120.0f}, {240.0f, 90.0f}, kButton,
               [&ui] { ui.UseToolBtn(); });
    Label("Text", *toolCard.Find("UseToolBtn"), {0.0f, 0.0f}, "✓", 44, {240.0f, 90.0f});
    // Tucked into the top right corner: the edges reach x 265 and y 215 on a card that ends at 280
    // and 230, a margin of 15. Resizing the card means moving this button.
    MakeButton("CloseToolPanel", toolCard, {230.0f, 180.0f}, {70.0f, 70.0f}, kButtonQuiet,
               [&ui] { ui.CloseToolPanel(); });
    Label("Text", *toolCard.Find("CloseToolPanel"), {0.0f, 0.0f}, "✕", 32, {70.0f, 70.0f});
    ui.ToolPanel = &toolPanel;

    // Free panel: an empty stock, refilled by a video.
    GameObject& freePanel = MakePanel("Free_panel", canvasObject);
    GameObject& freeCard = Card(freePanel, {560.0f, 480.0f});
    for (int k = 0; k < 2; ++k) {
        // The order of insertion is the index: entry 0 is the left picture at x = -80 and entry 1
        // the right one at x = 80. At 120 wide they are 40 apart.
        ui.FreePanelToolImage.push_back(&AddGroup(freeCard,
                                                  "FreePanelToolImage" + std::to_string(k),
                                                  {-80.0f + 160.0f * static_cast<float>(k), 110.0f})
                                             .AddComponent<Image>("", Vec2{120.0f, 120.0f}));
    }
    ui.FreePanelTimeTxt =
        &Label("FreePanelTimeTxt", freeCard, {0.0f, -20.0f}, "00:00", 40, {300.0f, 70.0f}, kInk);
    GameObject& watchTool = MakeButton("GetPropByWatch", freeCard, {0.0f, -130.0f}, {260.0f, 90.0f},
                                       kButton, [&ui] { ui.GetPropByWatch(); });
    ui.WatchVideoBtn = watchTool.GetComponent<Button>();
    // The play mark sits in its own object, so it can be hidden while the button beneath stays.
    GameObject& videoImage = AddGroup(watchTool, "VideoImage", {0.0f, 0.0f});
    Label("Text", videoImage, {0.0f, 0.0f}, "▶", 44, {260.0f, 90.0f});
    ui.VideoImage = &videoImage;
    MakeButton("CloseFreePanel", freeCard, {230.0f, 190.0f}, {70.0f, 70.0f}, kButtonQuiet,
               [&ui] { ui.CloseFreePanel(); });
    Label("Text", *freeCard.Find("CloseFreePanel"), {0.0f, 0.0f}, "✕", 32, {70.0f, 70.0f});
    ui.FreePanel = &freePanel;

    // Crazy Time offer.
    GameObject& crazyPanel = MakePanel("Crazy_panel", canvasObject);
    GameObject& crazyBg = AddGroup(crazyPanel, "Crazy_bg", {0.0f, 0.0f});
    crazyBg.AddComponent<Image>("", Vec2{600.0f, 560.0f}).color = kCard;
    ui.crazyTimeContent =
        &Label("Crazy_txt", crazyBg, {0.0f, 40.0f}, "", 32, {560.0f, 160.0f}, kInk);
    // A child of the panel and not of the background, so its position is measured from the panel's
    // centre.
    GameObject& crazyTitle = AddGroup(crazyPanel, "Crazy_title", {0.0f, 230.0f});
    ui.crazyTitle = &Label("Text", crazyTitle, {0.0f, 0.0f}, "", 50, {500.0f, 90.0f}, kButton);
    GameObject& crazyWatch = MakeButton("watch_Btn", crazyPanel, {0.0f, -130.0f}, {280.0f, 90.0f},
                                        kButton, [&ui] { ui.WatchVideoForCrazyTime(); });
    ui.crazyTimeWatch = &Label("Text", crazyWatch, {0.0f, 0.0f}, "", 38, {280.0f, 90.0f});
    // Has the same place and size as watch_Btn but calls another handler, so just one of the two
    // should be active when the panel is open.
    GameObject& noWatch = MakeButton("nowatch_Btn", crazyPanel, {0.0f, -130.0f}, {280.0f, 90.0f},
                                     kButton, [&ui] { ui.CrazyTimeNoAds(); });
    Label("Text", noWatch, {0.0f, 0.0f}, "", 38, {280.0f, 90.0f});
    MakeButton("cancel_Btn", crazyPanel, {250.0f, 250.0f}, {70.0f, 70.0f}, kButtonQuiet,
               [&ui] { ui.CrazyTimeCancel(); });
    Label("Text", *crazyPanel.Find("cancel_Btn"), {0.0f, 0.0f}, "✕", 32, {70.0f, 70.0f});
    ui.crazyTimePanel = &crazyPanel;

    // --- the rest of the play screen's fields ---
    ui.PopTips = &popTemplate;
    ui.ScciorCamera = &scciorCamera;
    ui.ScciorBackground = &scciorBackground;
    // The objects are passed, not their components, because both are still inactive and are
    // started by activating them.
    ui.InitManager = &initObject;
    ui.CtrlManager = &ctrlObject;
    ui.ScoreMusicManager = scoreMusic.GetComponent<AudioSource>();
    ui.OprationMusicManager = moveMusic.GetComponent<AudioSource>();
    ui.crazyTimeAudio = crazyAudio.GetComponent<AudioSource>();
    // Entry 0 the tap's merge, then one climbing step per cascade merge.
    for (int k = 1; k <= 9; ++k) ui.ClipArray.push_back("Audio/combo" + std::to_string(k));
    ui.playingBackground = &bgSprite;
    ui.crazyParticle = &crazyParticle;
    ui.scrollPrefab = &blockTemplate;
    // Must stay last: code that runs when the play screen wakes would find any field set after
    // this still empty.
    uiObject.SetActive(true);
}

}  // namespace scenes
