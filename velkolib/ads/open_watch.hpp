#pragma once
// Watches one full-screen show. Some networks fail to show without a word;
// a show that its network has not opened within kOpenSeconds (real time,
// simulated in headless runs) counts as failed.
#include <functional>
#include <memory>

namespace VelkoLib {

class OpenWatch {
  public:
    static constexpr float kOpenSeconds = 5.0f;

    // Starts watching on a library timer of that name; notOpened runs once
    // unless Opened or Stop comes first. Arming again replaces the watch.
    void Arm(const char* timerName, std::function<void()> notOpened);
    // The network reports the show on screen.
    void Opened() { Stop(); }
    // The show ended another way (reward, reported failure).
    void Stop() { token_.reset(); }
    bool armed() const { return token_ != nullptr; }

  private:
    // The pending timer acts only while this token is the one it was armed with.
    std::shared_ptr<int> token_;
};

}  // namespace VelkoLib
