// The more-games list against a loopback server: the list document, icons
// downloaded once and cached for the next launch, names that could leave the
// data folder, failed and non-picture icons, and the panel's cells.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "../analytics/log_capture.hpp"
#include "../config/loopback_httplib.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/table_view.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/crosspromo/config_download.hpp"
#include "velkolib/crosspromo/more_game_cell.hpp"
#include "velkolib/crosspromo/more_game_data_source.hpp"
#include "velkolib/crosspromo/more_game_downloads.hpp"
#include "velkolib/crosspromo/more_game_panel.hpp"
#include "velkolib/crosspromo/more_game_table_view_controller.hpp"
#include "velkolib/crosspromo/web_data_save.hpp"
#include "velkolib/frame/common.hpp"

namespace velkolib_test {
namespace {

using VelkoLib::ConfigDownload;
using VelkoLib::Configuration;
using VelkoLib::MoreGameDataSource;

// Runs the list download, the icon cache and the panel against an HTTP server on a loopback port,
// with a data folder of each test's own. The fixture starts the server and then an engine over
// that folder. A download test starts the transfer, steps frames in Settle until nothing is in
// flight, and compares the built list, the files on disk and the server's request counts. The list
// and its settings are static, so Launch and the destructor reset them between runs. The panel
// tests skip the network and add their entries directly.
std::string Big32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// A PNG as far as the probe reads it: signature, IHDR, IEND.
std::string Png(std::uint32_t side) {
    // Explicit lengths keep the zero bytes in these literals, where a plain C-string conversion
    // would stop. IHDR holds 13 bytes: two 4-byte sides and the 5 bytes after them. Its checksum
    // is written as 0, so this picture suits a header probe, not a decoder that verifies
    // checksums.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Big32(13) + "IHDR" + Big32(side) + Big32(side) +
           std::string("\x08\x06\0\0\0", 5) + Big32(0) +
           std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
}

// The appid is repeated in both titles, so a test can derive the expected text from it: "a" gives
// "T a" and "S a" in English. The arguments are pasted in unescaped and must not contain quotes or
// backslashes.
std::string Game(const std::string& appid, const std::string& icon) {
    return R"({"appid":")" + appid + R"(","titlecn":"中)" + appid + R"(","titleen":"T )" + appid +
           R"(","subtitlecn":"副","subtitleen":"S )" + appid + R"(","imgcn":")" + icon + R"("})";
}

// One entry for each icon case: a plain name, a name that needs URL encoding, a name that climbs
// out of the data folder, a server error, and a successful answer that is not a picture.
const std::string kList = "[" + Game("a", "a.png") + "," + Game("space", "b c.png") + "," +
                          Game("escape", "../evil.png") + "," + Game("fail", "fail.png") + "," +
                          Game("text", "text.png") + "]";

// Serves the list and the icons and counts the requests by path.
class Loopback {
  public:
    Loopback() {
        // Each connection serves a single request, so no worker is left waiting on an idle one
        // when the server stops.
        server_.set_keep_alive_max_count(1);
        server_.Get("/moregame.json", [this](const httplib::Request& req, httplib::Response& res) {
            Count(req.path);
            res.set_content(kList, "application/json");
        });
        server_.Get("/broken.json", [this](const httplib::Request& req, httplib::Response& res) {
            Count(req.path);
            res.set_content("<html>maintenance</html>", "text/html");
        });
        // Icons are counted by the bare captured name, while the list documents are counted by
        // their full path with the leading slash.
        server_.Get(R"(/icons/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string name = req.matches[1];
            Count(name);
            if (name == "fail.png") {
                res.status = 500;
                res.set_content("oops", "text/plain");
            } else if (name == "text.png") {
                // The status stays at success here, so only a look at the content can tell that
                // this is no icon.
                res.set_content("<html>not a picture</html>", "text/html");
            } else {
                // The two good icons differ in size, so the width checked later shows that each
                // entry got its own picture.
                res.set_content(Png(name == "a.png" ? 64 : 32), "image/png");
            }
        });
        // The port is bound before the thread starts, so Url() is valid as soon as the constructor
        // returns. The system picks a free port, which lets several test processes run side by
        // side.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the server runs would be missed and the join would hang.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Loopback() {
        // Stopping makes the listen call return, and only then can the join finish. Destroying the
        // thread while it is still joinable would end the program.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // A path that was never requested reads as 0. The lookup also adds it to the map with that
    // count, so a later All() would list it.
    int Requests(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_[path];
    }
    // Returns a copy made under the lock, so the caller can iterate while the server goes on
    // counting.
    std::map<std::string, int> All() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

