// The loading panel's fill and the asynchronous scene switch.
#include "velkolib/frame/common_ui.hpp"

#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/ui/image.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(CommonUI, ValueIsTheFillInPercent) {
    engine::Engine e;
    auto& ui = e.CreateObject("Screen").AddComponent<VelkoLib::CommonUI>();
    EXPECT_EQ(ui.Value(), 0);  // no image
    auto& image = e.CreateObject("Bar").AddComponent<engine::Image>();
    ui.SetLoadImage(&image);
    ui.SetValue(37);
    EXPECT_NEAR(image.fillAmount, 0.37f, 1e-6f);
    EXPECT_EQ(ui.Value(), 37);
}

TEST(CommonUI, SceneSwitchShowsLoadingAndActivatesOnceReady) {
    engine::Engine e;
    e.scenes().Register("A", [](engine::Engine& en) {
        auto& ui = en.CreateObject("Screen").AddComponent<VelkoLib::CommonUI>();
        engine::GameObject& loading = en.CreateObject("Loading");
        loading.SetActive(false);
        ui.SetLoading(&loading);
    });
    e.scenes().Register("B", [](engine::Engine& en) { en.CreateObject("InB"); });
    e.scenes().LoadScene("A");
    e.Step(kFrame);
    auto* ui = e.FindObjectOfType<VelkoLib::CommonUI>();
    ASSERT_NE(ui, nullptr);
    ui->LoadNextScene("B");
    EXPECT_TRUE(ui->LoadingShown());
    for (int i = 0; i < 120 && e.scenes().activeScene() != "B"; ++i) e.Step(kFrame);
    EXPECT_EQ(e.scenes().activeScene(), "B");
    EXPECT_NE(e.Find("InB"), nullptr);
}

}  // namespace
