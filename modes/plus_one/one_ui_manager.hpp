#pragma once
// Plus One's play screen: the five-point health bar, the move sounds and the
// combo praise, the teaching panel of the first visit, and the revive offer
// (a rewarded video restores full health once per game; the offer survives
// leaving and re-entering the scene).
#include <array>
#include <string>

#include "play_screen/common_ui_manager.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace OneUI {

class OneUIManager : public CommonUIManager {
  public:
    // The live play screen, or nullptr.
    static OneUIManager* Instance;

    const std::string m_oneChPath = "Sprites/Chinese/jc1_1Ch";
    const std::string m_twoChPath = "Sprites/Chinese/jc1_2Ch";
    const std::string m_oneEnPath = "Sprites/English/jc1_1En";
    const std::string m_twoEnPath = "Sprites/English/jc1_2En";
    std::string m_oneSprite, m_twoSprite;  // the teaching pictures in use
    std::string m_onSprite, m_offSprite;   // the sound button's pictures
    // The objects of Plus One's own, set by its scene hook.
    struct OneSceneRefs {
        engine::GameObject* RevivalPanel = nullptr;  // the revive offer ("Watch_panel")
        engine::GameObject* Revival_CH = nullptr;
        engine::GameObject* Revival_EN = nullptr;
        engine::Text* RevivalTimeTxt = nullptr;  // countdown; it starts from the scene's number
        std::array<engine::Image*, 5> HealthArr{};
    };
    void SetOneScene(OneSceneRefs refs) { oneScene_ = refs; }
    const OneSceneRefs& oneScene() const { return oneScene_; }
    bool _cancelInvoke = false;  // the countdown must not be (re)started

    // Plus One's leaderboard (the first identifier of the configuration).
    static std::string LeaderboardId();

    void ClickMusic(bool add);
    void ComboPlusMusic(int combo);
    void ShowScoreMusic(int combo);
    void WatchVideoForRevival();
    void NotWatchVideoBtn();
    void CountWatchTime();
    void RevivalVideoShow();
    void RevivalVideoNotShow();

    // A fresh game's values: score 0, two scissors and refreshes, Crazy Time reset.
    void ResetGameValues();

    // PlayMode
    void InitPanel() override;
    void StopComboParticle() override;
    bool IsGameOver() const override;
    bool HasRefresh() const override { return true; }
    // Shrinks every tile, shuffles the board and grows it back.
    void Refresh() override;
    // The cascade scan of the shuffled board.
    void OnRefreshGrown() override;

    void Awake() override;

  protected:
    // The board or the teaching panel, the stored game's values.
    void StartMode() override;
    // The revive offer and the end of the game.
    bool UpdateMode() override;
    // The revive offer keeps the back key: closing it would end the game.
    bool CloseModePanel() override;
    void CancelGesture() override;

    void OnDestroy() override;

  private:
    void Init();
    // Puts the board back (built if it was not yet), input left off.
    void BoardBackForEnd();
    // Ends the game: final score, then the closing animation.
    void EndGame(const std::string& leaderboardId);
    // Closes the offer for good and ends the game.
    void CloseOfferAndEnd();
    void ScheduleCountdown();

    OneSceneRefs oneScene_;
};

}  // namespace OneUI
