// The play effects: flake bursts, the bar segment's pulse, the sparkle
// holder hiding itself, and the rising Crazy Time blocks.
#include <gtest/gtest.h>

#include "core/global_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "presentation/particle.hpp"
#include "presentation/progress_flash.hpp"
#include "presentation/scroll_block_move.hpp"
#include "presentation/success_effect.hpp"

namespace {

// Plays the effects on a real engine, one fixed frame at a time, and checks their state at chosen
// moments. A test builds the few objects an effect needs, starts it, and steps far enough to be
// clearly before or after the expected change. Mode and remaining Crazy Time reach the effects
// through GlobalManager, so those are set before the frames that depend on them.
constexpr float kFrame = 1.0f / 60.0f;

// GlobalManager is shared by the whole process, so it is reset on both sides of a test; otherwise
// a mode or Crazy Time left by one test would steer the next.
class Effects : public ::testing::Test {
  protected:
    Effects() { GlobalManager::ResetInstance(); }
    ~Effects() override { GlobalManager::ResetInstance(); }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) e.Step(kFrame);
    }
    engine::Engine e{engine::EngineOptions{std::uint64_t{3}}};
};

TEST_F(Effects, SecondBurstAddsFlakesWithoutASecondGenerator) {
    engine::GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& flake = e.CreateObject("Flake", &canvas);
    flake.AddComponent<engine::Image>("", engine::Vec2{20.0f, 20.0f});
    flake.SetActive(false);
    auto& effect = canvas.AddComponent<SuccessEffect>();
    effect.transBase = &canvas;
    effect.effectImg = &flake;
    effect.num = 30;
    // One frame lets the component start, after which SuccessEffect::instance is expected to point
    // at it.
    Frames(1);
    EXPECT_EQ(SuccessEffect::instance, &effect);
    effect.EffectBegin();
    Frames(2);
    const std::size_t first = effect.effectList.size();
    EXPECT_GT(first, 20u);  // a few flakes may already be gone
    effect.EffectBegin();
    EXPECT_TRUE(effect.IsInvoking("Generator"));
    Frames(2);
    // The bound is relative because flakes of the first burst are still in the list: with 28 there
    // before, more than 48 must be there now.
    EXPECT_GT(effect.effectList.size(), first + 20);
    // Every flake goes in the end: shrunk away or fallen below the screen.
    Frames(60 * 8);
    for (const auto& c : effect.effectList) EXPECT_GT(c.img->localPosition().y, -767.0f);
    // With shrinking off, falling below the screen is the only way out, so the empty list at the
    // end tests that path by itself.
    effect.scaleSpeed = 0.0f;  // flakes that never shrink
    effect.EffectBegin();
    Frames(3);
    // Without this check the final one would also pass if the burst had never made a flake.
    ASSERT_FALSE(effect.effectList.empty());
    Frames(60 * 10);
    EXPECT_TRUE(effect.effectList.empty());
}

TEST_F(Effects, PulseRunsBetweenTheColoursAndStopsWhereItWas) {
    engine::GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& seg = e.CreateObject("Segment", &canvas);
    auto& image = seg.AddComponent<engine::Image>("", engine::Vec2{40.0f, 10.0f});
    auto& flash = seg.AddComponent<ProgressFlash>();
    Frames(1);
    EXPECT_TRUE(flash.IsTweenNull());
    const engine::Color crazy = engine::Color::Bytes(221, 159, 95);
    const engine::Color normal = engine::Color::Bytes(124, 179, 186);
    flash.SetCrazyColor(crazy);
    EXPECT_EQ(image.color, crazy);
    flash.SetEndColor(normal);
    flash.StartFlash(0.4f);
    EXPECT_FALSE(flash.IsTweenNull());
    EXPECT_TRUE(flash.IsActive());
    // 0.4 s at 60 frames a second is 24 frames. The 12 that follow stop the pulse halfway back,
    // where the colour is neither end.
    Frames(24);  // one half-cycle: at the end colour
    EXPECT_NEAR(image.color.r, normal.r, 0.02f);
    EXPECT_NEAR(image.color.g, normal.g, 0.02f);
    Frames(12);
    const engine::Color shown = image.color;
    flash.StopFlash(true);
    EXPECT_FALSE(flash.IsActive());
    Frames(5);
    EXPECT_EQ(image.color, shown);  // the picture keeps its last colour
}

TEST_F(Effects, SparkleHolderHidesOnceItsEffectHasPlayed) {
    struct Case {
        GlobalManager::Mode mode;
        int child;
        bool hides;
    };
    for (const Case& c :
         {Case{GlobalManager::Mode::PlusOne, 0, true}, Case{GlobalManager::Mode::MakeTen, 0, false},
          Case{GlobalManager::Mode::MakeTen, 1, true}}) {
        GlobalManager::Instance().SelectMode = c.mode;
        engine::GameObject& holder = e.CreateObject("Sparkle");
        holder.AddComponent<::Particle>();
        for (int k = 0; k < 2; ++k) {
            engine::GameObject& child = e.CreateObject(k == 0 ? "Sum" : "Click", &holder);
            auto& ps = child.AddComponent<engine::ParticleSystem>();
            ps.playOnAwake = false;
            // 0.2 s of emission plus 0.2 s of life is at most 0.4 s, or 24 frames: still playing
            // after 3 frames, long over after 63.
            ps.duration = 0.2f;
            ps.startLifetime = 0.2f;
            // Just the child under test is active. In MakeTen the end of child 0 must not hide the
            // holder, while the end of child 1 must.
            child.SetActive(k == c.child);
        }
        holder.GetChild(static_cast<std::size_t>(c.child))
            .GetComponent<engine::ParticleSystem>()
            ->Play();
        Frames(3);
        EXPECT_TRUE(holder.activeSelf());
        Frames(60);
        EXPECT_EQ(!holder.activeSelf(), c.hides) << static_cast<int>(c.mode) << " " << c.child;
        e.Destroy(holder);
        Frames(1);
    }
}

TEST_F(Effects, BlocksRiseFadeAtTheEndOfCrazyTimeAndGoAboveTheScreen) {
    engine::GameObject& block = e.CreateObject("Block");
    block.SetPosition({0.0f, -10.0f, 90.5f});
    auto& sprite = block.AddComponent<engine::SpriteRenderer>();
    block.AddComponent<ScrollBlockMove>();
    GlobalManager::Instance().CrazyTimeTime = 0.25f;
    Frames(30);
    // From -10 to 5 in 30 frames is about 30 units a second, so the block would be near 20 after
    // the next 30, and must be gone by then.
    EXPECT_NEAR(block.position().y, 5.0f, 0.6f);
    EXPECT_NEAR(sprite.color.a, 0.75f, 0.01f);
    // The id is taken while the block lives, because the reference may not be used once the object
    // is destroyed.
    const engine::ObjectId id = block.id();
    Frames(30);
    EXPECT_FALSE(e.IsAlive(id));
}

}  // namespace
