// Games service substitute: scripted sign-in, the best score per
// leaderboard kept in SQLite, identifiers as plain data.
#include "platform/games_service/games_service.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/engine.hpp"
#include "platform/games_service/games_service_store.hpp"

namespace {

// Checks the games service at two levels. The fixture tests use the process-wide GamesService and
// an Engine whose steps let sign-in finish. The store tests open GamesServiceStore directly on
// files of their own and need no engine. Scores reach the service only after sign-in, and Reset
// drops what is in memory so that the next reads must come from the file.
constexpr float kFrame = 1.0f / 60.0f;

class GamesServiceTest : public ::testing::Test {
  protected:
    // The service is a singleton that outlives each test, so it is reset on both sides. Both
    // resets run while the member engine exists, as members are built before this body and
    // destroyed after the destructor's.
    GamesServiceTest() { engine::GamesService::Get().Reset(); }
    ~GamesServiceTest() override { engine::GamesService::Get().Reset(); }
    void Step(int frames) {
        for (int k = 0; k < frames; ++k) e.Step(kFrame);
    }
    engine::Engine e;
    engine::GamesService& service = engine::GamesService::Get();
};

TEST_F(GamesServiceTest, SignInCompletesAfterItsDelayInRealTime) {
    service.SetBehaviour(true, 1.0f);
    std::vector<bool> outcomes;
    service.Authenticate([&](bool ok) { outcomes.push_back(ok); });
    service.Authenticate([&](bool ok) { outcomes.push_back(ok); });  // joins the running one
    e.time().timeScale = 0.0f;  // a halted game does not halt the service
    // The delay of 1 second is 60 frames: nothing after 59, done after 61. Both waiting callbacks
    // then get the result.
    Step(59);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(service.IsAuthenticated());
    Step(2);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
    EXPECT_TRUE(service.IsAuthenticated());
}

TEST_F(GamesServiceTest, FailingSignInAndReportsWhileSignedOut) {
    service.SetBehaviour(false, 0.0f);
    // Starts as true so that false can only come from the callback; reported below works the same
    // way.
    bool outcome = true;
    service.Authenticate([&](bool ok) { outcome = ok; });
    Step(2);
    EXPECT_FALSE(outcome);
    bool reported = true;
    service.ReportScore(10, "lb", [&](bool ok) { reported = ok; });
    // No Step is needed: a refused report answers inside the call.
    EXPECT_FALSE(reported);
    EXPECT_EQ(service.BestScore("lb"), std::nullopt);
}

TEST_F(GamesServiceTest, KeepsTheBestScorePerLeaderboardAcrossRestarts) {
    service.SetBehaviour(true, 0.0f);
    service.Authenticate({});
    Step(2);
    // Quotes and SQL text in an identifier must be stored as an ordinary key and leave the other
    // scores intact.
    const std::string odd = "lb'); DROP TABLE scores; --";
    for (auto [id, score] : std::vector<std::pair<std::string, std::int64_t>>{
             {"a", 10}, {"a", 5}, {"a", 30}, {odd, 7}, {"big", 5000000000LL}}) {
        bool ok = false;
        service.ReportScore(score, id, [&](bool r) { ok = r; });
        // The lower score of 5 after 10 also reports success; it just does not replace the best
        // one.
        EXPECT_TRUE(ok) << id;
    }
    service.Reset();  // as a new process: state comes from the file
    // The sign-in is kept in the file along with the scores, so it survives the reset too.
    EXPECT_TRUE(service.IsAuthenticated());
    EXPECT_EQ(service.BestScore("a"), 30);
    EXPECT_EQ(service.BestScore(odd), 7);
    EXPECT_EQ(service.BestScore("big"), 5000000000LL);
    service.SignOut();
    EXPECT_FALSE(service.IsAuthenticated());
}

TEST(GamesServiceStore, UnopenableFileIsReportedNotFatal) {
    engine::GamesServiceStore store("/nonexistent-folder/x/games.db");
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(store.Player(), std::nullopt);
    EXPECT_FALSE(store.OfferScore("a", 1));
}

TEST(GamesServiceStore, DamagedFileIsSetAsideAndAFreshOneKeepsScores) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("nb-games-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "games_service.db";
    // 4096 letters are no SQLite database. The temporary stream closes at the end of this
    // statement, so the bytes are written before the store opens the file.
    std::ofstream(file) << std::string(4096, 'x');
    {
        engine::GamesServiceStore store(file);
        ASSERT_TRUE(store.IsOpen());
        EXPECT_TRUE(store.OfferScore("a", 12));
    }
    // The first store is closed by now, so the score must come from the fresh file.
    engine::GamesServiceStore reopened(file);
    EXPECT_EQ(reopened.Best("a"), 12);
    int asides = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        asides += entry.path().filename().string().starts_with("games_service.db.corrupt-");
    }
    // Exactly one: the damaged file was moved aside once, and reopening the good file moved
    // nothing.
    EXPECT_EQ(asides, 1);
    fs::remove_all(folder);
}

}  // namespace

namespace {

// A healthy scores file that cannot be written right now keeps its scores:
// it is not set aside, and they are back when it can be written again.
TEST(GamesServiceStore, AnUnwritableFileIsNeverSetAside) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("nb-games-ro-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "games_service.db";
    {
        engine::GamesServiceStore store(file);
        ASSERT_TRUE(store.OfferScore("a", 228));
    }
    // Its write-ahead log cannot be made: a folder is in the way.
    fs::remove(file.string() + "-wal");
    // SQLite wants a plain file under this name, so the folder makes writing fail while the
    // database itself stays whole.
    fs::create_directory(file.string() + "-wal");
    {
        engine::GamesServiceStore store(file);
        // 300 would beat the stored 228, so the refusal comes from the failed write and not from
        // the score.
        EXPECT_FALSE(store.OfferScore("a", 300));
    }
    fs::remove(file.string() + "-wal");
    int asides = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        asides += entry.path().filename().string().starts_with("games_service.db.corrupt-");
    }
    EXPECT_EQ(asides, 0);
    engine::GamesServiceStore store(file);
    EXPECT_EQ(store.Best("a"), 228);
    fs::remove_all(folder);
}

}  // namespace
