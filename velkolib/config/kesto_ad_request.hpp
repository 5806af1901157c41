#pragma once
// Fetches the ad distribution table from the backend once per launch and
// hands it to the ad manager; also the diagnostics' test request.
#include <string>
#include <string_view>

#include "velkolib/config/kesto_request.hpp"

namespace VelkoLib {

class KestoAdRequest : public KestoRequest {
  public:
    // Stored-settings key of the last distribution received (nothing reads it back).
    static constexpr const char* AD_DIST_SAVE = "AdDistSave";

    // The started instance, or nullptr.
    static KestoAdRequest* instance;
    // Set when the test request has been made.
    bool adTestGet = false;

    // "/client/versionitem/v2/numbloom/googleplay/6-6-6".
    static std::string AdPath();
    // "/client/versionitemTest/numbloom/googleplay".
    static std::string AdTestPath();

    void Start() override;
    void OnDestroy() override;
    // Starts the test request; its end shows "success" or "fail" in a tip.
    void GetAdConfigTest();

    // Wraps, stores, reads and applies a distribution body; false (logged)
    // when it does not read or holds no record, and then no table changes.
    bool ApplyAdDistribution(std::string_view body);

  protected:
    void OnAnswer(const Call& call, const std::string& body) override;
    void OnFailed(const Call& call) override;

  private:
    static void ShowTestTip(bool success);
};

}  // namespace VelkoLib
