#pragma once
// The persistent root object of the library; a later duplicate destroys itself.
#include "platform/engine/component.hpp"

namespace VelkoLib {

class VelkoDontDestroy : public engine::Component {
  public:
    static VelkoDontDestroy* Instance() { return instance_; }

    void PreLoadInter();
    void PreLoadVideo();

    void Awake() override;
    void OnDestroy() override;

  private:
    static VelkoDontDestroy* instance_;
};

}  // namespace VelkoLib
