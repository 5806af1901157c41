#include "velkolib/frame/velko_dont_destroy.hpp"

#include "platform/engine/engine.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/video_ad.hpp"

namespace VelkoLib {

VelkoDontDestroy* VelkoDontDestroy::instance_ = nullptr;

void VelkoDontDestroy::Awake() {
    if (instance_ && instance_ != this) {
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
