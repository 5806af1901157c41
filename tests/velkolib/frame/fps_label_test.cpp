// The frame-rate counter lives on the frame's persistent tree; its red
// label reads "fps: N" while the diagnostics are on and is empty otherwise.
#include <gtest/gtest.h>

#include "../ads/ads_fixture.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/frame/build_date.hpp"
#include "velkolib/frame/common.hpp"
#include "velkolib/frame/reset_ad.hpp"

namespace {

class FpsLabel : public adstest::AdsFixture {
  protected:
    engine::Text* LabelText() {
        engine::GameObject* o = VelkoLib::Common::instance().FindObject("VelkoUI", "FPSText");
        return o && o->GetComponent<VelkoLib::FPS>() ? o->GetComponent<engine::Text>() : nullptr;
    }
};

TEST_F(FpsLabel, ShowsTheMeasuredRateOnlyWithTheDiagnostics) {
    Build();
    ASSERT_NE(LabelText(), nullptr);
    Seconds(1.5f);
    EXPECT_NEAR(VelkoLib::FPS::mLastFps, 60.0f, 1.0f);
    EXPECT_EQ(LabelText()->text, "");

    VelkoLib::ResetAD::AdLogSwitch();
    ASSERT_TRUE(VelkoLib::Common::instance().logOpen);
    Seconds(0.1f);
    EXPECT_EQ(LabelText()->text.rfind("fps: ", 0), 0u) << LabelText()->text;
    EXPECT_EQ(LabelText()->text, LabelText()->gameObject().GetComponent<VelkoLib::FPS>()->Label());

    VelkoLib::ResetAD::AdLogSwitch();
    Seconds(0.1f);
    EXPECT_EQ(LabelText()->text, "");
}

}  // namespace
