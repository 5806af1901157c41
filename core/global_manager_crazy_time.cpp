// Crazy Time accounting of GlobalManager: the per-mode round (limits, step
// caps, stored values, seconds played), the offer check and the state loaded
// or reset when a play screen opens.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "core/stored_settings.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/timer.hpp"

namespace {

// Both fallbacks serve modes that have no entry in the mode table, such as None.
constexpr int kOtherStepCap = 50;
constexpr int kOtherRoundLimit = 1000;

// Stored key of a per-mode table (entry = Mode value 0..6), nullptr for None.
const char* KeyOf(const std::array<const char*, 7>& table, GlobalManager::Mode mode) {
    // Only 0 to 6 may index the table. Any other value gives nullptr, which ReadStoringZero and
    // Store both take as no key.
    const int v = static_cast<int>(mode);
    if (v < 0 || v > 6) return nullptr;
    return table[static_cast<std::size_t>(v)];
}

// Reading can also write: a key that is not stored yet is created with 0. Without a key the result
// is 0 and the store stays untouched.
int ReadStoringZero(const char* key) {
    if (!key) return 0;
    engine::SettingsStore& prefs = StoredSettings();
    if (!prefs.HasKey(key)) prefs.SetInt(key, 0);
    return prefs.GetInt(key);
}

void Store(const char* key, int value) {
    if (key) StoredSettings().SetInt(key, value);
}

}  // namespace

// The 0 for a mode without an entry is a signal: GetCrazyTimeRoundLimit answers it with
// kOtherRoundLimit instead of multiplying it by a rate.
int GlobalManager::CrazyTimeRoundBase(Mode mode) {
    const mode_table::ModeEntry* entry = mode_table::FindMode(mode);
    return entry ? entry->crazyRoundBase : 0;
}

int GlobalManager::CrazyTimeStepValueLimit(Mode mode) {
    const mode_table::ModeEntry* entry = mode_table::FindMode(mode);
    return entry ? entry->crazyStepCap : kOtherStepCap;
}

// The rates are indexed by the entry's slot, which starts at 0, not by the Mode value. A slot
// beyond the end of the configured rates counts as 1.
float GlobalManager::GetCrazyTimeLimitRate(Mode mode) {
    const mode_table::ModeEntry* entry = mode_table::FindMode(mode);
    const auto& rates = VelkoLib::Configuration::CrazyTimeScoreRate;
    if (!entry || entry->slot >= rates.size()) return 1.0f;
    const float rate = rates[entry->slot];
    // A rate of 0, below 0 or not a number would make every merge fill the
    // round (or none); such a setting counts as 1.
    if (!std::isfinite(rate) || rate <= 0.0f) {
        spdlog::warn("--crazy time rate {} of mode {} ignored, using 1", rate,
                     GlobalManager::ModeName(mode));
        return 1.0f;
    }
    return rate;
}

int GlobalManager::GetCrazyTimeRoundLimit(Mode mode) {
    return GetCrazyTimeRoundLimit(mode, GetCrazyTimeLimitRate(mode));
}

// Multiplies the mode's base by the rate and drops the fraction: base 1500 at rate 0.5 gives 750.
// The rate is checked again because this overload also takes one straight from a caller.
int GlobalManager::GetCrazyTimeRoundLimit(Mode mode, float rate) {
    const int base = CrazyTimeRoundBase(mode);
    if (base == 0) return kOtherRoundLimit;
    if (!std::isfinite(rate) || rate <= 0.0f) rate = 1.0f;
    const double limit = std::trunc(static_cast<double>(base) * static_cast<double>(rate));
    // The clamp runs on the double, since converting an out-of-range double to int is undefined.
    // Its lower end matters too: base 320 at rate 0.001 truncates to 0 and becomes 1, so the limit
    // can always be divided by.
    return static_cast<int>(std::clamp(limit, 1.0, double(std::numeric_limits<int>::max())));
}

int GlobalManager::GetCrazyTimeRoundScore(Mode mode) {
    return ReadStoringZero(KeyOf(CrazyTimeRoundScore, mode));
}

void GlobalManager::SaveCrazyTimeRoundScore(Mode mode, int value) {
    Store(KeyOf(CrazyTimeRoundScore, mode), value);
}

int GlobalManager::GetCrazyTimeRoundNum(Mode mode) {
    return ReadStoringZero(KeyOf(CrazyTimeRoundNum, mode));
}

void GlobalManager::SaveCrazyTimeRoundNum(Mode mode, int value) {
    Store(KeyOf(CrazyTimeRoundNum, mode), value);
}

int GlobalManager::GetStatTimer(Mode mode) {
    return ReadStoringZero(KeyOf(CrazyTimeStatTimer, mode));
}

void GlobalManager::SaveStatTimer(Mode mode, int value) {
    Store(KeyOf(CrazyTimeStatTimer, mode), value);
}

