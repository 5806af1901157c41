#pragma once
// The engine's clock for one frame.

namespace engine {

struct Time {
    // Scaled seconds since the previous frame (0 while timeScale is 0).
    float deltaTime = 0.0f;
    // Real seconds since the previous frame, after the clamp.
    float unscaledDeltaTime = 0.0f;
    // Factor applied to game time; 0 halts scaled tweens, delayed calls and updates' time.
    float timeScale = 1.0f;
    // Scaled seconds since start.
    double time = 0.0;
    // Unscaled seconds since start, counting only frames that ran.
    double unscaledTime = 0.0;
    // Real seconds since start, including time in the background.
    double realtimeSinceStartup = 0.0;
    // Frames run so far.
    long frameCount = 0;
    // Frame rate the loop aims at.
    int targetFrameRate = 60;
    // Frame times above this are clamped, so a stall does not skip animations.
    float maximumDeltaTime = 1.0f / 3.0f;
    // When above 0 every frame advances time by exactly 1 / captureFrameRate
    // (recordings), whatever the real frame time.
    int captureFrameRate = 0;
};

}  // namespace engine
