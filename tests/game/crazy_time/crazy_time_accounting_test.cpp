// GlobalManager's Crazy Time round: step caps, limits under the remote rate,
// the stored values, and the offer check with its delay and game-over guard.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "core/global_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"
#include "velkolib/config/configuration.hpp"

namespace {

using Mode = GlobalManager::Mode;
constexpr float kFrame = 1.0f / 60.0f;

// The score rates are static and outlive a test, so they are set to 1 both before and after. The
// destructor's body runs before the members are destroyed, so the manager is reset while the
// engine is still there.
class CrazyTimeAccounting : public testing::Test {
  protected:
    CrazyTimeAccounting() { VelkoLib::Configuration::CrazyTimeScoreRate = {1, 1, 1, 1, 1, 1}; }
    ~CrazyTimeAccounting() override {
        GlobalManager::ResetInstance();
        VelkoLib::Configuration::CrazyTimeScoreRate = {1, 1, 1, 1, 1, 1};
    }
    // Time moves in whole frames: 0.05 s is 3 steps and 0.1 s is 6. The quotient is rounded
    // because a float result just under a whole number would lose a frame in a plain cast.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) e.Step(kFrame);
    }
    static GlobalManager& Fresh() {
        GlobalManager::ResetInstance();
        return GlobalManager::Instance();
    }
    engine::Engine e;
    // Declared after e, so the engine is already built when Fresh makes the manager; swapping the
    // two members would reverse that order.
    GlobalManager& gm = Fresh();
};

// An offer is handed over as a unique_ptr, so its count is kept in the test's own variable, where
// it can be read whatever has become of the offer. That variable must outlive the offer.
struct CountingOffer : GlobalManager::CrazyTimeOffer {
    explicit CountingOffer(int& n) : shown(n) {}
    void Show() override { ++shown; }
    int& shown;
};

TEST_F(CrazyTimeAccounting, StepCapsAndRoundLimitsAtRateOneAndHalf) {
    struct Case {
        Mode mode;
        int cap;
        int limit;
        // None keeps 1000 at half rate too: the remote rate does not apply to it.
        int halfLimit;
    };
    const Case cases[] = {
        {Mode::PlusOne, 15, 900, 450},   {Mode::MatchTwo, 120, 3800, 1900},
        {Mode::AddThree, 30, 1500, 750}, {Mode::MergeSeven, 25, 320, 160},
        {Mode::MakeTen, 40, 1100, 550},  {Mode::TwoN, 50, 1300, 650},
        {Mode::None, 50, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GlobalManager::ModeName(c.mode));
        EXPECT_EQ(GlobalManager::CrazyTimeStepValueLimit(c.mode), c.cap);
        // The whole array is filled, so the expected limit does not depend on which entry a mode
        // reads.
        VelkoLib::Configuration::CrazyTimeScoreRate.fill(1.0f);
        EXPECT_EQ(GlobalManager::GetCrazyTimeRoundLimit(c.mode), c.limit);
        VelkoLib::Configuration::CrazyTimeScoreRate.fill(0.5f);
        EXPECT_EQ(GlobalManager::GetCrazyTimeRoundLimit(c.mode), c.halfLimit);
    }
}

TEST_F(CrazyTimeAccounting, BadRatesCountAsOneAndLimitStaysPositive) {
    const float inf = std::numeric_limits<float>::infinity();
    // Zero, negative and non-finite rates fall back to 1. Multiplied in as they are, they would
    // give a limit that is zero, negative or no number at all.
    const float bad[] = {0.0f, -2.0f, std::nanf(""), inf, -inf};
    for (float rate : bad) {
        SCOPED_TRACE(rate);
        VelkoLib::Configuration::CrazyTimeScoreRate[1] = rate;
        EXPECT_FLOAT_EQ(GlobalManager::GetCrazyTimeLimitRate(Mode::MatchTwo), 1.0f);
        EXPECT_EQ(GlobalManager::GetCrazyTimeRoundLimit(Mode::MatchTwo), 3800);
    }
    VelkoLib::Configuration::CrazyTimeScoreRate[0] = 0.0001f;  // 900 × 0.0001 rounds to 0
    EXPECT_EQ(GlobalManager::GetCrazyTimeRoundLimit(Mode::PlusOne), 1);
    // A rate above 1 is not held down: 900 × 1.7 = 1530.
    VelkoLib::Configuration::CrazyTimeScoreRate[0] = 1.7f;
    EXPECT_EQ(GlobalManager::GetCrazyTimeRoundLimit(Mode::PlusOne), 1530);
}