// Adds one merge's points to the round, at most the mode's step cap: with a cap of 15, a merge
// worth 40 adds 15. It builds on the value in memory, so CrazyTimeInit or CrazyTimeReset must have
// run for the same mode before. Returns false when nothing was counted.
bool GlobalManager::CrazyTimeRoundAdd(Mode mode, int addValue) {
    // Points scored during Crazy Time do not fill the next round.
    if (CrazyTimeTime != 0.0f) return false;
    const int step = std::min(addValue, CrazyTimeStepValueLimit(mode));
    // The sum is taken in long long so that it cannot overflow before it is clamped back to int.
    const long long sum = static_cast<long long>(CurrCrazyTimeRoundScore) + step;
    CurrCrazyTimeRoundScore = static_cast<int>(std::clamp<long long>(
        sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // Stored at once because CrazyTimeShowCheck and isCrazyTimeWillHappen compare the stored
    // score, not the one in memory.
    SaveCrazyTimeRoundScore(mode, CurrCrazyTimeRoundScore);
    return true;
}

// Returns true when an offer is waiting, whether started by this call or an earlier one; it does
// not mean the panel is already open. If one was waiting before, the offer passed in is destroyed
// unused.
bool GlobalManager::CrazyTimeShowCheck(Mode mode, float delayShowTime,
                                       std::unique_ptr<CrazyTimeOffer> offer) {
    // A finished game offers nothing: the panel would open over its closing animation.
    if (gameOver4CrazyTime) return false;
    if (GetCrazyTimeRoundScore(mode) < GetCrazyTimeRoundLimit(mode)) return false;
    if (crazyTimeOfferPending) return true;  // one offer at a time
    if (!engine::Engine::Current()) {
        spdlog::error("--crazy time offer without an engine");
        return false;
    }
    // Set before the timer starts, so that further checks during the delay return early instead of
    // starting a second timer.
    crazyTimeOfferPending = true;
    // A shared pointer keeps the lambda below copyable, which capturing the unique_ptr would not.
    std::shared_ptr<CrazyTimeOffer> shared(std::move(offer));
    VelkoLib::Timer& timer = VelkoLib::Timer::createTimer("CrazyTipTimer");
    timer.startTiming(
        std::max(0.0f, delayShowTime),
        [shared] {
            GlobalManager& gm = GlobalManager::Instance();
            if (!gm.crazyTimeOfferPending) return;  // a new play screen opened meanwhile
            gm.crazyTimeOfferPending = false;
            // A null offer is accepted: the delay still runs and the pending flag is cleared, but
            // nothing is shown.
            if (shared) shared->Show();
        },
        nullptr);
    return true;
}

bool GlobalManager::isCrazyTimeWillHappen(Mode mode) const {
    return GetCrazyTimeRoundScore(mode) >= GetCrazyTimeRoundLimit(mode);
}

// Share of the round filled, from the score in memory: 450 of 900 gives 0.5. A score past the
// limit is held at 1.
float GlobalManager::GetCrazyTimeReadyProgress(Mode mode) const {
    const int limit = GetCrazyTimeRoundLimit(mode);
    if (limit < CurrCrazyTimeRoundScore) return 1.0f;
    return static_cast<float>(CurrCrazyTimeRoundScore) / static_cast<float>(limit);
}

// Any positive share is raised by 0.1 and held at 1, so 0.5 gives 0.6 and 0.95 gives 1, while 0
// stays 0.
float GlobalManager::GetCrazyTimeFadedProgress() const {
    const float x = CrazyTimeTime / static_cast<float>(CrazyTimeTotal);
    if (x > 0.9f) return 1.0f;
    if (x > 0.0f) return x + 0.1f;
    return x;
}

// Loads the mode's stored round into memory; values never stored start at 0. Clearing
// CrazyTimeTime lets CrazyTimeRoundAdd count again, and a timer callback that finds the pending
// flag cleared shows nothing.
void GlobalManager::CrazyTimeInit(Mode mode) {
    CrazyTimeTime = 0.0f;
    gameOver4CrazyTime = false;
    crazyTimeOfferPending = false;
    CurrCrazyTimeRoundScore = GetCrazyTimeRoundScore(mode);
    CurrCrazyTimeRoundNum = GetCrazyTimeRoundNum(mode);
    currModeStatTimer = static_cast<float>(GetStatTimer(mode));
}

// Clears the round in memory and in the store. Both are needed: a stored score left behind could
// still trigger an offer, and one left in memory would be written back by the next
// CrazyTimeRoundAdd.
void GlobalManager::CrazyTimeReset(Mode mode) {
    CrazyTimeTime = 0.0f;
    gameOver4CrazyTime = false;
    crazyTimeOfferPending = false;
    CurrCrazyTimeRoundScore = 0;
    CurrCrazyTimeRoundNum = 0;
    currModeStatTimer = 0.0f;
    SaveCrazyTimeRoundScore(mode, 0);
    SaveCrazyTimeRoundNum(mode, 0);
    SaveStatTimer(mode, 0);
}
