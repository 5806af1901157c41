#include "platform/ads/sandbox_ad_card.hpp"

#include <fmt/format.h>

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace adsdk {

namespace {
engine::Text& AddText(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                      const std::string& content, int fontSize, float y) {
    engine::GameObject& o = e.CreateObject(name, &parent);
    o.SetLocalPosition({0.0f, y, 0.0f});
    auto& text = o.AddComponent<engine::Text>(content, fontSize, engine::Vec2{700.0f, 90.0f});
    text.color = engine::Color::White();
    return text;
}
}  // namespace

engine::GameObject& SandboxAdCard::Build(engine::GameObject& parent,
                                         const std::string& networkTitle, AdKind kind,
                                         ShowSettings settings, AdLanguage language,
                                         ShowCallbacks callbacks) {
    engine::Engine& e = parent.engine();
    engine::GameObject& card = e.CreateObject("SandboxAdCard", &parent);
    auto& canvas = card.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 1000;  // above the game and the library's overlays

    // Catches every press, so nothing under the ad is played while it shows.
    engine::GameObject& back = e.CreateObject("AdBackground", &card);
    auto& image = back.AddComponent<engine::Image>("", engine::Vec2{3000.0f, 3000.0f});
    image.color = engine::Color(0.08f, 0.09f, 0.12f, 1.0f);

    AddText(e, card, "AdTitle", Say(language, "Advertisement", "广告"), 64, 300.0f).bold = true;
    const char* what = kind == AdKind::RewardedVideo ? Say(language, "Rewarded video", "激励视频")
                                                     : Say(language, "Interstitial", "插屏广告");
    AddText(e, card, "AdNetwork", networkTitle + " \xC2\xB7 " + what, 40, 180.0f);
    AddText(e, card, "AdCountdown", "", 48, 0.0f);

    engine::GameObject& close = e.CreateObject("AdCloseBtn", &card);
    close.SetLocalPosition({250.0f, 560.0f, 0.0f});
    auto& closeImage = close.AddComponent<engine::Image>("", engine::Vec2{180.0f, 90.0f});
    closeImage.color = engine::Color(0.3f, 0.3f, 0.35f, 1.0f);
    auto& closeButton = close.AddComponent<engine::Button>();
    AddText(e, close, "Text", Say(language, "Close", "关闭"), 36, 0.0f);
    close.SetActive(false);

    auto& component =
        card.AddComponent<SandboxAdCard>(kind, settings, language, std::move(callbacks));
    closeButton.AddListener([&component] { component.Close(); });
    component.Refresh();
    return card;
}

void SandboxAdCard::Update() {
    if (closed_) return;
    elapsed_ += engine().time().unscaledDeltaTime;
    if (!finished_ && elapsed_ >= Duration()) {
        finished_ = true;
        if (callbacks_.completed) callbacks_.completed();
        if (closed_) return;  // the listener may have closed the card
        if (settings_.autoClose) {
            Close();
            return;
        }
    }
    Refresh();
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
    closed_ = true;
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
