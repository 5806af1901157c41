/*
 * Puts a full-screen ad card up, counts it down and reports how it ended. Build makes the plates,
 * texts and close button first and adds the component last, because Refresh finds the countdown
 * and the button by name among those children. From then on Update adds up unscaled time, fires
 * completed at the end, redraws through Refresh and asks for its next frame through
 * AskForNextChange. The button and auto-close both go through Close, which takes the card down and
 * then calls closed, at most once.
 */
#include "platform/ads/sandbox_ad_card.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/kit_style.hpp"
#include "platform/ui/text.hpp"

namespace adsdk {

namespace {
namespace kit = engine::kit;

engine::Text& AddText(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                      const std::string& content, int fontSize, float y, bool dark,
                      engine::Color light = kit::kInk, engine::Color darkInk = kit::kDarkInk) {
    engine::GameObject& o = e.CreateObject(name, &parent);
    o.SetLocalPosition({0.0f, y, 0.0f});
    o.AddComponent<engine::Text>(content, fontSize,
                                 engine::Vec2{kit::kContentWidth - 2 * kit::kPadding, 90.0f});
    kit::SetThemedColour(o, light, darkInk, dark);
    return *o.GetComponent<engine::Text>();
}

engine::Image& AddPlate(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                        engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& o = e.CreateObject(name, &parent);
    o.SetLocalPosition({at.x, at.y, 0.0f});
    return o.AddComponent<engine::Image>("", size);
}
}  // namespace

engine::GameObject& SandboxAdCard::Build(engine::GameObject& parent,
                                         const std::string& networkTitle, AdKind kind,
                                         ShowSettings settings, AdLanguage language,
                                         ShowCallbacks callbacks) {
    engine::Engine& e = parent.engine();
    const bool dark = kit::DarkThemeStored(e.prefs());
    engine::GameObject& card = e.CreateObject("SandboxAdCard", &parent);
    auto& canvas = card.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 1000;  // above the game and the library's overlays

    // Opaque, and catches every press, so nothing under the ad is seen or played.
    engine::Image& back = AddPlate(e, card, "AdBackground", {}, {3000.0f, 3000.0f});
    kit::SetThemedColour(back.gameObject(), kit::kBackground, kit::kDarkBackground, dark);

    // The ad itself: a card of the kit with what it is and how long it lasts.
    engine::Image& panel =
        AddPlate(e, card, "AdPanel", {0.0f, 80.0f}, {kit::kContentWidth, 520.0f});
    kit::MakeSurface(panel);
    // With its raycast target off the panel takes no presses; they land on the background behind
    // it.
    panel.raycastTarget = false;
    kit::SetThemedColour(panel.gameObject(), kit::kSurface, kit::kDarkSurface, dark);
    engine::Image& well = AddPlate(e, card, "AdCountdownWell", {0.0f, -40.0f},
                                   {kit::kContentWidth - 2 * kit::kPadding, 136.0f});
    kit::MakeChip(well);
    well.raycastTarget = false;
    kit::SetThemedColour(well.gameObject(), kit::kWell, kit::kDarkWell, dark);

    AddText(e, card, "AdTitle", Say(language, "Advertisement", "广告"), kit::kTitleSize, 240.0f,
            dark)
        .bold = true;
    const char* what = kind == AdKind::RewardedVideo ? Say(language, "Rewarded video", "激励视频")
                                                     : Say(language, "Interstitial", "插屏广告");
    AddText(e, card, "AdNetwork", networkTitle + " \xC2\xB7 " + what, kit::kBodySize, 160.0f, dark,
            kit::kMutedInk, kit::kDarkMutedInk);
    AddText(e, card, "AdCountdown", "", kit::kTitleSize, -40.0f, dark);

    engine::Image& closeImage =
        AddPlate(e, card, "AdCloseBtn", {kit::kContentWidth / 2 - 100.0f, 560.0f},
                 {200.0f, kit::kSmallButtonHeight});
    closeImage.color = kit::kNeutral;
    engine::GameObject& close = closeImage.gameObject();
    auto& closeButton = close.AddComponent<engine::Button>();
    kit::StyleButton(closeButton, closeImage);
    engine::Text& closeText =
        AddText(e, close, "Text", Say(language, "Close", "关闭"), kit::kBodySize,
                kit::kButtonLip / 2, dark, kit::kOnColour, kit::kOnColour);
    // AddText gives a box as wide as the card's content; the label needs one that fits the 200
    // wide button.
    closeText.size = {180.0f, 56.0f};
    // Hidden until Refresh finds the card closable; with closableAfter at 0 the Refresh below
    // already shows it.
    close.SetActive(false);

    auto& component =
        card.AddComponent<SandboxAdCard>(kind, settings, language, std::move(callbacks));
    closeButton.AddListener([&component] { component.Close(); });
    component.Refresh();
    component.AskForNextChange();
    return card;
}

void SandboxAdCard::Update() {
    if (closed_) return;
    elapsed_ += engine().time().unscaledDeltaTime;
    if (!finished_ && elapsed_ >= Duration()) {
        // Set before the listener runs, so a Close from inside completed reports an ad played to
        // its end.
        finished_ = true;
        if (callbacks_.completed) callbacks_.completed();
        if (closed_) return;  // the listener may have closed the card
        if (settings_.autoClose) {
            Close();
            return;
        }
    }
    // Without autoClose a finished card stays up until the button is pressed. This call shows the
    // button even if closableAfter is longer than the ad, since finished_ also makes the card
    // closable.
    Refresh();
    AskForNextChange();
}

// A 5 second ad at 1.7 s has 3.3 s left and shows 4. The text changes at 3 s left, so in 0.3 s; a
// button due at 3 s is 1.3 s away, so 0.3 wins. With exactly 3 s left the next change is a full
// second off. In the last second the target is 0, which is the end itself.
void SandboxAdCard::AskForNextChange() {
    if (closed_ || finished_) return;  // nothing on the card moves any more
    const float left = Duration() - elapsed_;
    // The countdown shows whole seconds (rounded up): it next changes when
    // the time left reaches the whole second below.
    float next = left > 0.0f ? left - (std::ceil(left) - 1.0f) : 0.0f;
    if (!closable()) next = std::min(next, settings_.closableAfter - elapsed_);
    engine().WakeWithin(std::max(0.0f, next));
}

void SandboxAdCard::Refresh() {
    const int left = static_cast<int>(std::ceil(std::max(0.0f, Duration() - elapsed_)));
    if (engine::GameObject* o = gameObject().Find("AdCountdown")) {
        if (auto* text = o->GetComponent<engine::Text>()) {
            if (finished_) {
                text->text = kind_ == AdKind::RewardedVideo
                                 ? Say(language_, "Reward earned", "已获得奖励")
                                 : "";
            } else if (kind_ == AdKind::RewardedVideo) {
                // The text is picked at run time, so fmt cannot check it while compiling; each
                // language form must keep its one placeholder for the seconds.
                text->text = fmt::format(
                    fmt::runtime(Say(language_, "Reward in {} s", "{} 秒后获得奖励")), left);
            } else {
                text->text = fmt::format("{}", left);
            }
        }
    }
    if (engine::GameObject* close = gameObject().Find("AdCloseBtn")) {
        if (closable() && !close->activeSelf()) close->SetActive(true);
    }
}

void SandboxAdCard::Close() {
    if (closed_) return;
    // Set before anything else, so a second press or a Close from a listener does nothing.
    closed_ = true;
    // Taken out first: the members are emptied next, and OnDestroy empties them too, so the
    // listener has to sit in a local to be called after the card is taken down.
    auto closed = std::move(callbacks_.closed);
    callbacks_ = {};
    engine().Destroy(gameObject());
    if (closed) closed(finished_);
}

void SandboxAdCard::OnDestroy() {
    // Taken down from outside (the engine or the tree going): no events then,
    // their receivers may be going too.
    closed_ = true;
    callbacks_ = {};
}

}  // namespace adsdk
