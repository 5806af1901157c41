#pragma once
// The cloud store's keys: one GPGCloudSave per key (of whichever value type
// first used it), made on first use and kept for the whole run.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "velkolib/cloud/gpg_cloud_save.hpp"

namespace VelkoLib {

class GPGCloudSaveManager {
  public:
    static GPGCloudSaveManager& instance();

    void SetCloudSaveInt(const std::string& key, std::int32_t value);
    void SetCloudSaveFloat(const std::string& key, float value);
    void SetCloudSaveString(const std::string& key, const std::string& value);
    void GetCloudSaveInt(const std::string& key, CloudLoadedCallBack<std::int32_t> callback);
    void GetCloudSaveFloat(const std::string& key, CloudLoadedCallBack<float> callback);
    void GetCloudSaveString(const std::string& key, CloudLoadedCallBack<std::string> callback);

    // The key's object when it holds values of type T (tests, screens).
    template <typename T>
    std::shared_ptr<GPGCloudSave<T>> Find(const std::string& key) const {
        const auto it = cloudSaveDictionary.find(key);
        if (it == cloudSaveDictionary.end()) return nullptr;
        const auto* held = std::get_if<std::shared_ptr<GPGCloudSave<T>>>(&it->second);
        return held ? *held : nullptr;
    }
    // Forgets every key (tests).
    void ResetForTests() { cloudSaveDictionary.clear(); }

  private:
    using Entry = std::variant<std::shared_ptr<GPGCloudSave<std::int32_t>>,
                               std::shared_ptr<GPGCloudSave<float>>,
                               std::shared_ptr<GPGCloudSave<std::string>>>;
    template <typename T>
    void Set(const std::string& key, T value);
    template <typename T>
    void Get(const std::string& key, CloudLoadedCallBack<T> callback);
    // The key's object, made with CONTENT when new; null (logged) when the key
    // holds another type.
    template <typename T>
    std::shared_ptr<GPGCloudSave<T>> EntryFor(const std::string& key, const T& content, bool& made);

    std::map<std::string, Entry> cloudSaveDictionary;
};

}  // namespace VelkoLib
