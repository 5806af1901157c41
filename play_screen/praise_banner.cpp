#include "play_screen/praise_banner.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/image.hpp"
#include "presentation/animation_wake.hpp"

void PraiseBanner::OnEnable() {
    elapsed_ = 0.0f;
    Apply();
}

void PraiseBanner::Update() {
    const bool playing = normalizedTime() < 1.0f;
    elapsed_ += engine().time().animationDeltaTime;
    Apply();
    // Frames while it plays, and one after its end, in which the screen hides it.
    if (playing) presentation::WakeAfterAnimation(engine(), 0.0);
}

void PraiseBanner::Apply() {
    const float t = std::clamp(normalizedTime(), 0.0f, 1.0f);
    // Grow past full size in the first fifth, settle, fade in the last quarter.
    float scale = 1.0f;
    if (t < 0.2f) {
        scale = 0.3f + 0.9f * (t / 0.2f);
    } else if (t < 0.3f) {
        scale = 1.2f - 0.2f * ((t - 0.2f) / 0.1f);
    }
    gameObject().SetLocalScale({scale, scale, 1.0f});
    const float alpha = t < 0.75f ? 1.0f : 1.0f - (t - 0.75f) / 0.25f;
    for (auto* image : gameObject().GetComponentsInChildren<engine::Image>(true)) {
        image->color.a = alpha;
    }
}
