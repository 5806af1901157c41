/*
 * Forwards integer reads and writes to GPGCloudSaveManager and keeps no state; GetInt answers only
 * through its callback, which is not called when the read yields no value.
 */
#include "velkolib/cloud/cloud_save_bridge.hpp"

#include "velkolib/cloud/gpg_cloud_save_manager.hpp"

namespace VelkoLib {

CloudSaveBridge& CloudSaveBridge::instance() {
    static CloudSaveBridge bridgeInstance;
    return bridgeInstance;
}

void CloudSaveBridge::SetInt(const std::string& key, std::int32_t value) {
    GPGCloudSaveManager::instance().SetCloudSaveInt(key, value);
}

void CloudSaveBridge::GetInt(const std::string& key, CloudLoadedCallBack<std::int32_t> callback) {
    GPGCloudSaveManager::instance().GetCloudSaveInt(key, std::move(callback));
}

}  // namespace VelkoLib
