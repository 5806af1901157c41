#pragma once
// Fetches the backend's settings list once per launch and applies it to the
// class-wide settings (interstitial period, Crazy Time rates and waits, the
// default mode and a few switches).
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "velkolib/config/config_item.hpp"
#include "velkolib/config/kesto_request.hpp"

namespace VelkoLib {

// How a new default mode reaches the start menu (the program links it).
struct StartMenuLink {
    // No mode has been played yet.
    std::function<bool()> IsFirstPlay;
    // The start menu shows the default mode again; does nothing once it is gone.
    std::function<void()> InitModeByServerConfig;
};

class KestoConfigRequest : public KestoRequest {
  public:
    // Keys of the Crazy Time factors; position j feeds CrazyTimeScoreRate[j].
    static constexpr std::array<std::string_view, 6> crazyTimeScoreRate = {
        "CrazyTimeScore_Mode_1", "CrazyTimeScore_Mode_2",  "CrazyTimeScore_Mode_3",
        "CrazyTimeScore_Mode_7", "CrazyTimeScore_Mode_10", "CrazyTimeScore_Mode_2N"};

    // Values of "marketid" and "shutdown" (nothing else reads them).
    static inline std::string MarketId;
    static inline std::string Shutdown;

    // "/client/configitem/numbloom/googleplay".
    static std::string ConfigPath();

    static void SetStartMenuLink(StartMenuLink link);

    void Start() override;

    // Wraps, reads and applies a settings body; false (logged) when it does
    // not read, and then nothing changes.
    static bool ApplyConfigBody(std::string_view body);
    // Applies the records in order. A strict value that does not read stops
    // the rest (the records before it stay applied); false then.
    static bool ApplyConfig(const std::vector<ConfigItem>& items);

    // Empties MarketId, Shutdown and the start-menu link (tests).
    static void ResetClassState();

  protected:
    void OnAnswer(const Call& call, const std::string& body) override;
};

}  // namespace VelkoLib
