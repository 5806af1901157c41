/*
 * Adds two helper objects to a menu scene: the play-time counter and the share component, whose
 * title and text are fixed in the language current at creation.
 */
#include "menus/timing_and_share.hpp"

#include "platform/engine/engine.hpp"
#include "presentation/share.hpp"
#include "presentation/use_timing.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/common.hpp"
#include "velkolib/frame/social_share.hpp"

namespace menus {

namespace {
constexpr const char* kEnglishTitle = "Numbloom";
constexpr const char* kChineseTitle = "数字绽放";
}  // namespace

void AddPlayTimeCounter(engine::Engine& engine) {
    engine.CreateObject("UseTiming").AddComponent<UseTiming>();
}

void AddShareKey(engine::Engine& engine) {
    auto& share = engine.CreateObject("Share").AddComponent<Share>();
    const bool chinese = VelkoLib::Common::instance().isChineseLanguge() == 1;
    share.title = chinese ? kChineseTitle : kEnglishTitle;
    // The address is joined straight onto the pitch; no separator is added here.
    share.content = VelkoLib::SharePitch(chinese, kEnglishTitle, kChineseTitle) +
                    VelkoLib::Configuration::STORE_URL;
}

}  // namespace menus
