#pragma once
// A marker object in the active scene. When that scene unloads, the marker
// goes with it and drops what the scene left with the library: the video
// callbacks, the ad-break hooks, and an ad break still on screen.
#include "platform/engine/component.hpp"

namespace VelkoLib {

class SceneUnloadWatch : public engine::Component {
  public:
    static constexpr const char* kName = "VelkoSceneWatch";

    // Makes sure the active scene carries a marker (no-op without an engine).
    static void Ensure();

    void OnDestroy() override;
};

}  // namespace VelkoLib
