// What Crazy Time tells the player: the bar's label and the seconds left,
// counting down with the game's clock in both languages, and the bar's
// colours keeping their contrast on its track in every flash phase.
#include <gtest/gtest.h>

#include <string>

#include "../tools/model1_fixture.hpp"
#include "platform/engine/resources.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/crazy_time/crazy_time_palette.hpp"

namespace {

using model1_test::Model1Fixture;

struct Wording {
    int language;
    std::string idle;
    std::string running;
    std::string unit;
};

class CrazyTimeReadout : public Model1Fixture, public testing::WithParamInterface<Wording> {
  protected:
    // The clips are registered with a length and no samples, so music can be asked for without
    // sound files. The language is set here because it must be in place before Open builds the
    // labels the tests read.
    void SetUp() override {
        e.resources().RegisterClip("Audio/bgm", 60.0f, [] { return engine::Samples{}; });
        e.resources().RegisterClip("Audio/crazybgm", 30.0f, [] { return engine::Samples{}; });
        gm().Language = GetParam().language;
    }
    // Both helpers follow pointers held by the scene, so the tests call them after Open.
    engine::Text& Seconds() { return *ui().scene().CrazyTimeSecondsTxt; }
    engine::Text& Label() { return *ui().scene().CrazyTimeBarTxt; }
};

TEST_P(CrazyTimeReadout, SecondsLeftCountDownWhileItRunsAndGoAwayAtTheEnd) {
    const Wording& w = GetParam();
    Open();
    EXPECT_EQ(Label().text, w.idle);
    EXPECT_FALSE(Seconds().gameObject().activeInHierarchy());

    ui().CrazyTimeStart();
    EXPECT_EQ(Label().text, w.running);
    ASSERT_TRUE(Seconds().gameObject().activeInHierarchy());
    EXPECT_EQ(Seconds().text, "30" + w.unit);
    struct Step {
        float run;
        const char* shown;
    };
    // Whole seconds rounded up: the last second shows 1, never 0.
    for (const Step step :
         {Step{0.5f, "30"}, Step{1.0f, "29"}, Step{14.0f, "15"}, Step{14.0f, "1"}}) {
        // The runs add up. After 0.5 s there are 29.5 s left, shown as 30; after 1.5 s, 28.5 shows
        // as 29; after 15.5 s, 14.5 shows as 15; after 29.5 s, 0.5 shows as 1. Stopping at half
        // seconds keeps a frame of drift from changing the number.
        Run(step.run);
        EXPECT_EQ(Seconds().text, step.shown + w.unit) << "after another " << step.run << " s";
    }
    // This brings the total to 30.1 s, just past the end, where the clock must rest at 0 and not
    // go below it.
    Run(0.6f);
    EXPECT_FLOAT_EQ(gm().CrazyTimeTime, 0.0f);
    EXPECT_FALSE(Seconds().gameObject().activeInHierarchy());
    EXPECT_EQ(Label().text, w.idle);
}

TEST_P(CrazyTimeReadout, ForcedEndTakesTheSecondsAway) {
    Open();
    ui().CrazyTimeStart();
    Run(3.0f);
    // About 27 s are still left, so it is the quit that hides the seconds and not the clock
    // running out.
    ui().CrazyTimeQuit();
    EXPECT_FALSE(Seconds().gameObject().activeInHierarchy());
    EXPECT_EQ(Label().text, GetParam().idle);
}

INSTANTIATE_TEST_SUITE_P(Languages, CrazyTimeReadout,
                         testing::Values(Wording{0, "Crazy Time", "Crazy Time ×2", "s"},
                                         Wording{1, "疯狂时刻", "疯狂时刻 ×2", "秒"}));

TEST(CrazyTimeContrast, RatioFollowsTheWcagFormula) {
    struct Case {
        engine::Color a, b;
        double ratio;
    };
    // The WCAG ratio is (lighter + 0.05) / (darker + 0.05), so white on black is 1.05 / 0.05 = 21
    // whichever colour comes first, and a colour on itself is 1. The grey checks the curve between
    // those ends.
    for (const Case c : {Case{engine::Color::White(), engine::Color::Black(), 21.0},
                         Case{engine::Color::Black(), engine::Color::White(), 21.0},
                         Case{crazy_time::kColorNormal, crazy_time::kColorNormal, 1.0},
                         Case{engine::Color::Bytes(118, 118, 118), engine::Color::White(), 4.54}}) {
        EXPECT_NEAR(crazy_time::ContrastRatio(c.a, c.b), c.ratio, 0.01);
    }
}

TEST(CrazyTimeContrast, EveryColourOfTheBarsRowReadsAgainstWhatItSitsOn) {
    // Each pair brings its own minimum, and its name is printed on failure to tell which colour to
    // change.
    for (const crazy_time::ContrastPair& pair : crazy_time::BarContrastPairs()) {
        EXPECT_GE(crazy_time::ContrastRatio(pair.front, pair.back), pair.minimum) << pair.what;
    }
}

class CrazyTimeBarShape : public Model1Fixture {};

// Lit and dark segments are told apart by height too, before and during Crazy Time.
TEST_F(CrazyTimeBarShape, LitSegmentsStandTallerThanDarkOnes) {
    Open();
    // Counts the segments whose height equals the lit height exactly; the comparison adds 1 or 0,
    // so any other height counts as dark.
    const auto tall = [&] {
        int n = 0;
        for (auto* segment : e.Find("ProgressRoot")->GetComponentsInChildren<engine::Image>(true)) {
            n += segment->size.y == crazy_time::kLitSegmentHeight;
        }
        return n;
    };
    struct Case {
        int roundScore;
        int lit;
    };
    // The Plus One limit is 900 at rate 1, so 450 lights half of the ten segments and 2000 lights
    // no more than all ten.
    for (const Case c : {Case{0, 0}, Case{450, 5}, Case{2000, 10}}) {
        gm().CurrCrazyTimeRoundScore = c.roundScore;
        // The field is written directly here, so the bar has to be told to redraw.
        ui().CrazyTimeProgressUpdate();
        EXPECT_EQ(tall(), c.lit) << "round score " << c.roundScore;
    }
    // From here the bar follows the time left and no longer the round score. With 29 s left it is
    // still full; at 14 s it shows 5, one segment for each 3 s begun.
    ui().CrazyTimeStart();
    Run(1.0f);
    EXPECT_EQ(tall(), 10);
    Run(15.0f);  // 14 s left
    EXPECT_EQ(tall(), 5);
}

class CrazyTimeBarColours : public Model1Fixture {};

// The contrast tests look at palette constants alone. This one ties them to the colours the scene
// really carries; without it a scene could drift from the palette while the contrast checks still
// passed.
TEST_F(CrazyTimeBarColours, SceneUsesThePaletteThatIsChecked) {
    Open();
    engine::GameObject* track = e.Find("CrazyTimeBar");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->GetComponent<engine::Image>()->color, crazy_time::kBarTrack);
    EXPECT_EQ(ui().scene().CrazyTimeBarTxt->color, crazy_time::kBarInk);
    EXPECT_EQ(ui().crazyTime().colorCrazyTime, crazy_time::kColorCrazyTime);
    EXPECT_EQ(ui().crazyTime().colorNormal, crazy_time::kColorNormal);
    EXPECT_EQ(ui().crazyTime().flashNormalColor, crazy_time::kFlashNormalColor);
}

}  // namespace
