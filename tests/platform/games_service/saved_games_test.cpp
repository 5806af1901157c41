// Saved games of the games service: answered on a later frame in request
// order, kept in SQLite across runs, conflicts resolved by longest play time.
#include "platform/games_service/saved_games.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"
#include "platform/games_service/games_service.hpp"
#include "saved_games_fixture.hpp"

namespace {

using engine::SavedGameBytes;
using engine::SavedGameMetadata;
using engine::SavedGameRequestStatus;

// Drives the saved-games service through opening, reading and committing, and checks what its
// answers report. Each helper sends one request, steps a single frame and returns what the
// callback received, so a test can chain them like plain calls. The metadata that Open returns is
// what Read and Commit take, so a test that wants the current version has to open again after
// anything has changed it. Restart ends one run and begins another on the same folder, which is
// how the tests tell stored state from state in memory.
class SavedGamesTest : public SavedGamesRun {
  protected:
    SavedGamesTest() { Restart(); }
    // Opens NAME and waits for the answer.
    std::pair<SavedGameRequestStatus, SavedGameMetadata> Open(const std::string& name) {
        // Stays empty until the callback fires, which tells a missing answer from a failed one.
        // The callback writes to this local, so the answer has to arrive within the Step below.
        std::optional<std::pair<SavedGameRequestStatus, SavedGameMetadata>> got;
        saved.OpenWithLongestPlaytime(
            name, [&](auto status, const auto& game) { got.emplace(status, game); });
        Step(1);
        EXPECT_TRUE(got);
        // A missing answer has already failed the expectation above. The stand-by value lets the
        // test go on without reading an empty optional.
        return got.value_or(std::pair{SavedGameRequestStatus::TimeoutError, SavedGameMetadata{}});
    }
    // Two optionals are nested: the outer one says whether an answer came, the inner one whether
    // the game has any data.
    std::pair<SavedGameRequestStatus, std::optional<SavedGameBytes>> Read(
        const SavedGameMetadata& game) {
        std::optional<std::pair<SavedGameRequestStatus, std::optional<SavedGameBytes>>> got;
        saved.ReadBinaryData(game,
                             [&](auto status, const auto& data) { got.emplace(status, data); });
        Step(1);
        EXPECT_TRUE(got);
        return got.value_or(std::pair{SavedGameRequestStatus::TimeoutError, std::nullopt});
    }
    std::pair<SavedGameRequestStatus, SavedGameMetadata> Commit(const SavedGameMetadata& game,
                                                                SavedGameBytes data,
                                                                std::int64_t playedMs) {
        std::optional<std::pair<SavedGameRequestStatus, SavedGameMetadata>> got;
        engine::SavedGameMetadataUpdate update;
        // Only the play time is set. It is the value by which a later Open chooses between
        // conflicting versions.
        update.playedTimeMs = playedMs;
        saved.CommitUpdate(game, update, std::move(data),
                           [&](auto status, const auto& written) { got.emplace(status, written); });
        Step(1);
        EXPECT_TRUE(got);
        return got.value_or(std::pair{SavedGameRequestStatus::TimeoutError, SavedGameMetadata{}});
    }
    // Opens first to get the current metadata, which also settles a conflict, then reads. Both
    // statuses are dropped, so a refusal shows up only as missing or wrong data.
    std::optional<SavedGameBytes> ReadBack(const std::string& name) {
        return Read(Open(name).second).second;
    }

    // Bound before the constructor body calls Restart and used again after later restarts, so it
    // relies on Get() handing out one object that outlives a run.
    engine::SavedGames& saved = engine::SavedGames::Get();
};

TEST_F(SavedGamesTest, EveryRequestIsRefusedWhileSignedOut) {
    const auto [opened, game] = Open("k");
    EXPECT_EQ(opened, SavedGameRequestStatus::AuthenticationError);
    // The metadata is written by hand because the refused Open has none to offer.
    EXPECT_EQ(Read(SavedGameMetadata{"k", "", 0, 1}).first,
              SavedGameRequestStatus::AuthenticationError);
    EXPECT_EQ(Commit(SavedGameMetadata{"k", "", 0, 1}, {1, 2}, 5).first,
              SavedGameRequestStatus::AuthenticationError);
    EXPECT_EQ(ToString(SavedGameRequestStatus::AuthenticationError), "AuthenticationError");
}

TEST_F(SavedGamesTest, AnswersComeOnALaterFrameInRequestOrder) {
    SignIn();
    std::vector<std::string> order;
    saved.OpenWithLongestPlaytime("a", [&](auto, const auto& g) { order.push_back(g.filename); });
    saved.OpenWithLongestPlaytime("b", [&](auto, const auto& g) { order.push_back(g.filename); });
    // Nothing may be answered inside the call itself; both answers wait for the next frame.
    EXPECT_TRUE(order.empty());
    Step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Open("").first, SavedGameRequestStatus::BadInputError);
}

