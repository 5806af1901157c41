/*
 * Requests the backend's key/value list and writes the recognised records into class-wide
 * settings. An answer is wrapped, parsed into records and applied in list order by ApplyOne. Keys
 * are of two kinds: a strict one whose number does not read ends the list, while a lenient one
 * keeps the old value and lets the list go on. Nothing is rolled back when the list ends early.
 * The start menu is reached only through linked callbacks, so the link must be set before the
 * answer is handled.
 */
#include "velkolib/config/kesto_config_request.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/config/invariant_number.hpp"
#include "velkolib/config/mode_names.hpp"
#include "velkolib/frame/common.hpp"

namespace VelkoLib {

namespace {

StartMenuLink& MenuLink() {
    static StartMenuLink link;
    return link;
}

// A strict value that does not read ends the list.
bool Refuse(const ConfigItem& item) {
    spdlog::error("--setting '{}' has the unreadable value '{}'; the rest of the list is skipped",
                  item.conKey, item.conValue);
    return false;
}

// Lenient: an unknown name is logged and the list goes on. "MakeTen" gives mode 5; if 5 is already
// set, the early return also spares the menu a refresh.
void ApplyDefaultMode(const std::string& name) {
    const std::optional<int> mode = ModeValueOf(name);
    if (!mode) {
        spdlog::warn("--DefaultMode '{}' names no mode; unchanged", name);
        return;
    }
    if (*mode == Configuration::DefaultMode) return;
    // Stored before the callback below, which takes no argument: a menu that reads the setting
    // must find the new mode there.
    Configuration::DefaultMode = *mode;
    spdlog::info("--DefaultMode {}", name);
    const StartMenuLink& link = MenuLink();
    if (link.IsFirstPlay && link.IsFirstPlay() && link.InitModeByServerConfig)
        link.InitModeByServerConfig();
}

// Crazy Time factors divide the round limit: only finite values above 0.
void ApplyCrazyTimeRate(std::size_t j, const ConfigItem& item) {
    const std::optional<float> rate = ParseInvariantFloat(item.conValue);
    if (!rate || *rate <= 0.0f) {
        spdlog::warn("--{} '{}' is not a number above 0; unchanged", item.conKey, item.conValue);
        return;
    }
    // No bounds check is needed while j is a position in the six key names, as the rate array also
    // has six places.
    Configuration::CrazyTimeScoreRate[j] = *rate;
}

// One record; false when a strict value does not read.
bool ApplyOne(const ConfigItem& item) {
    const std::string& key = item.conKey;
    const std::string& value = item.conValue;
    if (key == "shutdown") {
        KestoConfigRequest::Shutdown = value;
    } else if (key == "marketid") {
        KestoConfigRequest::MarketId = value;
    } else if (key == "InterPeriod") {
        // "45" sets 45 seconds; "1,5" does not read because of the comma and ends the list here.
        const std::optional<float> period = ParseInvariantFloat(value);
        if (!period) return Refuse(item);
        Configuration::InterShowPeriod = *period;
        spdlog::info("--InterShowPeriod {}", Configuration::InterShowPeriod);
    } else if (key == "AdTest") {
        const std::optional<int> on = ParseInvariantInt(value);
        if (!on) return Refuse(item);
        Common::instance().adTestOpen = *on > 0;
        spdlog::info("--AdTest {}", Common::instance().adTestOpen);
    } else if (key == "AdTimeStore") {
        const std::optional<int> store = ParseInvariantInt(value);
        if (!store) return Refuse(item);
        if (*store > 0) {
            if (InterTiming* timing = InterTiming::Instance()) {
                timing->AddTimeStore();
            } else {
                spdlog::warn("--AdTimeStore: no ad clock; nothing carried over");
            }
        }
    } else if (key == "CrazyAdWaitTimes") {
        const std::optional<float> wait = ParseInvariantFloat(value);
        // Lenient, unlike its neighbours: "2.5" is taken, while "1" or unreadable text silently
        // keeps the current wait.
        if (wait && *wait > 1.0f) Configuration::CrazyAdWaitTimes = *wait;
    } else if (key == "CrazyFirstCheck") {
        const std::optional<int> check = ParseInvariantInt(value);
        if (!check) return Refuse(item);
        Configuration::CrazyFirstCheck = *check;
    } else if (key == "CN_APL_Banner") {
        const std::optional<int> banner = ParseInvariantInt(value);
        if (!banner) return Refuse(item);
        Configuration::Banner_CN_APL = *banner;
    } else if (key == "DefaultMode") {
        ApplyDefaultMode(value);
    } else {
        // The position of the key picks the rate, not the number in its name:
        // "CrazyTimeScore_Mode_10" is at position 4 and so feeds mode 5. A key found nowhere is
        // ignored and does not stop the list.
        const auto& names = KestoConfigRequest::crazyTimeScoreRate;
        const auto it = std::find(names.begin(), names.end(), key);
        if (it != names.end())
            ApplyCrazyTimeRate(static_cast<std::size_t>(it - names.begin()), item);
    }
    return true;
}

}  // namespace

std::string KestoConfigRequest::ConfigPath() {
    return fmt::format("/client/configitem/{0}/{1}", Configuration::APP_NAME,
                       Configuration::CHANNEL);
}

void KestoConfigRequest::SetStartMenuLink(StartMenuLink link) { MenuLink() = std::move(link); }

void KestoConfigRequest::ResetClassState() {
    MarketId.clear();
    Shutdown.clear();
    MenuLink() = {};
}

void KestoConfigRequest::Start() {
    // The ad request reports a missing backend for both.
    Send(ConfigPath(), 0, /*report=*/false);
}

bool KestoConfigRequest::ApplyConfigBody(std::string_view body) {
    const std::string wrapped = WrapConfigBody(body);
    spdlog::info("{}", wrapped);
    const auto items = ReadConfigItems(wrapped);
    // An unreadable body gives no list, so ApplyConfig is not called at all.
    return items && ApplyConfig(*items);
}

bool KestoConfigRequest::ApplyConfig(const std::vector<ConfigItem>& items) {
    // Order matters for repeated keys: InterPeriod "45" followed by "60" leaves 60.
    for (const ConfigItem& item : items) {
        if (!ApplyOne(item)) return false;
    }
    return true;
}

// The result is not needed here: the refused value has already been logged, and the records before
// it stay in force.
void KestoConfigRequest::OnAnswer(const Call&, const std::string& body) { ApplyConfigBody(body); }

}  // namespace VelkoLib
