// The start menu's "more games" button: the developer page without a list
// address, else the in-app list from a loopback server, kept for the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "../game/menus/menu_fixture.hpp"
#include "../velkolib/config/loopback_httplib.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/table_view.hpp"
#include "velkolib/crosspromo/config_download.hpp"
#include "velkolib/crosspromo/more_game_table_view_controller.hpp"

namespace {

using VelkoLib::Configuration;

// Most significant byte first, as PNG stores its lengths and sizes: 13 becomes the bytes 0, 0, 0,
// 13.
std::string Big32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// A picture of a header and an end chunk, with no pixel data between them. The header length of 13
// is two 4-byte sizes, 8 by 8 pixels, plus the five bytes after them. The explicit string lengths
// are needed because the pieces contain zero bytes, at which a plain literal would be cut off.
std::string Png() {
    return std::string("\x89PNG\r\n\x1a\n", 8) + Big32(13) + "IHDR" + Big32(8) + Big32(8) +
           std::string("\x08\x06\0\0\0", 5) + Big32(0) +
           std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
}

class StartMenuMoreGames : public MenuFixture {
  protected:
    // The downloaded list lives in state that outlasts a test, so it is reset on both sides of
    // each one. Without that, a list kept from an earlier test would leave the request counts at
    // 0.
    StartMenuMoreGames() {
        VelkoLib::ConfigDownload::ResetForTests();
        // Every connection closes after one request, so no idle one keeps a server thread busy
        // when the destructor stops the server.
        server.set_keep_alive_max_count(1);
        server.Get("/moregame.json", [this](const httplib::Request&, httplib::Response& res) {
            ++listRequests;
            res.set_content(
                R"([{"appid":"com.a","titleen":"Alpha","subtitleen":"First","imgcn":"a.png"},
                    {"appid":"com.b","titleen":"Beta","subtitleen":"Second","imgcn":"b.png"}])",
                "application/json");
        });
        server.Get(R"(/icons/(.*))", [this](const httplib::Request&, httplib::Response& res) {
            ++iconRequests;
            res.set_content(Png(), "image/png");
        });
        // Binding comes before the thread starts, so the port is known and Url() is usable as soon
        // as the fixture is built.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop before the server runs would be missed and the join would hang.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Configuration::DEVELOPER_PAGE_URL = "https://store.example/dev";
    }
    // The stop makes listen_after_bind return, which lets the join finish. Both must come before
    // the members go: the handlers use this fixture's counters, and destroying a thread that is
    // still joinable ends the process.
    ~StartMenuMoreGames() override {
        server.stop();
        thread.join();
        VelkoLib::ConfigDownload::ResetForTests();
    }
    std::string Url(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // The shown one of the two language versions of the button.
    void ClickMoreGames() {
        e.ForEachObject(
            [](engine::GameObject& o) {
                if (o.name() == "MoreGameLink" && o.activeInHierarchy()) {
                    o.GetComponent<engine::Button>()->Click();
                }
            },
            false);
    }
    // Needs a loaded scene that holds the list's controller, since both pointers are followed
    // without a check. The tests load Start first.
    engine::TableView& Table() {
        return *VelkoLib::MoreGameTableViewController::instance()->m_tableView;
    }
    // Each round runs one frame and sleeps 1 ms, because an answer needs real time to arrive and a
    // frame to be taken in. After 20000 rounds it returns without failing, so the caller has to
    // check the row count itself.
    void WaitForRows(int rows) {
        for (int i = 0; i < 20000 && Table().LastVisibleRow() < rows; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    int listRequests = 0;
    int iconRequests = 0;
};

TEST_F(StartMenuMoreGames, WithoutAListAddressTheButtonOpensTheDeveloperPage) {
    Load("Start");
    ClickMoreGames();
    Frames(2);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/dev"});
    EXPECT_FALSE(Shown("MoreGameUI"));
}

TEST_F(StartMenuMoreGames, TheButtonShowsTheListWithIconsAndKeepsItForTheRun) {
    // Both addresses are set before the click that starts the download. The icon address ends in a
    // slash because the list names bare files such as a.png.
    Configuration::MORE_GAMES_URL = Url("/moregame.json");
    Configuration::ICON_SERVER_URL = Url("/icons/");
    Load("Start");
    ClickMoreGames();
    EXPECT_TRUE(Shown("MoreGameUI"));
    WaitForRows(2);
    EXPECT_TRUE(opened.empty());
    // A fatal check: the loop below dereferences the cells of rows 0 and 1, so it must not run
    // when they are missing. For two rows the last visible row is 2, one past the last index.
    ASSERT_EQ(Table().LastVisibleRow(), 2);
    std::vector<std::string> titles;
    for (int row = 0; row < 2; ++row) {
        engine::GameObject& cell = Table().CellAtRow(row)->gameObject();
        titles.push_back(cell.FindDescendant("TitleText")->GetComponent<engine::Text>()->text);
        // With a start position of 0, rfind can only match at the front, so this tests that the
        // sprite name begins with the folder.
        EXPECT_EQ(cell.FindDescendant("IconImage")
                      ->GetComponent<engine::Image>()
                      ->sprite.rfind("MoreGame/", 0),
                  0u);
    }
    // Sorted so that the check does not depend on the order of the rows.
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(iconRequests, 2);

    Click("CloseMoreGame");
    EXPECT_FALSE(Shown("MoreGameUI"));
    // Back on the menu later in the run: the list is there at once.
    Load("Setting");
    Load("Start");
    ClickMoreGames();
    // Two frames and no wait for the server: the rows must come from the kept list. The unchanged
    // counts below confirm that nothing was requested again.
    Frames(2);
    EXPECT_EQ(Table().LastVisibleRow(), 2);
    EXPECT_EQ(listRequests, 1);
    EXPECT_EQ(iconRequests, 2);
}

}  // namespace
