// The screen recorder: a fresh output folder, numbered frame files, one
// movie frame of game time per frame, and no recording without a writer or
// with an unsafe folder name.
#include "velkolib/frame/screenshot_movie.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../../platform/wake_moments.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"

namespace {

namespace fs = std::filesystem;
using VelkoLib::ScreenshotMovie;

// Four digits are a minimum width, not a limit: 7 is padded to 0007, while 12345 keeps all five
// digits.
TEST(ScreenshotMovie, FrameFilesAreNumberedWithAtLeastFourDigits) {
    EXPECT_EQ(ScreenshotMovie::FrameFileName("out", 7), "out/shot 0007.png");
    EXPECT_EQ(ScreenshotMovie::FrameFileName("out", 12345), "out/shot 12345.png");
}

// The frame writer is static and outlives a test, and the tests install lambdas that refer to
// their own local variables. The destructor clears it while the engine still exists, so that
// neither the engine's teardown nor a later test calls into variables that are gone.
class ScreenshotMovieTest : public ::testing::Test {
  protected:
    ~ScreenshotMovieTest() override { ScreenshotMovie::SetFrameWriter({}); }
    fs::path Root() const { return e.dataFolder().Root(); }
    engine::Engine e;
};

// The plain name is tried first and then a number is appended, counting from 1. With the plain
// name and 1 taken, the result is 2; a name not in use comes back unchanged.
TEST_F(ScreenshotMovieTest, EachRecordingGetsAFolderOfItsOwn) {
    ASSERT_TRUE(e.dataFolder().Ensure());
    fs::create_directories(Root() / "ScreenshotMovieOutput");
    fs::create_directories(Root() / "ScreenshotMovieOutput1");
    EXPECT_EQ(ScreenshotMovie::FreeFolder(Root() / "ScreenshotMovieOutput"),
              Root() / "ScreenshotMovieOutput2");
    EXPECT_EQ(ScreenshotMovie::FreeFolder(Root() / "Other"), Root() / "Other");
}

// Game time advances 1/25 = 0.04 s per frame, whether the real frame took 0.2 s or 0.001 s.
// Numbering starts at 0, so three steps give files 0 to 2.
TEST_F(ScreenshotMovieTest, RecordsEveryFrameAtAFixedGameTimeStep) {
    std::vector<std::pair<std::string, int>> written;
    ScreenshotMovie::SetFrameWriter([&](const fs::path& file, int multiplier) {
        written.emplace_back(file.string(), multiplier);
        return true;
    });
    engine::GameObject& o = e.CreateObject("Recorder");
    auto& movie = o.AddComponent<ScreenshotMovie>();
    movie.sizeMultiplier = 2;
    e.Step(1.0f / 60.0f);  // starts, and records its first frame
    e.Step(0.2f);          // a slow frame still advances one movie frame
    EXPECT_FLOAT_EQ(e.time().deltaTime, 1.0f / 25.0f);
    e.Step(0.001f);
    EXPECT_FLOAT_EQ(e.time().deltaTime, 1.0f / 25.0f);
    EXPECT_EQ(movie.realFolder, Root() / "ScreenshotMovieOutput");
    EXPECT_TRUE(fs::is_directory(movie.realFolder));
    // Stops the test here on a wrong count, because the lines below index into the vector.
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].first, ScreenshotMovie::FrameFileName(movie.realFolder, 0));
    EXPECT_EQ(written[2].first, ScreenshotMovie::FrameFileName(movie.realFolder, 2));
    EXPECT_EQ(written[2].second, 2);
    // Gone with its object: time follows the real frames again.
    e.Destroy(o);
    // Two steps are run and only the second one's delta is checked; the file count must stay at 3
    // through both.
    e.Step(0.01f);
    e.Step(0.01f);
    EXPECT_FLOAT_EQ(e.time().deltaTime, 0.01f);
    EXPECT_EQ(written.size(), 3u);
}

// The recorder has to keep the next frame due even when nothing else changes. It writes one file
// per engine frame, not per 1/25 s of real time, so one second gives 60 files, which is 60 / 25 =
// 2.4 s of film.
TEST_F(ScreenshotMovieTest, AStillScreenIsRecordedFrameByFrameToo) {
    int written = 0;
    ScreenshotMovie::SetFrameWriter([&](const fs::path&, int) { return ++written > 0; });
    e.CreateObject("Recorder").AddComponent<ScreenshotMovie>();
    waketest::Advance(e, waketest::Pace::DueOnly, 1.0);
    EXPECT_EQ(written, 60);  // as many as a window drawing every frame writes
    EXPECT_EQ(waketest::SecondsUntilDue(e), 0.0);
}

// From the data folder, this name leads to a sibling of the root. The writer must not be called
// and the folder must not be created either, and the second step covers the frame after the start.
TEST_F(ScreenshotMovieTest, UnsafeFolderNamesRecordNothing) {
    int calls = 0;
    ScreenshotMovie::SetFrameWriter([&](const fs::path&, int) { return ++calls > 0; });
    auto& movie = e.CreateObject("Recorder").AddComponent<ScreenshotMovie>();
    movie.folder = "../outside";
    e.Step(0.02f);
    e.Step(0.02f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fs::exists(Root().parent_path() / "outside"));
}

// No writer is set here, which relies on the fixture having cleared any earlier one. All three
// frames must still be counted.
TEST_F(ScreenshotMovieTest, WithoutAWriterThePlayGoesOn) {
    e.CreateObject("Recorder").AddComponent<ScreenshotMovie>();
    for (int i = 0; i < 3; ++i) e.Step(0.02f);
    EXPECT_EQ(e.time().frameCount, 3);
}

}  // namespace
