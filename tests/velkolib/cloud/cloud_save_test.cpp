// The cloud store over the games service's saved games: writes and reads of
// every value type, requests close together, failures, and a restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../platform/games_service/saved_games_fixture.hpp"
#include "../analytics/log_capture.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"
#include "platform/games_service/games_service.hpp"
#include "platform/games_service/saved_games.hpp"
#include "velkolib/cloud/cloud_save_bridge.hpp"
#include "velkolib/cloud/gpg_cloud_save_manager.hpp"

namespace velkolib_test {
namespace {

using VelkoLib::CloudSaveBridge;
using VelkoLib::GPGCloudSaveManager;

// Runs the cloud store singleton on top of the simulated saved games. A test signs in, asks for
// writes and reads, then steps frames so that the requests can finish and the callbacks can fire.
// The singleton outlives each test object, so it is reset both when a test starts and when it
// ends; otherwise keys from one test would be found by the next.
class CloudSaveTest : public SavedGamesRun {
  protected:
    CloudSaveTest() { Restart(); }
    // A derived destructor body runs before the base one, so the store is reset while the
    // fixture's base part still exists.
    ~CloudSaveTest() override { GPGCloudSaveManager::instance().ResetForTests(); }
    // A new launch: the cloud store's keys are forgotten too.
    void Restart() {
        // With the keys gone from memory, a value read after this call has to come from the saved
        // games themselves.
        GPGCloudSaveManager::instance().ResetForTests();
        SavedGamesRun::Restart();
    }
    // Hides the base version to supply a default of five frames, which the tests use as enough for
    // the pending requests to finish.
    void Step(int frames = 5) { SavedGamesRun::Step(frames); }