TEST_F(CrazyTimeAccounting, MergesFillTheRoundUpToTheCapAndNotDuringCrazyTime) {
    gm.CrazyTimeReset(Mode::PlusOne);
    struct Step {
        int points;
        int round;
    };
    // Plus One counts at most 15 points a step: 12 goes in whole, 24 adds 15 to reach 27, and 40
    // adds 15 to reach 42.
    for (const Step s : {Step{12, 12}, Step{24, 27}, Step{40, 42}}) {
        EXPECT_TRUE(gm.CrazyTimeRoundAdd(Mode::PlusOne, s.points));
        EXPECT_EQ(gm.CurrCrazyTimeRoundScore, s.round);
        EXPECT_EQ(e.prefs().GetInt("CrazyTimeMode_1_RoundScore"), s.round);
    }
    // Time on this clock means Crazy Time is running; a merge is then refused and the round stays
    // at 42.
    gm.CrazyTimeTime = 12.0f;
    EXPECT_FALSE(gm.CrazyTimeRoundAdd(Mode::PlusOne, 40));
    EXPECT_EQ(gm.CurrCrazyTimeRoundScore, 42);
}

TEST_F(CrazyTimeAccounting, ProgressValues) {
    gm.CrazyTimeReset(Mode::PlusOne);
    gm.CurrCrazyTimeRoundScore = 450;
    EXPECT_FLOAT_EQ(gm.GetCrazyTimeReadyProgress(Mode::PlusOne), 0.5f);
    // 905 of 900 is more than a full round, so the progress is held at 1.
    gm.CurrCrazyTimeRoundScore = 905;
    EXPECT_FLOAT_EQ(gm.GetCrazyTimeReadyProgress(Mode::PlusOne), 1.0f);
    struct Case {
        float left;
        float faded;
    };
    // The expected values fit the seconds left divided by 25 and held at 1: 15 / 25 = 0.6, while
    // 27.5 and 30 both give 1.
    for (const Case c : {Case{30, 1}, Case{27.5f, 1}, Case{15, 0.6f}, Case{0, 0}}) {
        gm.CrazyTimeTime = c.left;
        EXPECT_NEAR(gm.GetCrazyTimeFadedProgress(), c.faded, 1e-5f) << c.left;
    }
}

TEST_F(CrazyTimeAccounting, OfferComesAfterItsDelayOnlyWhenTheRoundIsFull) {
    gm.CrazyTimeReset(Mode::PlusOne);
    int shown = 0;
    // One point under the limit of 900: the check must refuse and leave nothing pending.
    GlobalManager::SaveCrazyTimeRoundScore(Mode::PlusOne, 899);
    EXPECT_FALSE(gm.isCrazyTimeWillHappen(Mode::PlusOne));
    EXPECT_FALSE(
        gm.CrazyTimeShowCheck(Mode::PlusOne, 0.1f, std::make_unique<CountingOffer>(shown)));
    EXPECT_FALSE(gm.crazyTimeOfferPending);

    // Reaching the limit exactly is enough; the score need not pass it.
    GlobalManager::SaveCrazyTimeRoundScore(Mode::PlusOne, 900);
    EXPECT_TRUE(gm.isCrazyTimeWillHappen(Mode::PlusOne));
    EXPECT_TRUE(gm.CrazyTimeShowCheck(Mode::PlusOne, 0.1f, std::make_unique<CountingOffer>(shown)));
    EXPECT_TRUE(gm.crazyTimeOfferPending);
    // A second rest before the panel shows schedules no second panel.
    EXPECT_TRUE(gm.CrazyTimeShowCheck(Mode::PlusOne, 0.1f, std::make_unique<CountingOffer>(shown)));
    // 3 frames, still inside the 0.1 s delay; the next run brings the total to 0.15 s, past it.
    Run(0.05f);
    EXPECT_EQ(shown, 0);
    Run(0.1f);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(gm.crazyTimeOfferPending);
    // Long enough for a second panel to appear if the repeated check had scheduled one.
    Run(0.5f);
    EXPECT_EQ(shown, 1);
}

