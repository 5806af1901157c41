#pragma once
// The flag that says a full-screen ad is on screen. A release takes effect
// 0.5 s (real time) later through the library timer "AdUnlockTimer"; a lock
// taken within that half second is overwritten by the pending release.
namespace VelkoLib {

class Ading {
  public:
    static Ading& instance();
    static void ResetInstance();

    bool ading = false;

    void Lock();
    void Unlock();
    void DelayUnlock();

  private:
    Ading() = default;
};

}  // namespace VelkoLib
