#pragma once
// The one table of the six modes: everything shared code looks up by mode.
// Shared layers ask this table (or the active PlayMode), never compare
// SelectMode or key strings themselves.
#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

#include "core/global_manager.hpp"

namespace mode_table {

struct ModeEntry {
    GlobalManager::Mode mode;
    // Display names, also the play screen's title, in English and Chinese.
    std::string_view englishName;
    std::string_view chineseName;
    // The scene that plays the mode (Make Ten and 2N share one).
    std::string_view scene;
    // Stored keys, board file, analytics index and enumerator name.
    GlobalManager::ModeKeys keys;
    // Menu order; the leaderboards and remote per-mode settings are indexed by it.
    std::size_t slot;
    // Crazy Time: points of a round before the rate, most one merge adds.
    int crazyRoundBase;
    int crazyStepCap;
    // The closing animation's tile pulse: shrink to, then back to.
    float endPulseDown;
    float endPulseUp;
    // A tile holds a number when its text shows one, and numbers from
    // kTextOnlyFrom up have no picture of their own (Merge Seven).
    bool tilesByText;
    // Whether the screen has a waiting piece that breaks and the
    // welcome-back preview hide and show again (Merge Seven).
    bool waitingPiece;
    // Game over is the shell's game-over flag while input is off, also after
    // the play screen is gone (Plus One).
    bool gameOverByFlag;
    // Restarting clears the stored revive state of the round (Plus One).
    bool restartClearsRoundState;
    // The board saves a fresh game at once, so restart and the end screen
    // write the next game's values for it (Add Three).
    bool freshValuesBeforeNextGame;
    // A finished merge burst also hides its holder (Plus One).
    bool mergeBurstHidesHolder;
    // The largest number a tile can reach in a game, and whether a calm
    // board may have empty cells: a board file beyond either is broken.
    int topCell = 1 << 30;
    bool emptyCells = true;
};

// The mode the start menu offers when the remote settings name none.
inline constexpr GlobalManager::Mode kDefaultMode = GlobalManager::Mode::MatchTwo;

// Merge Seven: numbers from here up are shown by text only.
inline constexpr int kTextOnlyFrom = 7;

namespace detail {
using GM = GlobalManager;
using M = GlobalManager::Mode;
constexpr GM::ModeKeys Keys(M mode, const char* best, const char* score, const char* number,
                            const char* init, const char* count, const char* first,
                            const char* sccior, const char* freash, const char* file,
                            const char* index, const char* name) {
    const auto v = static_cast<std::size_t>(mode);
    return {mode,
            best,
            score,
            number,
            init,
            count,
            first,
            sccior,
            freash,
            GM::CrazyTimeRoundScore[v],
            GM::CrazyTimeRoundNum[v],
            GM::CrazyTimeStatTimer[v],
            file,
            index,
            name};
}
// The largest tile of each mode: what its merges can make before they
// stop at the 32-bit range.
// Match Two doubles a tile only while the double fits: 2^30.
inline constexpr int kMatchTwoTop = 1 << 30;
// Add Three sums equal tiles of 3·2^k while the sum fits: 3·2^29.
inline constexpr int kAddThreeTop = 3 << 29;
// Merge Seven's sevens blast instead of rising.
inline constexpr int kMergeSevenTop = 7;
// Make Ten doubles tens of 10·2^k and holds a double beyond the range at INT_MAX.
inline constexpr int kMakeTenTop = std::numeric_limits<int>::max();
// 2N collapses into the largest power of two up to 2^30.
inline constexpr int kTwoNTop = 1 << 30;
}  // namespace detail

// In Mode order (= menu order = leaderboard slot).
inline constexpr std::array<ModeEntry, 6> kModes{{
    {detail::M::PlusOne, "Plus One", "加一", "Model1",
     detail::Keys(detail::M::PlusOne, GlobalManager::ModeOneBest, GlobalManager::ModeOneScore,
                  GlobalManager::ModeOneNumber, GlobalManager::ModeOneInit,
                  GlobalManager::ModeOneCount, GlobalManager::ModeOneFirst,
                  GlobalManager::ModeOneSccior, GlobalManager::ModeOneFreash,
                  GlobalManager::ModeOnefile, "01", "PlusOne"),
     0, 900, 15, 0.9f, 1.0f, false, false, true, true, false, true, 999, false},
    {detail::M::MatchTwo, "Match Two", "配二", "Model2",
     detail::Keys(detail::M::MatchTwo, GlobalManager::ModeTwoBest, GlobalManager::ModeTwoScore,
                  GlobalManager::ModeTwoNumber, GlobalManager::ModeTwoInit,
                  GlobalManager::ModeTwoCount, GlobalManager::ModeTwoFirst,
                  GlobalManager::ModeTwoSccior, GlobalManager::ModeTwoFreash,
                  GlobalManager::ModeTwofile, "02", "MatchTwo"),
     1, 3800, 120, 0.9f, 1.0f, false, false, false, false, false, false, detail::kMatchTwoTop,
     false},
    {detail::M::AddThree, "Add Three", "合三", "Model3",
     detail::Keys(detail::M::AddThree, GlobalManager::ModeThreeBest, GlobalManager::ModeThreeScore,
                  GlobalManager::ModeThreeNumber, GlobalManager::ModeThreeInit,
                  GlobalManager::ModeThreeCount, GlobalManager::ModeThreeFirst,
                  GlobalManager::ModeThreeSccior, GlobalManager::ModeThreeFreash,
                  GlobalManager::ModeThreefile, "03", "AddThree"),
     2, 1500, 30, 0.9f, 1.0f, false, false, false, false, true, false, detail::kAddThreeTop, true},
    {detail::M::MergeSeven, "Merge Seven", "融七", "Model7",
     detail::Keys(detail::M::MergeSeven, GlobalManager::ModeSevenBest,
                  GlobalManager::ModeSevenScore, GlobalManager::ModeSevenNumber,
                  GlobalManager::ModeSevenInit, GlobalManager::ModeSevenCount,
                  GlobalManager::ModeSevenFirst, GlobalManager::ModeSevenSccior,
                  GlobalManager::ModeSevenFreash, GlobalManager::ModeSevenfile, "07", "MergeSeven"),
     3, 320, 25, 0.6f, 0.8f, true, true, false, false, false, false, detail::kMergeSevenTop, true},
    {detail::M::MakeTen, "Make Ten", "串十", "OtherMode",
     detail::Keys(detail::M::MakeTen, GlobalManager::ModeTenBest, GlobalManager::ModeTenScore,
                  GlobalManager::ModeTenNumber, GlobalManager::ModeTenInit,
                  GlobalManager::ModeTenCount, GlobalManager::ModeTenFirst,
                  GlobalManager::ModeTenSccior, GlobalManager::ModeTenFreash,
                  GlobalManager::ModeTenfile, "10", "MakeTen"),
     4, 1100, 40, 0.9f, 1.0f, false, false, false, false, false, false, detail::kMakeTenTop, false},
    {detail::M::TwoN, "2N", "2N", "OtherMode",
     detail::Keys(detail::M::TwoN, GlobalManager::ModeTwonBest, GlobalManager::ModeTwonScore,
                  GlobalManager::ModeTwonNumber, GlobalManager::ModeTwonInit,
                  GlobalManager::ModeTwonCount, GlobalManager::ModeTwonFirst,
                  GlobalManager::ModeTwonSccior, GlobalManager::ModeTwonFreash,
                  GlobalManager::ModeTwoNfile, "20", "TwoN"),
     5, 1300, 50, 0.9f, 1.0f, false, false, false, false, false, false, detail::kTwoNTop, false},
}};

// The entry of a playable mode; nullptr for None and values outside 1..6.
const ModeEntry* FindMode(GlobalManager::Mode mode);
// The entry whose board is saved under initKey ("SaveModel1Panel", ...), or nullptr.
const ModeEntry* FindByInitKey(std::string_view initKey);
// The entry of the mode being played (SelectMode), or nullptr.
const ModeEntry* Selected();
// The mode's name in the interface language (1 = Chinese).
std::string_view ModeName(const ModeEntry& entry, int language);

}  // namespace mode_table
