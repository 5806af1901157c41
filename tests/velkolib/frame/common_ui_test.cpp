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

// Scene "A" with a CommonUI and a hidden loading panel, opened; scene "B" ready to load.
VelkoLib::CommonUI* OpenSceneA(engine::Engine& e) {
    e.scenes().Register("A", [](engine::Engine& en) {
        auto& ui = en.CreateObject("Screen").AddComponent<VelkoLib::CommonUI>();
        engine::GameObject& loading = en.CreateObject("Loading");
        loading.SetActive(false);
        ui.SetLoading(&loading);
    });
    e.scenes().Register("B", [](engine::Engine& en) { en.CreateObject("InB"); });
    e.scenes().LoadScene("A");
    e.Step(kFrame);
    return e.FindObjectOfType<VelkoLib::CommonUI>();
}

TEST(CommonUI, SceneSwitchShowsLoadingAndActivatesOnceReady) {
    engine::Engine e;
    auto* ui = OpenSceneA(e);
    ASSERT_NE(ui, nullptr);
    ui->LoadNextScene("B");
    EXPECT_TRUE(ui->LoadingShown());
    for (int i = 0; i < 120 && e.scenes().activeScene() != "B"; ++i) e.Step(kFrame);
    EXPECT_EQ(e.scenes().activeScene(), "B");
    EXPECT_NE(e.Find("InB"), nullptr);
}

// Activation is allowed only on the second frame that finds the load at 0.9:
// the old scene shows one whole frame at 0.9, then the new one takes over.
TEST(CommonUI, SceneActivatesOneFrameAfterTheLoadReachesNineTenths) {
    engine::Engine e;
    auto* ui = OpenSceneA(e);
    ASSERT_NE(ui, nullptr);
    ui->LoadNextScene("B");
    const engine::AsyncOperation* op = ui->loadOperation();
    ASSERT_NE(op, nullptr);
    int frames = 0;
    while (op->progress < 0.9f && frames < 600) {
        EXPECT_FALSE(op->allowSceneActivation);
        e.Step(kFrame);
        ++frames;
    }
    ASSERT_GE(op->progress, 0.9f);
    EXPECT_GT(frames, 1);  // loading takes frames
    e.Step(kFrame);        // the first frame at 0.9: still the old scene
    EXPECT_EQ(e.scenes().activeScene(), "A");
    EXPECT_FALSE(op->allowSceneActivation);
    e.Step(kFrame);
    EXPECT_EQ(e.scenes().activeScene(), "B");
}

TEST(CommonUI, UnknownSceneLeavesNoLoadRunning) {
    engine::Engine e;
    auto& ui = e.CreateObject("Screen").AddComponent<VelkoLib::CommonUI>();
    ui.LoadNextScene("Nowhere");
    EXPECT_EQ(ui.loadOperation(), nullptr);
    e.Step(kFrame);
    EXPECT_EQ(e.scenes().activeScene(), "");
}

}  // namespace
