#pragma once
// Match Two's play screen: the announcement of the next tile's number with
// its picture, the teaching pictures of the first visit, the tool allowance
// of a fresh game, the click and praise sounds, restart, and the refresh of
// the board.
#include <optional>
#include <string>

#include "play_screen/common_ui_manager.hpp"
#include "play_screen/stored_move.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace match_two {

class TwoUIManager : public CommonUIManager {
  public:
    // The live play screen, or nullptr.
    static TwoUIManager* Instance;

    const std::string m_oneChPath = "Sprites/Chinese/jc2_1Ch";
    const std::string m_twoChPath = "Sprites/Chinese/jc2_2Ch";
    const std::string m_oneEnPath = "Sprites/English/jc2_1En";
    const std::string m_twoEnPath = "Sprites/English/jc2_2En";
    std::string m_oneSprite, m_twoSprite;  // the teaching pictures in use
    std::string m_onSprite, m_offSprite;   // the sound button's pictures

    // The objects of Match Two's own, set by its scene hook.
    struct TwoSceneRefs {
        engine::Text* NextNumberTxt = nullptr;    // the announced number
        engine::Text* NextLanguageTxt = nullptr;  // its caption
        engine::Image* NextNumberImage = nullptr;
    };
    void SetTwoScene(TwoSceneRefs refs) { twoScene_ = refs; }
    const TwoSceneRefs& twoScene() const { return twoScene_; }

    // Match Two's leaderboard (the second identifier of the configuration).
    static std::string LeaderboardId();

    // Draws and shows a new next number.
    void SetNextValue();
    // Shows n as the next number: text, font size, picture and its pulse.
    void ShowNextNumber(int n);
    // The number the announcement shows, when it reads as one.
    std::optional<int> AnnouncedNumber() const;
    // The announcement while there is no board yet: 20 % each of 1..16.
    int FirstPlay();
    void ClickMusic(int index);
    void ScoreMusic(int score);
    void PressSoundBtn();
    void PressReStart();
    // A fresh game's values: score 0, two scissors and refreshes, Crazy Time reset.
    void ResetGameValues();

    // The sound button of the shell.
    void PrssSoundBtn() override { PressSoundBtn(); }
    void PressRestart() override { PressReStart(); }

    // PlayMode
    void InitPanel() override;
    bool IsGameOver() const override;
    void StopComboParticle() override;
    bool HasRefresh() const override { return true; }
    // Shrinks every tile, shuffles the board with an equal pair on top of
    // the first column, and grows it back.
    void Refresh() override;

    void Awake() override;
    void Start() override;

  protected:
    void OnDestroy() override;

  private:
    play_screen::StoredMove refreshMove_;  // a refresh's charge and board, stored together
    void Init();
    // The refresh's shuffled board has grown back: input and the save.
    void RefreshGrown();

    TwoSceneRefs twoScene_;
};

}  // namespace match_two
