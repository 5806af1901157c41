/*
 * Records frames as numbered image files through a writer that the drawing front end supplies.
 * Start fixes the game-time step, finds an unused folder and creates it; recording_ is set last,
 * so an early return leaves LateUpdate idle. LateUpdate then passes one file name per frame to the
 * writer, and OnDestroy releases the fixed step.
 */
#include "velkolib/frame/screenshot_movie.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"

namespace VelkoLib {

namespace {
// One writer shared by all recorders, built on first use and empty until SetFrameWriter is called.
ScreenshotMovie::FrameWriter& Writer() {
    static ScreenshotMovie::FrameWriter writer;
    return writer;
}
}  // namespace

void ScreenshotMovie::SetFrameWriter(FrameWriter writer) { Writer() = std::move(writer); }

std::string ScreenshotMovie::FrameFileName(const std::filesystem::path& folder, long frame) {
    return fmt::format("{}/shot {:04d}.png", folder.string(), frame);
}

std::filesystem::path ScreenshotMovie::FreeFolder(const std::filesystem::path& base) {
    std::error_code ec;
    // A failed check also returns false and counts as free; creating the folder in Start then
    // reports the error.
    if (!std::filesystem::exists(base, ec)) return base;
    for (int i = 1;; ++i) {
        std::filesystem::path candidate = base;
        // Appends to the name without a separator: with "shots" and "shots1" taken, the result is
        // "shots2".
        candidate += std::to_string(i);
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
}

void ScreenshotMovie::Start() {
    // Game time steps by exactly one movie frame, however long a frame takes to write.
    engine().time().captureFrameRate = frameRate;
    if (!engine::DataFolder::IsSafeFileName(folder) || !engine().dataFolder().Ensure()) {
        spdlog::warn("screen recording off: the output folder name is not a plain name");
        return;
    }
    realFolder = FreeFolder(engine().dataFolder().Root() / folder);
    std::error_code ec;
    std::filesystem::create_directories(realFolder, ec);
    if (ec) {
        spdlog::warn("screen recording off: cannot create {}: {}", realFolder.string(),
                     ec.message());
        return;
    }
    recording_ = true;
    spdlog::info("recording frames into {}", realFolder.string());
}

void ScreenshotMovie::LateUpdate() {
    if (!recording_) return;
    // A recording takes every frame, a still screen too.
    engine().WakeWithin(0.0);
    const FrameWriter& writer = Writer();
    const bool written =
        writer && writer(FrameFileName(realFolder, engine().time().frameCount), sizeMultiplier);
    // A missing writer and a failed write are treated alike: logged once, while later frames are
    // still tried.
    if (!written && !writeFailedLogged_) {
        spdlog::warn("screen recording: frame not written (no drawing front end or a write error)");
        writeFailedLogged_ = true;
    }
}

void ScreenshotMovie::OnDestroy() { engine().time().captureFrameRate = 0; }

}  // namespace VelkoLib
