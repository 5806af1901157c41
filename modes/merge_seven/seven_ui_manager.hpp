#pragma once
// Merge Seven's play screen: the opening steps (teaching panel or board,
// fresh or restored game), the move sounds, the praise and blast banners,
// the next-piece video, the refresh of this board, and the mode's answers
// to the shell and the headless driver.
#include <optional>
#include <string>

#include "modes/merge_seven/merge_seven_rules.hpp"
#include "play_screen/common_ui_manager.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class SevenInitManager;
class SevenCtrlManager;

class SevenUIManager : public CommonUIManager {
  public:
    // The live play screen, or nullptr.
    static SevenUIManager* Instance;

    static constexpr const char* OneChPath = "Sprites/Chinese/jc4_1Ch";
    static constexpr const char* TowChPath = "Sprites/Chinese/jc4_2Ch";
    static constexpr const char* OneEnPath = "Sprites/English/jc4_1En";
    static constexpr const char* TwoEnPath = "Sprites/English/jc4_2En";
    std::string _oneSprite, _twoSprite;  // the teaching pictures in use
    std::string _onSprite, _offSprite;   // the sound button's pictures
    engine::Vec3 _clearPos{};            // the banner's own place
    engine::GameObject* newChessPlace = nullptr;

    // The objects of Merge Seven's own, set by its scene hook.
    struct SevenSceneRefs {
        SevenInitManager* init = nullptr;
        SevenCtrlManager* ctrl = nullptr;
        engine::GameObject* NewChessPlace = nullptr;
        engine::Button* NextOneBtn = nullptr;
        engine::Button* VideoNewChessBtn = nullptr;
    };
    void SetSevenScene(SevenSceneRefs refs) { seven_ = refs; }
    const SevenSceneRefs& sevenScene() const { return seven_; }

    // Plays entry index of the clip list (0 landing, 1 turn, 2 + n merges).
    void ClickMusic(int index);
    // The blast banner over target, else the praise of a cascade of count
    // merges (without a count: the banner as it last was).
    void ShowAnimation(std::optional<int> count, engine::GameObject* target);
    void NextNewChess();
    void VideoRewardNewChess();
    void PrssSoundBtn() override;

    // PlayMode
    void InitPanel() override;
    const ChessGrid* Board() const override;
    engine::Vec3 CellCenter(int i, int j) const override;
    int CellNumber(int i, int j) const override;
    int TileNumberForEnd(const engine::GameObject& tile) const override;
    bool IsGameOver() const override;
    void StartScissors() override;
    bool HasRefresh() const override { return true; }
    void Refresh() override;
    void OnRefreshGrown() override;
    void NextOne() override;
    void SetExtrasShown(bool shown) override;
    void SetRotateControlShown(bool shown) override;
    void StopComboParticle() override;
    std::optional<std::vector<int>> Offer() const override;
    bool Place(int i, int j, std::string& error) override;
    bool Turn(std::string& error) override;

    // The refresh of this board: each tile shrinks, the board is shuffled,
    // each grows back to the cell scale, and the board is rescanned.
    void ModeSevenFreash(engine::GameObject& tile, int count);
    void ScaleToModeSeven(engine::GameObject& tile, int count);

    void Awake() override;

  protected:
    void StartMode() override;
    void OnDestroy() override;

  private:
    void Init();
    // The saved board of a game in progress, or nothing (fresh game); a
    // broken file is logged and starts a fresh game.
    std::optional<merge_seven::Numbers> LoadSavedBoard();
    void ResetGameValues();

    SevenSceneRefs seven_;
};
