/*
 * Keeps one GPGCloudSave per key and routes typed reads and writes to it. The first call for a
 * key, whether a read or a write, creates the entry and fixes its kind. The public methods only
 * choose the type; Set and Get find the entry through EntryFor and start the cloud request.
 */
#include "velkolib/cloud/gpg_cloud_save_manager.hpp"

#include <spdlog/spdlog.h>

namespace VelkoLib {

GPGCloudSaveManager& GPGCloudSaveManager::instance() {
    static GPGCloudSaveManager cloudInstance;
    return cloudInstance;
}

template <typename T>
std::shared_ptr<GPGCloudSave<T>> GPGCloudSaveManager::EntryFor(const std::string& key,
                                                               const T& content, bool& made) {
    made = false;
    const auto it = cloudSaveDictionary.find(key);
    if (it == cloudSaveDictionary.end()) {
        auto save = std::make_shared<GPGCloudSave<T>>(key, content);
        cloudSaveDictionary.emplace(key, save);
        made = true;
        return save;
    }
    // The lookup is null when the entry holds another kind. After SetCloudSaveInt("coins", 5),
    // GetCloudSaveString("coins", ...) logs the warning and its callback is not called.
    if (auto* held = std::get_if<std::shared_ptr<GPGCloudSave<T>>>(&it->second)) return *held;
    spdlog::warn("-- cloud key '{}' holds another kind of value; request ignored", key);
    return nullptr;
}

template <typename T>
void GPGCloudSaveManager::Set(const std::string& key, T value) {
    bool made = false;
    auto save = EntryFor<T>(key, value, made);
    if (!save) return;
    // A new entry was already built with the value. An older one must take it before SaveToCloud,
    // which copies saveContent into its request.
    if (!made) save->saveContent = std::move(value);
    save->SaveToCloud();
}

template <typename T>
void GPGCloudSaveManager::Get(const std::string& key, CloudLoadedCallBack<T> callback) {
    bool made = false;
    // A new entry starts with 0 or an empty text, which stays local until a read replaces it.
    if (auto save = EntryFor<T>(key, T{}, made)) save->LoadFromCloud(std::move(callback));
}

void GPGCloudSaveManager::SetCloudSaveInt(const std::string& key, std::int32_t value) {
    Set(key, value);
}
void GPGCloudSaveManager::SetCloudSaveFloat(const std::string& key, float value) {
    Set(key, value);
}
void GPGCloudSaveManager::SetCloudSaveString(const std::string& key, const std::string& value) {
    Set(key, value);
}
void GPGCloudSaveManager::GetCloudSaveInt(const std::string& key,
                                          CloudLoadedCallBack<std::int32_t> callback) {
    // The type is deduced from the callback's argument, here std::int32_t, and decides which kind
    // of entry is accepted.
    Get(key, std::move(callback));
}
void GPGCloudSaveManager::GetCloudSaveFloat(const std::string& key,
                                            CloudLoadedCallBack<float> callback) {
    Get(key, std::move(callback));
}
void GPGCloudSaveManager::GetCloudSaveString(const std::string& key,
                                             CloudLoadedCallBack<std::string> callback) {
    Get(key, std::move(callback));
}

}  // namespace VelkoLib
