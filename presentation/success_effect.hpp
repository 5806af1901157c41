#pragma once
// A burst of falling coloured flakes over the interface.
#include <array>
#include <vector>

#include "core/effect_ctrl.hpp"
#include "platform/engine/component.hpp"

namespace engine {
class GameObject;
}

class SuccessEffect : public engine::Component {
  public:
    // The live effect, or nullptr.
    static SuccessEffect* instance;

    engine::GameObject* transBase = nullptr;  // parent of the flakes
    engine::GameObject* effectImg = nullptr;  // flake template (an interface picture)
    float rotateSpeed = 1.0f;
    float scaleSpeed = 1.0f;
    float fallSpeed = 900.0f;
    int posRange = 200;
    float scalMax = 0.1f;
    int num = 200;  // flakes per burst
    std::vector<EffectCtrl> effectList;
    bool effectCheck = false;
    int count = 100;
    // Flake colours, 0..255.
    static constexpr std::array<std::array<float, 3>, 9> ImgColor{{{97, 80, 142},
                                                                   {162, 122, 170},
                                                                   {0, 135, 142},
                                                                   {20, 155, 89},
                                                                   {154, 207, 130},
                                                                   {121, 44, 69},
                                                                   {235, 137, 166},
                                                                   {121, 126, 178},
                                                                   {8, 116, 150}}};

    // Requests one burst of num flakes.
    void EffectBegin();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void GenEffect();
};
