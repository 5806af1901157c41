/*
 * Pulses an image's colour with three endless tweens, one per channel, that write into imgColor,
 * which Update then copies to the image. Both colours should be set before StartFlash, because the
 * end values are copied when the tweens are made.
 */
#include "presentation/progress_flash.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/tween/tween_timing.hpp"
#include "platform/ui/image.hpp"

// Looks the image up on first need, so SetCrazyColor works even before Start has run.
engine::Image* ProgressFlash::Picture() {
    if (!img) img = gameObject().GetComponent<engine::Image>();
    return img;
}

void ProgressFlash::Start() { Picture(); }

void ProgressFlash::SetEndColor(engine::Color endColod) { _endColor = endColod; }

void ProgressFlash::SetCrazyColor(engine::Color crazyColor) {
    imgColor = crazyColor;
    if (auto* p = Picture()) p->color = imgColor;
}

void ProgressFlash::StartFlash(float duration) {
    started_ = true;
    // The pointer to member picks the channel, so one lambda serves red, green and blue. With the
    // same duration and ease they stay in step; alpha is left alone.
    auto channel = [&](float engine::Color::*c, float end) {
        return engine::FloatTo(
                   engine(), gameObject().id(), [this, c] { return imgColor.*c; },
                   [this, c](const float& v) { imgColor.*c = v; }, end, duration)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo);
    };
    rTweener = channel(&engine::Color::r, _endColor.r);
    gTweener = channel(&engine::Color::g, _endColor.g);
    bTweener = channel(&engine::Color::b, _endColor.b);
}

void ProgressFlash::StopFlash(bool complete) {
    rTweener.Kill(complete);
    gTweener.Kill(complete);
    bTweener.Kill(complete);
}

bool ProgressFlash::IsActive() const { return rTweener.IsActive(); }

void ProgressFlash::Update() {
    // Red stands for all three tweens, which are started and killed together.
    if (!rTweener.IsActive()) return;
    if (auto* p = Picture()) p->color = imgColor;
}