    GPGCloudSaveManager& cloud = GPGCloudSaveManager::instance();
};

TEST_F(CloudSaveTest, WriteThenReadAnswersTheWrittenValue) {
    SignIn();
    LogCapture log;
    std::vector<int> answers;
    // The bridge and the manager share one store: the value written through the bridge here is
    // looked up through the manager below.
    CloudSaveBridge::instance().SetInt("k", 5);
    CloudSaveBridge::instance().GetInt("k", [&](int v) { answers.push_back(v); });
    Step();
    // Comparing a whole list also proves that the callback ran exactly once.
    EXPECT_EQ(answers, std::vector<int>{5});
    EXPECT_EQ(cloud.Find<std::int32_t>("k")->saveContent, 5);
    EXPECT_TRUE(log.Has("Saving progress to the cloud... filename: k"));
    EXPECT_TRUE(log.Has("Loading game progress from the cloud."));
    EXPECT_TRUE(log.Has("SaveGameLoaded, success=Success"));
    EXPECT_TRUE(log.Has("Decoding cloud data from bytes."));
    EXPECT_TRUE(log.Has("Merging with existing game progress."));
    // The two spaces are part of the expected text.
    EXPECT_TRUE(log.Has("Game  written"));
}

TEST_F(CloudSaveTest, WritesCloseTogetherEachKeepTheirOwnValue) {
    SignIn();
    std::vector<int> answers;
    // All four requests are made with no frame between them, so they overlap. The read answers 1,
    // yet it must not put that older value back over the 3 held in memory.
    cloud.SetCloudSaveInt("k", 1);
    cloud.GetCloudSaveInt("k", [&](int v) { answers.push_back(v); });
    cloud.SetCloudSaveInt("k", 2);
    cloud.SetCloudSaveInt("k", 3);
    Step();
    // The read ran after the first write and before the later ones.
    EXPECT_EQ(answers, std::vector<int>{1});
    // What was read is older than the writes asked for since.
    EXPECT_EQ(cloud.Find<std::int32_t>("k")->saveContent, 3);
    cloud.GetCloudSaveInt("k", [&](int v) { answers.push_back(v); });
    Step();
    // The first callback is not called again; the second read adds 3 behind the earlier 1.
    EXPECT_EQ(answers, (std::vector<int>{1, 3}));
}

TEST_F(CloudSaveTest, EveryValueTypeSurvivesARestart) {
    SignIn();
    cloud.SetCloudSaveInt("int", -7);
    cloud.SetCloudSaveFloat("float", 2.75f);
    cloud.SetCloudSaveString("text", "中文 and more");
    cloud.SetCloudSaveString("empty", "");
    // The writes get their frames before the restart drops everything held in memory.
    Step();

    Restart();
    // An optional starts empty, so a read that never answers fails its comparison. This matters
    // most for the empty text, where a plain string would look right without any answer.
    std::optional<int> i;
    std::optional<float> f;
    std::optional<std::string> s, empty;
    cloud.GetCloudSaveInt("int", [&](int v) { i = v; });
    cloud.GetCloudSaveFloat("float", [&](float v) { f = v; });
    cloud.GetCloudSaveString("text", [&](std::string v) { s = v; });
    cloud.GetCloudSaveString("empty", [&](std::string v) { empty = v; });
    Step();
    EXPECT_EQ(i, -7);
    EXPECT_EQ(f, 2.75f);
    EXPECT_EQ(s, "中文 and more");
    EXPECT_EQ(empty, "");
    // The restart cleared the entry, so finding it here shows that a read also fills the value in
    // memory.
    EXPECT_EQ(cloud.Find<std::string>("text")->saveContent, "中文 and more");
}

TEST_F(CloudSaveTest, AKeyNeverWrittenNeverAnswers) {
    SignIn();
    LogCapture log;
    bool answered = false;
    cloud.GetCloudSaveString("never", [&](std::string) { answered = true; });
    // The frames give a late answer time to arrive before the flag is checked. A caller gets no
    // callback at all for a missing save, unlike a saved empty text, which does answer.
    Step();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(log.Has("No data saved to the cloud yet..."));
}

TEST_F(CloudSaveTest, SignedOutRequestsOnlyLog) {
    LogCapture log;
    bool answered = false;
    cloud.SetCloudSaveInt("k", 5);
    cloud.GetCloudSaveInt("k", [&](int) { answered = true; });
    Step();
    EXPECT_FALSE(answered);
    const auto lines = log.Lines();
    const auto notAuthenticated = std::count_if(lines.begin(), lines.end(), [](const auto& l) {
        return l.starts_with("Not authenticated!");
    });
    // One line for the write and one for the read; neither gets as far as the saving message.
    EXPECT_EQ(notAuthenticated, 2);
    EXPECT_FALSE(log.Mentions("Saving progress"));
    // Signing in afterwards would let a write that had been kept for later go through, so a
    // version count of 0 shows the refused write was dropped.
    SignIn();
    EXPECT_EQ(engine::SavedGames::Get().VersionCount("k"), 0);
}

TEST_F(CloudSaveTest, ABlobOfAnotherKindMakesTheReadFailWithoutAnswer) {
    SignIn();
    // Each label doubles as the key, so the cases do not share a save. The text "5" checks that a
    // number in text form is not converted to an int.
    const struct {
        const char* label;
        VelkoLib::CloudBytes blob;
    } cases[] = {
        {"a float under an int key", VelkoLib::EncodeNrbf(1.5f)},
        {"a text under an int key", VelkoLib::EncodeNrbf(std::string("5"))},
        {"not the format", {'{', '5', '}'}},
        {"cut short",
         [] {
             // Dropping the last byte removes the end marker while the number itself stays whole.
             auto b = VelkoLib::EncodeNrbf(std::int32_t{5});
             b.pop_back();
             return b;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string key = c.label;
        cloud.SetCloudSaveInt(key, 9);  // the object's own value
        Step();
        // Another device's version, played longer, holds the blob.
        ASSERT_TRUE(engine::SavedGames::Get().AddConflictingVersion(key, c.blob, 1'000'000));
        bool answered = false;
        // The int read meets the foreign blob because its 1,000,000 ms of play time far exceeds
        // the few frames played here. The failed read must leave the 9 in memory.
        cloud.GetCloudSaveInt(key, [&](int) { answered = true; });
        Step();
        EXPECT_FALSE(answered);
        EXPECT_EQ(cloud.Find<std::int32_t>(key)->saveContent, 9);
    }
}

TEST_F(CloudSaveTest, TheVersionPlayedLongestWinsAndCommitsCountPlayTime) {
    SignIn();
    cloud.SetCloudSaveInt("k", 1);
    // Sixty frames pass between the two commits so that the second one has play time to add.
    Step(60);
    cloud.SetCloudSaveInt("k", 2);
    Step();
    std::optional<engine::SavedGameMetadata> game;
    engine::SavedGames::Get().OpenWithLongestPlaytime(
        "k", [&](auto, const engine::SavedGameMetadata& g) { game = g; });
    Step(1);
    // The callback fills this during the step above; stopping here keeps the lines below from
    // using an empty optional.
    ASSERT_TRUE(game);
    // About one second (and a few frames) of this run is counted, once.
    EXPECT_GE(game->totalTimePlayedMs, 1000);
    // Adding the same second twice would give about 2000 ms and break this bound.
    EXPECT_LT(game->totalTimePlayedMs, 1500);

    // Another device played longer: its value wins the next read.
    engine::SavedGames::Get().AddConflictingVersion("k", VelkoLib::EncodeNrbf(std::int32_t{40}),
                                                    game->totalTimePlayedMs + 60'000);
    // The other device's 40 differs from both local values, 1 and 2, so the answer shows which
    // version won. It must also replace the 2 held in memory.
    std::optional<int> read;
    cloud.GetCloudSaveInt("k", [&](int v) { read = v; });
    Step();
    EXPECT_EQ(read, 40);
    EXPECT_EQ(cloud.Find<std::int32_t>("k")->saveContent, 40);
}

TEST_F(CloudSaveTest, AKeyUsedWithAnotherTypeIsRefused) {
    SignIn();
    LogCapture log;
    cloud.SetCloudSaveInt("k", 5);
    bool answered = false;
    cloud.GetCloudSaveString("k", [&](std::string) { answered = true; });
    Step();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(log.Mentions("holds another kind of value"));
    // The key stays bound to the int type of its first use, and the refused read creates no text
    // entry beside it.
    EXPECT_EQ(cloud.Find<std::string>("k"), nullptr);
}

}  // namespace
}  // namespace velkolib_test
