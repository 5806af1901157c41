/*
 * Keeps one root object alive across scene loads and forwards two ad preload calls. FindOrMakeRoot
 * supplies the bare object without this component; Awake registers the first component as the
 * instance.
 */
#include "velkolib/frame/velko_dont_destroy.hpp"

#include "platform/engine/engine.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/video_ad.hpp"

namespace VelkoLib {

VelkoDontDestroy* VelkoDontDestroy::instance_ = nullptr;

engine::GameObject& VelkoDontDestroy::FindOrMakeRoot(engine::Engine& e) {
    constexpr const char* kRootName = "VelkoDontDestroy";
    for (const auto& root : e.roots()) {
        // The scene is checked too, because an object of the same name in an ordinary scene would
        // go away with that scene.
        if (root->name() == kRootName && !root->isDestroyed() &&
            root->scene() == engine::kPersistentScene) {
            return *root;
        }
    }
    engine::GameObject& root = e.CreateObject(kRootName);
    e.DontDestroyOnLoad(root);
    return root;
}

void VelkoDontDestroy::Awake() {
    if (instance_ && instance_ != this) {
        // Destroys the whole object, not just this component, so nothing else on a duplicate
        // survives.
        engine().Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine().DontDestroyOnLoad(gameObject());
}

void VelkoDontDestroy::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void VelkoDontDestroy::PreLoadInter() { AdsManager::instance().PreLoadInter(); }

void VelkoDontDestroy::PreLoadVideo() { VideoAD::PreLoadVideo(); }

}  // namespace VelkoLib
