/*
 * Makes a burst of flakes and moves them until they shrink away or drop below the canvas.
 * EffectBegin schedules a generator, which fills effectList through GenEffect; Update then
 * advances that list and asks for another frame while it holds flakes.
 */
#include "presentation/success_effect.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "presentation/animation_wake.hpp"

SuccessEffect* SuccessEffect::instance = nullptr;

void SuccessEffect::Awake() { instance = this; }

void SuccessEffect::Start() { effectCheck = false; }

void SuccessEffect::OnDestroy() {
    // A newer effect may already have taken the pointer in Awake, so only the current holder
    // clears it.
    if (instance == this) instance = nullptr;
}

void SuccessEffect::EffectBegin() {
    // The count is set, not added to: two requests before the generator runs give one burst of num
    // flakes.
    count = num;
    if (effectCheck) return;
    effectCheck = true;
    // The generator rests once its flakes are made (a later request starts
    // it again), so that nothing stays due on a still screen.
    Invoke("Generator", 0.02f, [this] {
        // Cleared so that the next EffectBegin can schedule the generator again.
        effectCheck = false;
        for (int k = 0; k < count; ++k) GenEffect();
        count = 0;
        // The new flakes fall from the next frame on.
        if (!effectList.empty()) presentation::WakeAfterAnimation(engine(), 0.0);
    });
}

void SuccessEffect::GenEffect() {
    if (!effectImg || !transBase) return;
    auto& e = engine();
    auto& rnd = e.random();
    engine::GameObject& flake = e.Instantiate(*effectImg, transBase);
    flake.SetActive(true);
    EffectCtrl c;
    c.img = &flake;
    flake.SetLocalPosition({static_cast<float>(rnd.Range(-2 * posRange, 2 * posRange)),
                            static_cast<float>(rnd.Range(-posRange, posRange)), 0.0f});
    c.rotateSpeed = rnd.RangeFloat(rotateSpeed - 20.0f, rotateSpeed + 20.0f);
    c.scaleSpeed = rnd.RangeFloat(0.0f, scaleSpeed);
    c.scaleMax = rnd.RangeFloat(0.1f, 0.2f);
    // Positive values fall and negative ones rise, so about half the flakes start by going up.
    c.fallSpeed = rnd.RangeFloat(-fallSpeed, fallSpeed);
    c.speedX = rnd.RangeFloat(-fallSpeed, fallSpeed);
    c.scaleDerect = 1;
    flake.SetLocalScale({c.scaleMax, c.scaleMax, 1.0f});
    const auto& rgb =
        ImgColor[static_cast<std::size_t>(rnd.Range(0, static_cast<int>(ImgColor.size())))];
    if (auto* image = flake.GetComponent<engine::Image>()) {
        image->color = engine::Color(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
    }
    effectList.push_back(c);
}

void SuccessEffect::Update() {
    const float dt = engine().time().animationDeltaTime;
    const float bottom = -engine::Canvas::kReference.y / 2.0f - 100.0f;
    for (auto it = effectList.begin(); it != effectList.end();) {
        EffectCtrl& c = *it;
        if (!c.img || c.img->isDestroyed()) {
            // erase returns the next element, so this path must not also advance the iterator.
            it = effectList.erase(it);
            continue;
        }
        engine::GameObject& o = *c.img;
        engine::Vec3 p = o.localPosition();
        p.x += dt * c.speedX;
        float scale = o.localScale().x - dt * c.scaleSpeed;
        // Snapping to zero triggers the removal below: from scale 0.2 at scaleSpeed 0.5, a flake
        // goes after about 0.38 s.
        if (scale < 0.01f) scale = 0.0f;
        o.SetLocalScale({scale, scale, 1.0f});
        o.SetLocalRotationZ(o.localRotationZ() + dt * c.rotateSpeed);
        // Gravity adds 1000 units per second each second, up to 600. A flake starting at -900
        // rises for 0.9 s and reaches the cap after 1.5 s; one starting above 600 is cut to 600 on
        // its first update.
        c.fallSpeed = std::min(c.fallSpeed + dt * 1000.0f, 600.0f);
        p.y -= dt * c.fallSpeed;
        o.SetLocalPosition(p);
        if (scale > c.scaleMax) c.scaleDerect = -1;
        if (scale < -c.scaleMax) c.scaleDerect = 1;
        if (scale <= 0.0f || p.y < bottom) {
            engine().Destroy(o);
            it = effectList.erase(it);
            continue;
        }
        ++it;
    }
    if (!effectList.empty()) presentation::WakeAfterAnimation(engine(), 0.0);
}
