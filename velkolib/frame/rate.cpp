/*
 * Sends the player from the rate button to the store address in Configuration, and keeps the
 * latest awakened component reachable through instance.
 */
#include "velkolib/frame/rate.hpp"

#include <spdlog/spdlog.h>

#include "platform/device/device_bridge.hpp"
#include "velkolib/config/configuration.hpp"

namespace VelkoLib {

Rate* Rate::instance = nullptr;

void Rate::Awake() { instance = this; }

void Rate::OnDestroy() {
    // A newer component may have taken the place; it stays.
    if (instance == this) instance = nullptr;
}

void Rate::RateStar() {
    Configuration::PlayButtonClicked();
    if (Configuration::STORE_URL.empty()) {
        spdlog::warn("--rate: no store address in the settings");
        return;
    }
    spdlog::info("--open store page");
    engine::DeviceBridge::Get().OpenURL(Configuration::STORE_URL);
}

}  // namespace VelkoLib
