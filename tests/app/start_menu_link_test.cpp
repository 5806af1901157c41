// The backend's default mode reaching the start menu through the program's
// links: on a first play it is shown and stored, after one it is only kept,
// and with the menu gone nothing is called on it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../game/menus/menu_fixture.hpp"
#include "../velkolib/config/loopback_httplib.hpp"
#include "app/library_links.hpp"
#include "menus/main_menu.hpp"
#include "velkolib/config/kesto_config_request.hpp"
#include "velkolib/frame/velko_ui_builder.hpp"

namespace {

using VelkoLib::Configuration;
using VelkoLib::KestoConfigRequest;

std::string DefaultModeBody(const std::string& mode) {
    return R"([{"conKey":"DefaultMode","conValue":")" + mode + R"("}])";
}

class StartMenuLink : public MenuFixture {
  protected:
    StartMenuLink() {
        VelkoLib::ResetVelkoLibAdsState();
        app::LinkLibraryToGame(e);
    }
    ~StartMenuLink() override {
        app::UnlinkLibraryFromGame();
        VelkoLib::ResetVelkoLibAdsState();
        Configuration::ResetToBuiltIn();
    }
};

TEST_F(StartMenuLink, AFirstPlayShowsAndStoresTheServerDefault) {
    Load("Start");
    ASSERT_EQ(TextOf("ModeTxt"), "Match Two");
    EXPECT_TRUE(KestoConfigRequest::ApplyConfigBody(DefaultModeBody("PlusOne")));
    Frames(1);
    EXPECT_EQ(TextOf("ModeTxt"), "Plus One");
    EXPECT_EQ(prefs().GetInt("Mode"), 1);
    EXPECT_EQ(GlobalManager::Instance().SelectMode, GlobalManager::Mode::PlusOne);
}

TEST_F(StartMenuLink, AfterAFirstPlayTheMenuKeepsItsMode) {
    prefs().SetInt("Model2BestScore", 40);
    Load("Start");
    EXPECT_TRUE(KestoConfigRequest::ApplyConfigBody(DefaultModeBody("AddThree")));
    Frames(1);
    EXPECT_EQ(Configuration::DefaultMode, 3);
    EXPECT_EQ(TextOf("ModeTxt"), "Match Two");
    EXPECT_EQ(prefs().GetInt("Mode"), 2);
}

TEST_F(StartMenuLink, AnAnswerAfterTheMenuIsGoneIsOnlyStored) {
    RegisterModeScene("Model1");
    Load("Start");
    Load("Model1");
    ASSERT_EQ(Main::Instance, nullptr);
    const int storedMode = prefs().GetInt("Mode");
    EXPECT_TRUE(KestoConfigRequest::ApplyConfigBody(DefaultModeBody("MakeTen")));
    Frames(1);
    EXPECT_EQ(Configuration::DefaultMode, 5);
    EXPECT_EQ(prefs().GetInt("Mode"), storedMode);
}

// The whole way: the request started with the library's persistent tree, a
// loopback backend, the answer in a later frame, the menu showing it.
TEST_F(StartMenuLink, TheDownloadedDefaultReachesTheShownMenu) {
    httplib::Server server;
    server.set_keep_alive_max_count(1);
    server.Get("/client/configitem/numbloom/googleplay",
               [](const httplib::Request&, httplib::Response& res) {
                   res.set_content(DefaultModeBody("PlusOne"), "application/json");
               });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });
    Configuration::BACKEND_HOST = "http://127.0.0.1:" + std::to_string(port);
    VelkoLib::BuildVelkoUI(e);
    Load("Start");
    for (int i = 0; i < 3000 && TextOf("ModeTxt") != "Plus One"; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(TextOf("ModeTxt"), "Plus One");
    EXPECT_EQ(prefs().GetInt("Mode"), 1);
    server.stop();
    thread.join();
}

}  // namespace
