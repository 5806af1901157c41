#pragma once
// Base of components that follow the app's pause and resume.
#include "platform/engine/component.hpp"

namespace VelkoLib {

class PauseBehaviour : public engine::Component {
public:
    bool paused = false;
    virtual void OnPauseGame() { paused = true; }
    virtual void OnResumeGame() { paused = false; }
    void OnApplicationPause(bool pause) override {
        if (pause) {
            OnPauseGame();
        } else {
            OnResumeGame();
        }
    }
};

}  // namespace VelkoLib
