#pragma once
// What shared code may ask of the mode being played (the app frame on return
// to the foreground). The active mode registers one of these for as long as
// its scene lives; with none registered the questions answer false.
class ActiveMode {
  public:
    virtual ~ActiveMode() = default;
    // Stops the effects of a running combo (particles, floating points, ...).
    virtual void StopComboParticle() = 0;
    // True when the current game is over (not consulted for Plus One, whose
    // rule is the game state's own).
    virtual bool IsGameOver() const = 0;
    // True while the scissors backdrop of the play screen is shown.
    virtual bool IsSccioring() const = 0;
};

// Registers a mode for its own lifetime: keep one as a member of the
// component that implements ActiveMode (or of its owner).
class ActiveModeRegistration {
  public:
    ActiveModeRegistration() = default;
    explicit ActiveModeRegistration(ActiveMode& mode);
    ~ActiveModeRegistration();
    ActiveModeRegistration(const ActiveModeRegistration&) = delete;
    ActiveModeRegistration& operator=(const ActiveModeRegistration&) = delete;
    // Registers mode (replacing what this registration held).
    void Register(ActiveMode& mode);
    // Unregisters, when this registration still holds the active mode.
    void Release();

  private:
    ActiveMode* mode_ = nullptr;
};
