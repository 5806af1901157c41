#pragma once
// State of one falling celebration sprite of the success effect.
namespace engine {
class GameObject;
}

struct EffectCtrl {
    engine::GameObject* img = nullptr;
    float rotateSpeed = 0.0f;
    float scaleSpeed = 0.0f;
    float scaleMax = 0.0f;
    float fallSpeed = 0.0f;
    float speedX = 0.0f;
    int scaleDerect = 0;  // current scaling direction
};
