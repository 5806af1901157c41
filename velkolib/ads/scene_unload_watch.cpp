/*
 * Keeps one marker object per scene, whose destruction clears the callbacks and ad break that the
 * scene leaves behind.
 */
#include "velkolib/ads/scene_unload_watch.hpp"

#include "platform/engine/engine.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"

namespace VelkoLib {

void SceneUnloadWatch::Ensure() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    for (const auto& root : e->roots()) {
        // Markers on the persistent tree or already destroyed do not count, as neither will report
        // this scene's unload.
        if (root->isDestroyed() || root->scene() == engine::kPersistentScene) continue;
        if (root->name() == kName && root->GetComponent<SceneUnloadWatch>()) return;
    }
    e->CreateObject(kName).AddComponent<SceneUnloadWatch>();
}

void SceneUnloadWatch::OnDestroy() {
    VideoAD::ClearCallbacks();
    InterTiming::OnSceneUnloaded();
}

}  // namespace VelkoLib
