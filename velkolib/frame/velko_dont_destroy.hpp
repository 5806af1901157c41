#pragma once
// The persistent root object of the library; a later duplicate destroys itself.
#include "platform/engine/component.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace VelkoLib {

class VelkoDontDestroy : public engine::Component {
  public:
    static VelkoDontDestroy* Instance() { return instance_; }
    // The persistent root object "VelkoDontDestroy", made (and kept across
    // scene loads) when there is none yet.
    static engine::GameObject& FindOrMakeRoot(engine::Engine& e);

    void PreLoadInter();
    void PreLoadVideo();

    void Awake() override;
    void OnDestroy() override;

  private:
    static VelkoDontDestroy* instance_;
};

}  // namespace VelkoLib
