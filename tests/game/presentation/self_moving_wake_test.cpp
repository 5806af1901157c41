// What moves by itself (not by a tween) asks for its frames: stepped as a
// window that sleeps until the engine's next due moment, each effect comes
// to rest at the moment it does when every frame runs, and once at rest
// nothing is due any more.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/global_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/next_due.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "play_screen/pop_up_panel.hpp"
#include "play_screen/praise_banner.hpp"
#include "presentation/particle.hpp"
#include "presentation/scroll_block_move.hpp"
#include "presentation/success_effect.hpp"
#include "tests/game/window_steps.hpp"

namespace {

using window_steps::kFrame;

engine::GameObject& NewCanvas(engine::Engine& e) {
    engine::GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    return canvas;
}

// A pop-up with one picture, shown at once.
void ShowPopUp(engine::Engine& e) {
    engine::GameObject& panel = e.CreateObject("Popup", &NewCanvas(e));
    panel.AddComponent<engine::Image>("", engine::Vec2{200.0f, 80.0f});
    panel.AddComponent<PopUpPanel>().Show();
}

void ShowBanner(engine::Engine& e) {
    engine::GameObject& good = e.CreateObject("Good", &NewCanvas(e));
    good.AddComponent<engine::Image>("", engine::Vec2{300.0f, 100.0f});
    good.AddComponent<PraiseBanner>();
}

// One burst of flakes that never shrink: they go only once below the screen.
void BurstFlakes(engine::Engine& e) {
    engine::GameObject& canvas = NewCanvas(e);
    engine::GameObject& flake = e.CreateObject("Flake", &canvas);
    flake.AddComponent<engine::Image>("", engine::Vec2{20.0f, 20.0f});
    flake.SetActive(false);
    auto& effect = canvas.AddComponent<SuccessEffect>();
    effect.transBase = &canvas;
    effect.effectImg = &flake;
    effect.num = 20;
    effect.scaleSpeed = 0.0f;
    effect.EffectBegin();
}

void RiseBlock(engine::Engine& e) {
    engine::GameObject& block = e.CreateObject("CrazyBlock");
    block.SetPosition({0.0f, -10.0f, 90.5f});
    block.AddComponent<engine::SpriteRenderer>();
    block.AddComponent<ScrollBlockMove>();
}

// A sparkle holder whose click burst plays for a while.
void PlaySparkle(engine::Engine& e) {
    GlobalManager::Instance().SelectMode = GlobalManager::Mode::PlusOne;
    engine::GameObject& holder = e.CreateObject("Sparkle");
    holder.AddComponent<::Particle>();
    for (const char* name : {"Sum", "Click"}) {
        engine::GameObject& child = e.CreateObject(name, &holder);
        auto& ps = child.AddComponent<engine::ParticleSystem>();
        ps.playOnAwake = false;
        ps.duration = 0.5f;
        ps.startLifetime = 0.7f;
        child.SetActive(std::string(name) == "Click");
    }
    holder.GetChild(1).GetComponent<engine::ParticleSystem>()->Play();
}

bool Shown(engine::Engine& e, const char* name) { return e.Find(name) != nullptr; }

bool FlakesLeft(engine::Engine& e) {
    return SuccessEffect::instance && !SuccessEffect::instance->effectList.empty();
}

struct Case {
    const char* name;
    std::function<void(engine::Engine&)> make;
    std::function<bool(engine::Engine&)> moving;
    float animationSpeed;
    // The first sleep, from the start: none (moving at once) or its length.
    std::optional<double> firstSleep;
};

class SelfMovingWake : public ::testing::Test {
  protected:
    SelfMovingWake() { GlobalManager::ResetInstance(); }
    ~SelfMovingWake() override { GlobalManager::ResetInstance(); }
};

TEST_F(SelfMovingWake, EffectsRestWhenTheyWouldAndLeaveNothingDue) {
    const Case cases[] = {
        // Holds 1.2 s untouched (asleep), then fades for 0.4 s and hides.
        {"pop-up", ShowPopUp, [](engine::Engine& e) { return Shown(e, "Popup"); }, 1.0f, 1.2},
        // At half speed it holds twice as long in game time.
        {"pop-up at half speed", ShowPopUp, [](engine::Engine& e) { return Shown(e, "Popup"); },
         0.5f, 2.4},
        {"praise banner", ShowBanner,
         [](engine::Engine& e) {
             auto* good = e.Find("Good");
             return good && good->GetComponent<PraiseBanner>()->normalizedTime() < 1.0f;
         },
         1.0f, std::nullopt},
        {"flakes", BurstFlakes, FlakesLeft, 1.0f, std::nullopt},
        {"rising block", RiseBlock, [](engine::Engine& e) { return Shown(e, "CrazyBlock"); }, 1.0f,
         std::nullopt},
        {"sparkle holder", PlaySparkle, [](engine::Engine& e) { return Shown(e, "Sparkle"); }, 1.0f,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto restsAt = [&](bool asWindow, std::optional<double>* firstSleep) {
            engine::Engine e(engine::EngineOptions{std::uint64_t{3}});
            e.time().animationScale = c.animationSpeed;
            c.make(e);
            e.Step(static_cast<float>(kFrame));  // started
            double now = 0.0, rest = -1.0;
            const auto note = [&](double t) {
                if (rest < 0.0 && !c.moving(e)) rest = t;
            };
            if (asWindow) {
                window_steps::WindowSteps window(e);
                window.Run(20.0, [&] { note(window.now()); });
                if (firstSleep && !window.sleeps().empty() && window.sleeps()[0].from < kFrame) {
                    *firstSleep = window.sleeps()[0].to - window.sleeps()[0].from;
                }
            } else {
                window_steps::EveryFrame(e, 20.0, [&] { note(now += kFrame); });
            }
            // At rest a still screen has nothing due, not a frame now and then.
            EXPECT_EQ(engine::SecondsUntilDue(e), std::nullopt);
            return rest;
        };
        const double everyFrame = restsAt(false, nullptr);
        std::optional<double> firstSleep;
        const double asWindow = restsAt(true, &firstSleep);
        ASSERT_GT(everyFrame, 0.0) << "never came to rest";
        EXPECT_NEAR(asWindow, everyFrame, kFrame + 1e-6);
        if (c.firstSleep) {
            ASSERT_TRUE(firstSleep.has_value()) << "never slept while holding still";
            EXPECT_NEAR(*firstSleep, *c.firstSleep, kFrame + 1e-4);
        } else {
            EXPECT_FALSE(firstSleep.has_value()) << "slept " << *firstSleep << " s while moving";
        }
    }
}

}  // namespace
