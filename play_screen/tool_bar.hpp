#pragma once
// The play screen's tool bar: the scissors, refresh and next-one buttons with
// their panels and stocks, the scissors view, the shuffle refresh, the video
// refill with its cooldown, and the idle hint.
#include <array>
#include <string>
#include <vector>

#include "core/chess_grid.hpp"

namespace engine {
class GameObject;
enum class WakeClock;
}  // namespace engine

class CommonUIManager;

class ToolBar {
  public:
    explicit ToolBar(CommonUIManager& screen) : screen_(screen) {}

    // --- tool buttons and panels ---
    void PressScciorBtn();
    void PressFreashBtn();
    void PressNextOneBtn();
    // Opens the tool panel, or the free panel when the stock under key is empty.
    void ClickToolBtn(const std::string& key, const std::string& modeScciorKey,
                      const std::string& modeFreashKey);
    void UseToolBtn();
    void CloseToolPanel();
    void CloseFreePanel();
    void GetPropByWatch();
    // --- scissors ---
    // Opens the scissors view; the mode's next tap on a tile is a cut.
    void PressSccior();
    // Closes the scissors view without a cut; no tool in hand.
    void CancelScissors();
    // The mode's controller ends a cut: view closed, stock and per-game count charged.
    void CloseScciorWindow(const std::string& modeScciorKey);
    // --- refresh ---
    void Freash();
    // Charges one refresh of this game and blocks input until the refresh is over.
    void SetDataChange(const std::string& saveKey);
    void ModeOneFreash(engine::GameObject& tile, int count);
    void ScaleToModeOne(engine::GameObject& tile, int count);
    // The shuffled board has grown back: the mode's scan (OnRefreshGrown).
    void ScaleComplete();
    // One tile's content as the refresh hands it over.
    struct ToolTileData {
        std::string sprite;
        std::string text;
        int fontSize = 0;
        int RealNum = 0;
        int ShowNum = 0;
        int SpriteNumber = 0;
    };
    // The board's tiles, columns outer and rows inner, each once.
    // Deals the board's contents anew among its tiles (a random permutation);
    // the tiles, columns outer and rows inner.
    static std::vector<engine::GameObject*> ShuffleBoard(const ChessGrid& board);
    static void CopyRowData(std::vector<engine::GameObject*>& rowList, const ChessGrid& srcArr);
    // The content of each tile of rowList, in order.
    static void CloneData(const std::vector<engine::GameObject*>& rowList,
                          std::vector<ToolTileData>& tempList);
    static ToolTileData ReadElementData(const engine::GameObject& tile);
    // Puts tempObject's picture, number text, font size and numbers on srcObject.
    static void CopyElementData(engine::GameObject& srcObject, const ToolTileData& tempObject);
    // A random permutation of 0..24 from the engine's random source.
    static std::array<int, 25> RandomIndex();
    // --- video refill ---
    void WatchVideoToGetTool();
    void GetTips();
    void WatchFail();
    // The free panel's cooldown clock; every frame.
    void CountWatchVideoTime();
    // A resumed game: buttons of used-up tools go off.
    void IfToolUse(int ssciorCount, int freashCount);
    // --- idle hint ---
    void ToolShakeTipCheck();
    void ResetShakeTip();
    // Whole seconds since the player's last release.
    int IdleSeconds() const;
    // Shows the three stocks on their texts.
    void ShowToolStocks();
    // The scissors and refresh buttons' uses left in this game, and the
    // off picture once a tool is used up for the game.
    void ShowToolState();

    std::string _scciorOnSprite, _freashOnSprite, _sccoirOffSprite, _freashOffSprite,
        _nextOneOffSprite;
    std::string _toolTxt;           // "Times left for this item: " in the interface language
    bool toolIdleCounting = false;  // a release was seen (own measure without the app frame)
    double toolIdleSince = 0.0;     // unscaled time of that release

  private:
    // The idle time the hint counts, and the clock it runs on.
    struct IdleClock {
        bool counting = false;  // only from the first release on
        double seconds = 0.0;
        engine::WakeClock clock{};
    };
    IdleClock Idle() const;
    // The free panel for a tool with no stock left, showing its off picture.
    void ShowFreePanel(const std::string& offSprite);
    void CloseToolOrFreePanel(engine::GameObject* panel);
    void CloseScissorsView();

    CommonUIManager& screen_;
};
