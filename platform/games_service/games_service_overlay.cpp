/*
 * Builds the overlays as trees of scene objects under one root and tears them down again.
 * ShowOverlay destroys an overlay of the same name, then lays out shade, panel, title, rows, note
 * and close button from the texts and lines it is given. The close button and the back key both
 * end by destroying the root, which takes the whole tree with it. No state is kept outside the
 * scene: OverlayShown finds an open overlay by the back-key component on its root.
 */
#include "platform/games_service/games_service_overlay.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/games_service/games_service.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/kit_style.hpp"
#include "platform/ui/text.hpp"

namespace engine {

namespace {

// The panel and what sits inside it, in canvas units around its centre.
constexpr Vec2 kPanelSize{kit::kContentWidth, 840.0f};
constexpr float kPadding = kit::kPadding;
constexpr float kTitleY = 350.0f;
// Centres of the first and the last possible row. The 440 units between them hold five full steps
// of 80, so up to six rows keep the normal spacing.
constexpr float kRowsTop = 250.0f;
constexpr float kRowsBottom = -190.0f;
constexpr float kRowStep = 80.0f;
constexpr float kNoteY = -250.0f;
constexpr float kCloseY = -345.0f;
// A row's name takes the left part of the panel, its value the right part.
constexpr float kValueWidth = 220.0f;
constexpr float kColumnGap = kit::kGap;

// Removes the overlay on the back key.
class OverlayBackKey : public Cloneable<OverlayBackKey> {
  public:
    void Update() override {
        if (!engine().input().GetKeyDown(Key::Escape)) return;
        // The overlay took the key: screens updated after it must not act on it.
        engine().input().TakeKeyDown(Key::Escape);
        // This component sits on the overlay's root, so its own object is the whole overlay.
        engine().Destroy(gameObject());
    }
};

// A text in the kit's ink, in the theme's colour.
Text& AddText(Engine& e, GameObject& parent, const std::string& name, const std::string& text,
              int size, Vec2 at, Vec2 box, bool dark,
              TextAnchor alignment = TextAnchor::MiddleCenter, Color light = kit::kInk,
              Color darkInk = kit::kDarkInk) {
    GameObject& object = e.CreateObject(name, &parent);
    object.SetLocalPosition({at.x, at.y, 0.0f});
    Text& t = object.AddComponent<Text>(text, size, box);
    t.alignment = alignment;
    kit::SetThemedColour(object, light, darkInk, dark);
    return t;
}

// Colour and shape are left to the caller, who gets the Image back for that.
Image& AddPlate(Engine& e, GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    GameObject& object = e.CreateObject(name, &parent);
    object.SetLocalPosition({at.x, at.y, 0.0f});
    auto& image = object.AddComponent<Image>();
    image.size = size;
    return image;
}

}  // namespace

bool OverlayShown(const Engine& engine) {
    bool shown = false;
    engine.ForEachObject(
        [&](GameObject& o) {
            if (o.GetComponent<OverlayBackKey>()) shown = true;
        },
        false);
    return shown;
}

// An empty note makes ShowOverlay leave the note out, so a signed-in player sees only the rows.
OverlayTexts LeaderboardsTexts(bool chinese, bool signedIn) {
    if (chinese) return {"排行榜", signedIn ? "" : "未登录", "关闭"};
    return {"Leaderboards", signedIn ? "" : "Not signed in", "Close"};
}

OverlayTexts AchievementsTexts(bool chinese) {
    if (chinese) return {"成就", "暂无成就", "关闭"};
    return {"Achievements", "No achievements yet", "Close"};
}

void ShowOverlay(const std::string& name, const std::string& title,
                 const std::vector<std::pair<std::string, std::string>>& lines,
                 const std::string& note) {
    ShowOverlay(name, OverlayTexts{title, note, "Close"}, lines);
}

void ShowOverlay(const std::string& name, const OverlayTexts& texts,
                 const std::vector<std::pair<std::string, std::string>>& lines) {
    Engine* e = Engine::Current();
    if (!e) return;
    // Only the same name is replaced; an overlay with another name stays open beneath or above
    // this one.
    if (GameObject* old = e->Find(name)) e->Destroy(*old);
    GameObject& root = e->CreateObject(name);
    e->DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().sortingOrder = 900;
    // Also the mark OverlayShown looks for: a root without it would not count as an overlay.
    root.AddComponent<OverlayBackKey>();

    const bool dark = kit::DarkThemeStored(e->prefs());

    // Full-screen shade that catches every press beneath the overlay.
    GameObject& shade = e->CreateObject("Shade", &root);
    auto& shadeImage = shade.AddComponent<Image>();
    shadeImage.size = Canvas::kReference;
    shadeImage.color = kit::kShade;

    GameObject& panel = e->CreateObject("Panel", &root);
    auto& back = panel.AddComponent<Image>();
    back.size = kPanelSize;
    kit::MakeSurface(back);
    kit::SetThemedColour(panel, kit::kSurface, kit::kDarkSurface, dark);

    // Usable width between the paddings, and the x of its two edges measured from the panel's
    // centre.
    const float inner = kPanelSize.x - 2.0f * kPadding;
    const float left = -kPanelSize.x * 0.5f + kPadding;
    const float right = kPanelSize.x * 0.5f - kPadding;
    AddText(*e, panel, "Title", texts.title, kit::kTitleSize, {0.0f, kTitleY}, {inner, 72.0f}, dark)
        .bold = true;

    // Rows share the space between the title and the note; many rows sit
    // closer and smaller. Each row is a well with its name and its value.
    const float step =
        lines.size() > 1
            ? std::min(kRowStep, (kRowsTop - kRowsBottom) / static_cast<float>(lines.size() - 1))
            : kRowStep;
    // Nine rows give a step of 440 / 8 = 55 and a text size of 24 (24.75 cut down). Twelve give a
    // step of 40, whose 18 is raised to the floor of 20.
    const int rowSize =
        step < kRowStep ? std::max(20, static_cast<int>(step * 0.45f)) : kit::kBodySize;
    const float wellInset = kit::kGap;
    // What is left for the name once the value, the gap between the two and an inset at each end
    // are taken off. The boxes are placed by their centres, hence the half widths below; a change
    // to one width must keep this sum equal to inner.
    const float nameWidth = inner - kValueWidth - kColumnGap - 2 * wellInset;
    float y = kRowsTop;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string row = "Row" + std::to_string(k);
        // The well is kGrid shorter than the step, which leaves that much space between
        // neighbouring rows.
        Image& well = AddPlate(*e, panel, row, {0.0f, y}, {inner, step - kit::kGrid});
        kit::MakeChip(well);
        kit::SetThemedColour(well.gameObject(), kit::kWell, kit::kDarkWell, dark);
        AddText(*e, panel, row + "Name", lines[k].first, rowSize,
                {left + wellInset + nameWidth * 0.5f, y}, {nameWidth, step}, dark,
                TextAnchor::MiddleLeft);
        AddText(*e, panel, row + "Value", lines[k].second, rowSize,
                {right - wellInset - kValueWidth * 0.5f, y}, {kValueWidth, step}, dark,
                TextAnchor::MiddleRight)
            .bold = true;
        y -= step;
    }
    // Without rows the note moves up to y = 40, near the middle of the panel; with rows it goes
    // below the lowest possible one at -190.
    if (!texts.note.empty()) {
        AddText(*e, panel, "Note", texts.note, kit::kBodySize,
                {0.0f, lines.empty() ? 40.0f : kNoteY}, {inner, 70.0f}, dark,
                TextAnchor::MiddleCenter, kit::kMutedInk, kit::kDarkMutedInk);
    }

    GameObject& close = e->CreateObject(kCloseOverlayButtonName, &panel);
    close.SetLocalPosition({0.0f, kCloseY, 0.0f});
    auto& closeImage = close.AddComponent<Image>();
    closeImage.size = {inner, kit::kSmallButtonHeight};
    closeImage.color = kit::kNeutral;
    auto& button = close.AddComponent<Button>();
    kit::StyleButton(button, closeImage);
    // The same colour is passed for both themes, so the label does not change with the dark theme.
    AddText(*e, close, "Text", texts.close, kit::kBodySize, {0.0f, kit::kButtonLip / 2},
            {inner - 32, 56.0f}, dark, TextAnchor::MiddleCenter, kit::kOnColour, kit::kOnColour);
    // The listener keeps the root's id, not a reference, and looks it up on each press, so a press
    // after the overlay is gone does nothing.
    const ObjectId rootId = root.id();
    button.AddListener([e, rootId] {
        if (GameObject* overlay = e->FindObject(rootId)) e->Destroy(*overlay);
    });
}

}  // namespace engine
