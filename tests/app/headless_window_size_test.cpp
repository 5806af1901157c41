// Headless, --width/--height give the picture that window would show: the
// screenshot has the letterboxed 9:16 size of that window, so a script can
// check the layout at any window shape.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "program_run.hpp"

namespace {

// Width and height from a PNG's header.
std::array<std::uint32_t, 2> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    const auto be = [&](int at) {
        return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 |
               std::uint32_t{head[at + 2]} << 8 | std::uint32_t{head[at + 3]};
    };
    return {be(16), be(20)};
}

TEST(HeadlessWindowSize, TheScreenshotHasTheWindowsPictureSize) {
    struct Case {
        const char* name;
        bool sizeGiven;
        int width, height;
        std::uint32_t pictureW, pictureH;
    };
    const Case cases[] = {
        {"no window given: the canvas", false, 450, 800, 750, 1334},
        {"the default window", true, 450, 800, 450, 800},
        {"wide: bars at the sides", true, 1920, 1080, 607, 1080},
        {"narrow: bars above and below", true, 360, 780, 360, 640},
    };
    ProgramRun run;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& dir = run.NewFolder();
        const auto shot = dir / "shot.png";
        std::ofstream(dir / "script.txt") << "settle\n";
        app::Options options;
        options.headless = true;
        options.dataDir = dir.string();
        options.seed = 7;
        options.lang = "en";
        options.script = (dir / "script.txt").string();
        options.screenshot = shot.string();
        options.sizeGiven = c.sizeGiven;
        options.width = c.width;
        options.height = c.height;
        ASSERT_EQ(app::RunProgram(options), 0);
        EXPECT_EQ(PngSize(shot), (std::array<std::uint32_t, 2>{c.pictureW, c.pictureH}));
    }
}

}  // namespace
