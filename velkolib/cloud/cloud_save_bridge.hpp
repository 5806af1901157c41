#pragma once
// The cloud store's entry point for integers.
#include <cstdint>
#include <string>

#include "velkolib/cloud/gpg_cloud_save.hpp"

namespace VelkoLib {

class CloudSaveBridge {
  public:
    static CloudSaveBridge& instance();

    void SetInt(const std::string& key, std::int32_t value);
    void GetInt(const std::string& key, CloudLoadedCallBack<std::int32_t> callback);
};

}  // namespace VelkoLib