TEST_F(CrazyTimeAccounting, NoOfferOnceTheGameIsOverUntilTheNextGame) {
    gm.CrazyTimeReset(Mode::MatchTwo);
    // 5000 is well over Match Two's 3800, so the game-over flag is what holds the offer back.
    GlobalManager::SaveCrazyTimeRoundScore(Mode::MatchTwo, 5000);
    gm.gameOver4CrazyTime = true;
    int shown = 0;
    EXPECT_FALSE(
        gm.CrazyTimeShowCheck(Mode::MatchTwo, 0.1f, std::make_unique<CountingOffer>(shown)));
    Run(0.5f);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(gm.gameOver4CrazyTime);

    // Init clears the flag but keeps the stored score, so the same full round can be offered
    // again.
    gm.CrazyTimeInit(Mode::MatchTwo);  // the play screen opens again on the saved game
    EXPECT_FALSE(gm.gameOver4CrazyTime);
    EXPECT_TRUE(
        gm.CrazyTimeShowCheck(Mode::MatchTwo, 0.1f, std::make_unique<CountingOffer>(shown)));
    Run(0.2f);
    EXPECT_EQ(shown, 1);
}

TEST_F(CrazyTimeAccounting, ResumeLoadsAndFreshGameClearsTheStoredValues) {
    // The number in the key stands for the mode: 3 is AddThree here, 1 is PlusOne and 6 is TwoN in
    // the other checks.
    e.prefs().SetInt("CrazyTimeMode_3_RoundScore", 700);
    e.prefs().SetInt("CrazyTimeMode_3_RoundNum", 2);
    e.prefs().SetInt("CrazyTimeMode_3_StatTimer", 95);
    gm.CrazyTimeTime = 8.0f;
    gm.CrazyTimeInit(Mode::AddThree);
    EXPECT_EQ(gm.CrazyTimeTime, 0.0f);  // Crazy Time never survives leaving the scene
    EXPECT_EQ(gm.CurrCrazyTimeRoundScore, 700);
    EXPECT_EQ(gm.CurrCrazyTimeRoundNum, 2);
    EXPECT_FLOAT_EQ(gm.currModeStatTimer, 95.0f);

    gm.CrazyTimeReset(Mode::AddThree);
    EXPECT_EQ(gm.CurrCrazyTimeRoundScore, 0);
    EXPECT_EQ(gm.CurrCrazyTimeRoundNum, 0);
    EXPECT_EQ(gm.currModeStatTimer, 0.0f);
    for (const char* key :
         {"CrazyTimeMode_3_RoundScore", "CrazyTimeMode_3_RoundNum", "CrazyTimeMode_3_StatTimer"}) {
        // HasKey is asked as well as the value, so the reset has to write a 0 and not merely drop
        // the key.
        EXPECT_TRUE(e.prefs().HasKey(key)) << key;
        EXPECT_EQ(e.prefs().GetInt(key), 0) << key;
    }
    // The getters store 0 under an absent key.
    EXPECT_EQ(GlobalManager::GetCrazyTimeRoundNum(Mode::TwoN), 0);
    EXPECT_TRUE(e.prefs().HasKey("CrazyTimeMode_6_RoundNum"));
}

}  // namespace
