// The share button: the pitch in the device language with the store address,
// through the share bridge, after the button sound.
#include "velkolib/frame/social_share.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/device_bridge.hpp"
#include "platform/engine/engine.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/common.hpp"

namespace {

using VelkoLib::Configuration;

// The configuration, the device bridge and the language override are shared by the whole process,
// so the destructor puts each of them back. The click sound and the clipboard sink capture this
// and must not outlive the fixture.
class SocialShareTest : public ::testing::Test {
  protected:
    SocialShareTest() {
        // The reset comes first, so that the test starts from known values and the store address
        // set next is kept.
        Configuration::ResetToBuiltIn();
        Configuration::STORE_URL = "https://store.example/numbloom";
        Configuration::SetButtonClickSound([this] { ++clicks; });
        engine::DeviceBridge::Get().SetClipboardSink(
            [this](const std::string& t) { clips.push_back(t); });
    }
    ~SocialShareTest() override {
        Configuration::SetButtonClickSound({});
        Configuration::ResetToBuiltIn();
        engine::DeviceBridge::Get().Reset();
        // An empty override hands the choice of language back to the locale.
        VelkoLib::Common::instance().SetLanguageOverride("");
    }
    engine::Engine e;
    int clicks = 0;
    std::vector<std::string> clips;
};

// The text is a title line, the pitch and the store address. One component serves both cases, so
// the language has to be read at each Share call and not kept from creation.
TEST_F(SocialShareTest, SharesThePitchOfTheInterfaceLanguage) {
    struct Case {
        const char* lang;
        std::string clip;
    };
    const Case cases[] = {
        {"en",
         "My Share\nNumbloom”——Simple and fun number game. How high can you reach？ "
         "https://store.example/numbloom"},
        {"zh",
         "My Share\n《数字绽放》—简单有趣的数字游戏，看看您最大能合成多少？"
         "https://store.example/numbloom"},
    };
    auto& share = e.CreateObject("Share").AddComponent<VelkoLib::SocialShare>();
    // The instance is set as soon as the component is added, before any Step.
    EXPECT_EQ(VelkoLib::SocialShare::instance, &share);
    for (const Case& c : cases) {
        clips.clear();
        clicks = 0;
        VelkoLib::Common::instance().SetLanguageOverride(c.lang);
        share.Share();
        EXPECT_EQ(clicks, 1) << c.lang;
        // Exactly one clip per press; the assertion also guards the access to clips[0].
        ASSERT_EQ(clips.size(), 1u) << c.lang;
        EXPECT_EQ(clips[0], c.clip) << c.lang;
    }
}

// The pointer is checked after a Step, once the destruction has been carried out; it must be null
// and not left pointing at the removed component.
TEST_F(SocialShareTest, InstanceGoesWithTheButton) {
    engine::GameObject& o = e.CreateObject("Share");
    o.AddComponent<VelkoLib::SocialShare>();
    e.Destroy(o);
    e.Step(1.0f / 60.0f);
    EXPECT_EQ(VelkoLib::SocialShare::instance, nullptr);
}

}  // namespace
