#pragma once
// The build-date label: the build stamp of this version and the ad clock.
#include <string>

#include "platform/engine/component.hpp"

namespace VelkoLib {

struct ProgramVersion {
    int major = 0;
    int minor = 1;
    int build = 0;     // days since 1 January 2000
    int revision = 0;  // half the seconds since midnight
};

class BuildDate : public engine::Component {
  public:
    static BuildDate* instance() { return instance_; }

    std::string format = "g";

    // The program version; its build and revision carry the build stamp.
    static ProgramVersion Version();
    static std::string VersionText();
    // Seconds since 1 January 2000 00:00 (UTC) of the build stamp.
    static long long Date();
    // The stamp in format "g": short date and short time ("M/d/yyyy h:mm AM").
    static std::string ToString(const std::string& format);

    void OnShow();
    void NotShow();

    void Awake() override;
    void OnDestroy() override;

  private:
    static BuildDate* instance_;
};

// Counts frames per second of wall-clock time.
class FPS : public engine::Component {
  public:
    int mFrameCount = 0;
    double mLastFrameTime = 0.0;  // ms
    static float mLastFps;

    void Awake() override;
    void Update() override;
    // The text the GUI pass draws ("fps: " + the rate).
    std::string Label() const;

  private:
    bool started_ = false;
};

// Fits the canvas and the cameras to the screen's aspect ratio.
class AdaptScreen : public engine::Component {
  public:
    static constexpr float kReferenceRatio = 1334.0f / 750.0f;

    void Awake() override;
};

}  // namespace VelkoLib
