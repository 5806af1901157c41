// Device bridge: which addresses may be opened, the language name, sharing.
#include "platform/device/device_bridge.hpp"

#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"

namespace {

using engine::DeviceBridge;

TEST(DeviceBridge, OnlyWebAddressesAreOpened) {
    struct Case {
        std::string url;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"https://play.google.com/store/apps/details?id=x", true},
        {"http://example.com", true},
        {"HTTPS://example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},
        {"", false},
    };
    std::vector<std::string> opened;
    DeviceBridge& bridge = DeviceBridge::Get();
    bridge.Reset();
    // The bridge outlives this test while the opener refers to a local vector, hence the Reset at
    // the end.
    bridge.SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceBridge::IsWebUrl(c.url), c.ok) << c.url;
        EXPECT_EQ(bridge.OpenURL(c.url), c.ok) << c.url;
    }
    // Only the two accepted addresses reached the opener; a refused one must return false without
    // calling it.
    EXPECT_EQ(opened.size(), 2u);
    bridge.Reset();
}

// The language code decides, whatever country, encoding or modifier follows it; "C" names no
// language and gives English.
TEST(DeviceBridge, DisplayLanguageOfLocales) {
    EXPECT_EQ(DeviceBridge::DisplayLanguageOf("zh_CN.UTF-8"), "Chinese");
    EXPECT_EQ(DeviceBridge::DisplayLanguageOf("zh"), "Chinese");
    EXPECT_EQ(DeviceBridge::DisplayLanguageOf("en_US.UTF-8"), "English");
    EXPECT_EQ(DeviceBridge::DisplayLanguageOf("de_DE@euro"), "German");
    EXPECT_EQ(DeviceBridge::DisplayLanguageOf("C"), "English");
}

// The toast appears only once there is a clipboard to copy to, so its absence is checked before
// the sink is set.
TEST(DeviceBridge, ShareWithoutClipboardOnlyLogs) {
    engine::Engine e;
    DeviceBridge& bridge = DeviceBridge::Get();
    bridge.Reset();
    bridge.Share("t", "", "text");
    EXPECT_EQ(e.Find(engine::kToastName), nullptr);
    std::string clip;
    bridge.SetClipboardSink([&](const std::string& s) { clip = s; });
    bridge.Share("Title", "Subject", "Body");
    EXPECT_EQ(clip, "Title\nSubject\nBody");
    EXPECT_NE(e.Find(engine::kToastName), nullptr);
    bridge.Reset();
}

}  // namespace
