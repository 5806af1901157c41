/*
 * Plays the click sound, then hands the developer page to the device, and asks the ads manager for
 * the bottom banner.
 */
#include "velkolib/crosspromo/more_game.hpp"

#include <spdlog/spdlog.h>

#include "platform/device/device_bridge.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/config/configuration.hpp"

namespace VelkoLib {

void MoreGame::MoreGameLink() {
    Configuration::PlayButtonClicked();
    spdlog::info("--open google play market");
    // Checked after the sound, so a button without a page still clicks.
    if (Configuration::DEVELOPER_PAGE_URL.empty()) {
        spdlog::warn("--more games: no developer page in the settings");
        return;
    }
    engine::DeviceBridge::Get().OpenURL(Configuration::DEVELOPER_PAGE_URL);
}

void MoreGame::ShowBanner() { AdsManager::instance().ShowADBanner(BannerAlign::BOTTOM_Y_0); }

}  // namespace VelkoLib