TEST_F(SavedGamesTest, NewGameHasNoDataUntilWrittenAndKeepsItAcrossARun) {
    SignIn();
    auto [status, game] = Open("k");
    ASSERT_EQ(status, SavedGameRequestStatus::Success);
    EXPECT_EQ(game.filename, "k");
    EXPECT_EQ(game.totalTimePlayedMs, 0);
    const auto [readStatus, nothing] = Read(game);
    EXPECT_EQ(readStatus, SavedGameRequestStatus::Success);
    // Success without data marks a game that was never written, as opposed to one written with no
    // bytes.
    EXPECT_FALSE(nothing);

    // The zero in the middle would cut the data short if it were stored as C text.
    const auto [written, after] = Commit(game, {7, 0, 9}, 1500);
    EXPECT_EQ(written, SavedGameRequestStatus::Success);
    EXPECT_EQ(after.totalTimePlayedMs, 1500);
    // An empty write is data too.
    Commit(Open("empty").second, {}, 1);

    Restart();
    // No SignIn after the restart: being signed in has to carry over too.
    EXPECT_TRUE(engine::GamesService::Get().IsAuthenticated());
    EXPECT_EQ(ReadBack("k"), (SavedGameBytes{7, 0, 9}));
    // The result is an optional, and an empty optional does not equal an empty vector, so this
    // fails if the empty write was lost.
    EXPECT_EQ(ReadBack("empty"), SavedGameBytes{});
    EXPECT_EQ(Open("k").second.totalTimePlayedMs, 1500);
}

TEST_F(SavedGamesTest, OpenKeepsTheVersionWithTheLongestPlayTime) {
    SignIn();
    const struct {
        const char* label;
        std::int64_t ours, theirs;
        SavedGameBytes expected;
    } cases[] = {
        {"theirs played longer", 1000, 5000, {2}},
        {"ours played longer", 9000, 5000, {1}},
        {"equal: the older version", 4000, 4000, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The label doubles as the file name, so no case sees the versions of another.
        const std::string name = c.label;
        Commit(Open(name).second, {1}, c.ours);
        ASSERT_TRUE(saved.AddConflictingVersion(name, {2}, c.theirs));
        EXPECT_EQ(saved.VersionCount(name), 2);
        const auto [status, game] = Open(name);
        EXPECT_EQ(status, SavedGameRequestStatus::Success);
        // The metadata must belong to the winner: with 1000 against 5000 it reports 5000, and the
        // data below is {2}.
        EXPECT_EQ(game.totalTimePlayedMs, std::max(c.ours, c.theirs));
        EXPECT_EQ(saved.VersionCount(name), 1);
        EXPECT_EQ(Read(game).second, c.expected);
    }
}

TEST_F(SavedGamesTest, ACommitToAReplacedVersionBecomesAConflictNotALoss) {
    SignIn();
    const SavedGameMetadata stale = Open("k").second;
    saved.AddConflictingVersion("k", {2}, 9000);
    const SavedGameMetadata current = Open("k").second;  // drops the stale version
    // Without a real replacement the commit below would be an ordinary write and prove nothing.
    ASSERT_NE(current.version, stale.version);
    EXPECT_EQ(Commit(stale, {1}, 12000).first, SavedGameRequestStatus::Success);
    // The 9000 version and the stale commit's 12000 now stand side by side until the next Open
    // chooses.
    EXPECT_EQ(saved.VersionCount("k"), 2);
    EXPECT_EQ(ReadBack("k"), SavedGameBytes{1});  // it played longest
}

TEST_F(SavedGamesTest, ADamagedFileIsSetAsideAndAFreshOneStarted) {
    // The engine and the service go first, so the junk is written while no run is using the file.
    e.reset();
    ForgetService();
    {
        // The block closes the stream, so all 4096 bytes are written before Restart opens the
        // file.
        std::ofstream junk(dir / engine::kSavedGamesFileName, std::ios::binary);
        junk << std::string(4096, 'j');
    }
    Restart();
    SignIn();
    Commit(Open("k").second, {3}, 1);
    EXPECT_EQ(ReadBack("k"), SavedGameBytes{3});
    bool aside = false;
    // Only the start of the new name is fixed, so the folder is searched for the prefix.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        aside |= entry.path().filename().string().starts_with(
            std::string(engine::kSavedGamesFileName) + ".corrupt-");
    }
    EXPECT_TRUE(aside);
}

}  // namespace
