#pragma once
// Add Three's play screen: the teaching pictures and first visit, the
// announcement of the next tile (1, 2 or 3 in the board's colours), the
// praise for a swipe's best merge, the add player of merges, the refresh of
// the board and the end of a game.
#include <string>
#include <vector>

#include "play_screen/common_ui_manager.hpp"
#include "play_screen/stored_move.hpp"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

class ThreeUIManager : public CommonUIManager {
  public:
    // The live play screen, or nullptr.
    static ThreeUIManager* Instance;

    const std::string m_oneChPath = "Sprites/Chinese/jc3_1Ch";
    const std::string m_twoChPath = "Sprites/Chinese/jc3_2Ch";
    const std::string m_oneEnPath = "Sprites/English/jc3_1En";
    const std::string m_twoEnPath = "Sprites/English/jc3_2En";
    std::string m_oneSprite, m_twoSprite;  // the teaching pictures in use
    std::string m_onSprite, m_offSprite;   // the sound button's pictures
    std::vector<std::string> m_chessSprite;

    // The objects of Add Three's own, set by its scene hook.
    struct ThreeSceneRefs {
        engine::Text* NextNumberTxt = nullptr;
        engine::Text* NextLanguageTxt = nullptr;
        engine::Image* NextNumberImg = nullptr;
        engine::AudioSource* AddMusicManager = nullptr;  // plays at every merge
    };
    void SetThreeScene(ThreeSceneRefs refs) { threeScene_ = refs; }
    const ThreeSceneRefs& threeScene() const { return threeScene_; }

    // Add Three's leaderboard (slot 2 of the configuration).
    static std::string LeaderboardId();

    // Draws a new next number over the board and shows it.
    void SetNextValue();
    // Shows n as the next number: its text, colour and picture, and a pulse.
    void ShowNextValue(int n);
    // The number shown as next (what the next swipe's new tile brings).
    int NextNumber() const { return next_; }
    // The first visit's announcement: 1, 2 or 3 with equal chances.
    int FirstPlay();
    // The praise for a swipe's best merge.
    void ScoreMusic(int score);
    // The add player, at every merge.
    void PlayAdd();
    void PressSoundBtn();
    void PrssSoundBtn() override { PressSoundBtn(); }
    // A fresh game's values: score 0, two scissors and refreshes, Crazy Time reset.
    void ResetGameValues();
    // Both tool buttons work only with uses left and six numbered cells.
    void UpdateToolButtons();
    // Ends the game: final score, then the closing animation.
    void EndGame();

    // PlayMode
    void InitPanel() override;
    bool IsGameOver() const override;
    bool HasRefresh() const override { return true; }
    // Shrinks every cell, reshuffles the board and grows it back.
    void Refresh() override;
    void StopComboParticle() override;

    // The refresh's steps: the shrink of cell `count`, then its grow.
    void ModeThreeFreash(engine::GameObject& tile, int count);
    void ScaleToModeThree(engine::GameObject& tile, int count);

    void Awake() override;

  protected:
    // The board or the teaching panel, the stored game's values, the first announcement.
    void StartMode() override;
    void OnDestroy() override;

  private:
    play_screen::StoredMove refreshMove_;  // a refresh's charge and board, stored together
    void Init();
    int Draw(int a, int b);

    ThreeSceneRefs threeScene_;
    int next_ = 1;
};