  private:
    // Runs on the server's threads while the test reads the counts on its own, hence the mutex.
    void Count(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        ++requests_[path];
    }
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, int> requests_;
};

class MoreGamesTest : public ::testing::Test {
  protected:
    MoreGamesTest() {
        // The members are initialized before this body runs, so the server already listens when
        // Launch asks it for the icon address.
        std::filesystem::create_directories(dir);
        // With the language fixed, the expected titles are the English ones whatever the machine's
        // locale.
        VelkoLib::Common::instance().SetLanguageOverride("en");
        Launch();
    }
    ~MoreGamesTest() override {
        e.reset();
        ConfigDownload::ResetForTests();
        Configuration::ResetToBuiltIn();
        VelkoLib::Common::instance().SetLanguageOverride("");
        // The parent is removed rather than the data folder alone, so a file written through "../"
        // would be cleaned up as well.
        std::filesystem::remove_all(dir.parent_path());
    }
    // A new run of the program over the same data folder.
    void Launch() {
        // The old engine is destroyed first; the assignment below alone would build the new one
        // while the old one still lives. The server is kept, so its counts add up over all
        // launches of a test.
        e.reset();
        ConfigDownload::ResetForTests();
        e = std::make_unique<engine::Engine>();
        e->SetDataFolder(engine::DataFolder(dir));
        Configuration::ICON_SERVER_URL = server.Url("/icons/");
    }
    // Frames until every transfer and loader has finished.
    void Settle() {
        // The sleep in each round gives the server and the sockets real time to work, so the limit
        // of 20000 rounds means at least 20 seconds before giving up.
        for (int i = 0; i < 20000; ++i) {
            e->Step(1.0f / 60.0f);
            // Both conditions are needed: a loader may still exist while no web request is
            // pending.
            if (e->web().PendingCount() == 0 &&
                !e->FindObjectOfType<VelkoLib::MoreGameTransfer>(true)) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // This failure is not fatal, so the test goes on and its later checks run on an unfinished
        // state.
        ADD_FAILURE() << "transfers did not end";
    }
    // Returns the first entry with this appid, or null when the list has none.
    std::shared_ptr<VelkoLib::MoreGameCellInfo> Entry(const std::string& appid) {
        for (const auto& entry : MoreGameDataSource::instance().cellList) {
            if (entry->appid == appid) return entry;
        }
        return nullptr;
    }
    bool Cached(const std::string& name) { return std::filesystem::exists(dir / name); }

    Loopback server;
    // The process id and the test name keep parallel runs apart. The extra "data" level means that
    // "../evil.png" would land inside the test's own tree, where its absence can be checked.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("nb_more_games_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
                                "data";
    std::unique_ptr<engine::Engine> e;
};

TEST_F(MoreGamesTest, BuildsTheListOnceAndCachesOnlyPicturesThatArrived) {
    LogCapture log;
    ConfigDownload::StartConfigDownload(server.Url("/moregame.json"));
    Settle();
    EXPECT_TRUE(log.Has("--download moregame.json completed!"));
    EXPECT_TRUE(ConfigDownload::isDone);
    EXPECT_TRUE(Cached("moregame.json"));

    // Every game is listed, with or without an icon.
    EXPECT_EQ(MoreGameDataSource::instance().cellList.size(), 5u);
    // An entry whose icon was refused, failed or was no picture keeps an empty sprite name and
    // width 0. A loaded one is registered under "MoreGame/" plus the name from the list, with the
    // space left as it is.
    const struct {
        const char* appid;
        const char* sprite;
        int side;
        bool cached;
    } expected[] = {
        {"a", "MoreGame/a.png", 64, true},
        {"space", "MoreGame/b c.png", 32, true},
        {"escape", "", 0, false},
        {"fail", "", 0, false},
        {"text", "", 0, false},
    };
    for (const auto& x : expected) {
        SCOPED_TRACE(x.appid);
        const auto entry = Entry(x.appid);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->title, std::string("T ") + x.appid);
        EXPECT_EQ(entry->subTitle, std::string("S ") + x.appid);
        EXPECT_EQ(entry->tex.sprite, x.sprite);
        EXPECT_EQ(entry->tex.width, x.side);
        if (x.side > 0) EXPECT_TRUE(e->resources().HasSprite(x.sprite));
    }
    EXPECT_TRUE(Cached("a.png"));
    EXPECT_TRUE(Cached("b c.png"));
    EXPECT_FALSE(Cached("fail.png"));
    EXPECT_FALSE(Cached("text.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "evil.png"));
    // The refused name was never asked for; the spaced one went out encoded
    // and reached the server as the plain name.
    for (const auto& [path, count] : server.All()) EXPECT_EQ(path.find("evil"), std::string::npos);
    EXPECT_EQ(server.Requests("b c.png"), 1);
    EXPECT_TRUE(log.Has("a.png not exist local"));

    // A second check adds nothing.
    ConfigDownload::MoreGameConfigCheck();
    Settle();
    EXPECT_EQ(MoreGameDataSource::instance().cellList.size(), 5u);
}

// The counts cover both launches: a.png stays at 1 because the second launch reads the file, while
// fail.png reaches 2, one attempt per launch, because nothing was cached for it.
TEST_F(MoreGamesTest, TheNextLaunchTakesCachedIconsAndRetriesTheOthers) {
    ConfigDownload::StartConfigDownload(server.Url("/moregame.json"));
    Settle();
    Launch();
    // The capture starts after the first run, whose own lines about missing icons could otherwise
    // satisfy the checks below.
    LogCapture log;
    ConfigDownload::StartConfigDownload(server.Url("/moregame.json"));
    Settle();
    EXPECT_TRUE(log.Has("a.png exist local"));
    EXPECT_TRUE(log.Has("fail.png not exist local"));
    EXPECT_EQ(server.Requests("a.png"), 1);
    EXPECT_EQ(server.Requests("b c.png"), 1);
    EXPECT_EQ(server.Requests("fail.png"), 2);
    EXPECT_EQ(server.Requests("text.png"), 2);
    EXPECT_EQ(MoreGameDataSource::instance().cellList.size(), 5u);
    EXPECT_EQ(Entry("a")->tex.width, 64);
    EXPECT_TRUE(e->resources().HasSprite("MoreGame/a.png"));
}

TEST_F(MoreGamesTest, ABrokenCachedIconIsDroppedSoTheNextLaunchDownloadsIt) {
    // The list and the bad icon are written straight to the data folder, and the check is called
    // without a download, so everything comes from local files.
    ASSERT_TRUE(
        VelkoLib::WebDataSave::SaveJsonToLocal("moregame.json", "[" + Game("a", "a.png") + "]"));
    ASSERT_TRUE(VelkoLib::WebDataSave::SaveImageToLocal("a.png", "truncated"));
    ConfigDownload::MoreGameConfigCheck();
    Settle();
    ASSERT_EQ(MoreGameDataSource::instance().cellList.size(), 1u);
    EXPECT_EQ(Entry("a")->tex.sprite, "");
    EXPECT_FALSE(Cached("a.png"));
    // The bad file is deleted but not fetched again in the same run; the game stays listed without
    // an icon.
    EXPECT_EQ(server.Requests("a.png"), 0);
}

TEST_F(MoreGamesTest, AFailedOrForeignListDocumentKeepsTheCachedOne) {
    const std::string cached = "[" + Game("a", "a.png") + "]";
    ASSERT_TRUE(VelkoLib::WebDataSave::SaveJsonToLocal("moregame.json", cached));
    // The first path answers successfully with HTML instead of a list; the second has no handler
    // and ends in a not-found error. In both cases the saved text must stay the same, and no list
    // is built from it either.
    const char* paths[] = {"/broken.json", "/missing.json"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        ConfigDownload::StartConfigDownload(server.Url(path));
        Settle();
        EXPECT_EQ(VelkoLib::WebDataSave::LoadJson("moregame.json"), cached);
        EXPECT_FALSE(ConfigDownload::isDone);
        EXPECT_TRUE(MoreGameDataSource::instance().cellList.empty());
    }
}

TEST_F(MoreGamesTest, WithoutAListFileNothingIsBuilt) {
    ConfigDownload::MoreGameConfigCheck();
    EXPECT_FALSE(ConfigDownload::isDone);
    // A file that exists but does not parse must end like a missing one: not done, and no entries.
    ASSERT_TRUE(VelkoLib::WebDataSave::SaveJsonToLocal("moregame.json", "{broken"));
    ConfigDownload::MoreGameConfigCheck();
    EXPECT_FALSE(ConfigDownload::isDone);
    EXPECT_TRUE(MoreGameDataSource::instance().cellList.empty());
}

// The panel over a list of seven games, five rows in view.
class MoreGamePanelTest : public MoreGamesTest {
  protected:
    // Game k lands in row k and is shown with the number k + 1. The entries have no icon, so no
    // transfer starts.
    void Fill(int games) {
        for (int k = 0; k < games; ++k) {
            auto entry = std::make_shared<VelkoLib::MoreGameCellInfo>();
            entry->title = "Title " + std::to_string(k);
            entry->subTitle = "Sub " + std::to_string(k);
            entry->appid = "com.game" + std::to_string(k);
            ConfigDownload::AddMoreGameCell(entry);
        }
    }
    std::string TextIn(engine::GameObject& cell, const char* part) {
        engine::GameObject* o = cell.FindDescendant(part);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        // The marker tells a missing part apart from a label that is present but empty.
        return text ? text->text : "<none>";
    }
    std::vector<std::string> RowTexts(engine::TableView& table) {
        std::vector<std::string> rows;
        // The last visible row is exclusive: with rows 0 to 4 in view the loop runs from 0 up to,
        // but not including, 5.
        for (int row = table.FirstVisibleRow(); row < table.LastVisibleRow(); ++row) {
            engine::GameObject& cell = table.CellAtRow(row)->gameObject();
            rows.push_back(TextIn(cell, "NumberText") + " " + TextIn(cell, "TitleText"));
        }
        return rows;
    }
};

TEST_F(MoreGamePanelTest, CellsShowTheirRowsNumberedFromOneAndReusedCellsAreRefilled) {
    auto& controller = VelkoLib::BuildMoreGamePanel(*e);
    e->Step(1.0f / 60.0f);
    controller.OpenMoreGameList();
    // The games are added after the panel was opened, so the next frame has to bring them into the
    // table.
    Fill(7);
    e->Step(1.0f / 60.0f);
    engine::TableView& table = *controller.m_tableView;
    EXPECT_EQ(RowTexts(table), (std::vector<std::string>{"1 Title 0", "2 Title 1", "3 Title 2",
                                                         "4 Title 3", "5 Title 4"}));
    engine::GameObject& first = table.CellAtRow(0)->gameObject();
    EXPECT_EQ(first.name(), "MoreGameCellInstance_0");
    EXPECT_EQ(TextIn(first, "SubTitleText"), "Sub 0");
    EXPECT_EQ(TextIn(first, "Text"), "Enter");

    // The distance is far beyond the content, so the scroll stops at the end: of seven rows the
    // last five remain, starting at row 2 with number 3.
    table.ScrollBy(10000.0f);
    EXPECT_EQ(RowTexts(table), (std::vector<std::string>{"3 Title 2", "4 Title 3", "5 Title 4",
                                                         "6 Title 5", "7 Title 6"}));
    // Still five after scrolling, so rows 5 and 6 were shown in cells that had left the view.
    EXPECT_EQ(controller.m_numInstancesCreated, 5);

    LogCapture log;
    // The cast relies on the table's cells being MoreGameCell. The click must report the game now
    // in the reused cell, not the one it showed before.
    auto* cell = static_cast<VelkoLib::MoreGameCell*>(table.CellAtRow(6));
    cell->enterButton->Click();
    EXPECT_TRUE(log.Has("--on clicked com.game6"));

    controller.CloseMoreGame();
    EXPECT_FALSE(controller.moreGameUI->activeSelf());
    // The back key closes it too.
    controller.OpenMoreGameList();
    e->input().KeyDown(engine::Key::Escape);
    e->Step(1.0f / 60.0f);
    e->input().KeyUp(engine::Key::Escape);
    e->Step(1.0f / 60.0f);
    EXPECT_FALSE(controller.moreGameUI->activeSelf());
}

TEST_F(MoreGamePanelTest, TheButtonReadsInTheInterfaceLanguage) {
    const struct {
        const char* lang;
        const char* enter;
        const char* title;
    } cases[] = {{"en", "Enter", "More games"}, {"zh", "进入", "更多游戏"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // A fresh launch empties the static list, so Fill(1) leaves exactly one row. The language
        // is set before the panel is built.
        Launch();
        VelkoLib::Common::instance().SetLanguageOverride(c.lang);
        auto& controller = VelkoLib::BuildMoreGamePanel(*e);
        Fill(1);
        e->Step(1.0f / 60.0f);
        controller.OpenMoreGameList();
        e->Step(1.0f / 60.0f);
        engine::GameObject& cell = controller.m_tableView->CellAtRow(0)->gameObject();
        EXPECT_EQ(TextIn(cell, "Text"), c.enter);
        EXPECT_EQ(TextIn(*controller.moreGameUI, "Title"), c.title);
    }
}

}  // namespace
}  // namespace velkolib_test
