#pragma once
// A developer tool that records the game frame by frame: numbered PNG files
// in a fresh folder of the data folder, at a fixed game-time step per frame.
// Off unless the program adds it.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/component.hpp"

namespace VelkoLib {

class ScreenshotMovie : public engine::Component {
  public:
    // Writes the current frame to a PNG file at sizeMultiplier times the
    // screen size; the front end that draws sets it.
    using FrameWriter = std::function<bool(const std::filesystem::path& file, int sizeMultiplier)>;
    static void SetFrameWriter(FrameWriter writer);

    std::string folder = "ScreenshotMovieOutput";
    int frameRate = 25;
    int sizeMultiplier = 1;
    // The folder the frames go to, once started.
    std::filesystem::path realFolder;

    // "<folder>/shot 0042.png" (at least four digits).
    static std::string FrameFileName(const std::filesystem::path& folder, long frame);
    // folder, or the first of folder1, folder2, ... that does not exist yet.
    static std::filesystem::path FreeFolder(const std::filesystem::path& base);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    bool recording_ = false;
    bool writeFailedLogged_ = false;
};

}  // namespace VelkoLib
