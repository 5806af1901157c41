/*
 * Runs the message's hold and fade on one clock, elapsed_, which Update advances until it switches
 * the object off.
 */
#include "play_screen/pop_up_panel.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "presentation/animation_wake.hpp"

void PopUpPanel::Show() {
    elapsed_ = 0.0f;
    SetAlpha(1.0f);
    gameObject().SetActive(true);
}

void PopUpPanel::OnEnable() {
    elapsed_ = 0.0f;
    SetAlpha(1.0f);
}

void PopUpPanel::Update() {
    elapsed_ += engine().time().animationDeltaTime;
    if (elapsed_ <= holdSeconds) {
        // Still while it holds: the next frame it needs is the fade's first.
        presentation::WakeAfterAnimation(engine(), holdSeconds - elapsed_);
        return;
    }
    // With the defaults, 1.4 s gives t = 0.5 and half alpha; a fade of 0 s ends at once instead of
    // dividing by zero.
    const float t = fadeSeconds > 0.0f ? (elapsed_ - holdSeconds) / fadeSeconds : 1.0f;
    if (t >= 1.0f) {
        gameObject().SetActive(false);
        return;
    }
    SetAlpha(1.0f - t);
    presentation::WakeAfterAnimation(engine(), 0.0);
}

void PopUpPanel::SetAlpha(float alpha) {
    for (auto* g : gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
        // try_emplace keeps the first alpha seen, so later calls scale that and not an already
        // faded value.
        const float base = baseAlpha_.try_emplace(g->id(), g->color.a).first->second;
        g->color.a = base * alpha;
    }
}
