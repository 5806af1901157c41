#pragma once
// The play screen of the scene that Make Ten and 2N share: the title and
// teaching pictures of the mode being played, its stored keys, the
// running-sum display and the praise of both modes. The board of the mode
// plugs itself in (play_screen/two_mode_screen.hpp).
#include <string>

#include "core/global_manager.hpp"
#include "modes/make_ten/make_ten_rules.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "play_screen/two_mode_screen.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TwoModeUIManager : public CommonUIManager, public play_screen::TwoModeScreen {
  public:
    // The live play screen, or nullptr.
    static TwoModeUIManager* Instance;

    std::string _oneSprite, _twoSprite;  // the teaching pictures in use
    std::string _onSprite, _offSprite;   // the sound button's pictures
    static constexpr const char* TenOneChPath = "Sprites/Chinese/jc5_1Ch";
    static constexpr const char* TenTwoChPath = "Sprites/Chinese/jc5_2Ch";
    static constexpr const char* TenOneEnPath = "Sprites/English/jc5_1En";
    static constexpr const char* TenTwoEnPath = "Sprites/English/jc5_2En";
    static constexpr const char* TwoNOneChPath = "Sprites/Chinese/jc6_1Ch";
    static constexpr const char* TwoNTwoChPath = "Sprites/Chinese/jc6_2Ch";
    static constexpr const char* TwoNOneEnPath = "Sprites/English/jc6_1En";
    static constexpr const char* TwoNTwoEnPath = "Sprites/English/jc6_2En";

    // The running-sum display (set by the scene).
    struct TwoModeSceneRefs {
        engine::Text* SumNumberTxt = nullptr;
        engine::Image* SumNumberImg = nullptr;
    };
    void SetTwoModeScene(TwoModeSceneRefs refs) { twoScene_ = refs; }
    const TwoModeSceneRefs& twoScene() const { return twoScene_; }

    // The praise of a move of `count` tiles in `mode` (None for other modes).
    static make_ten::Praise PraiseFor(GlobalManager::Mode mode, int count);

    void Init();
    void InitSet(const std::string& first, const std::string& bestScore, const std::string& init,
                 const std::string& score, const std::string& sccior, const std::string& freash,
                 const std::string& scciorKey, const std::string& freashKey);

    // TwoModeScreen
    CommonUIManager& Shell() override { return *this; }
    void ClickMusic(int index) override;
    void ScoreMusic(int count) override;
    void ShowSumArea(int addValue, const std::string& sprite) override;
    void HideTheSumArea() override;
    void ResetGameValues() override;
    void PlugBoard(play_screen::TwoModeBoard* board) override { board_ = board; }
    play_screen::TwoModeBoard* board() const { return board_; }

    // The sound button, with this screen's pictures.
    void PrssSoundBtn() override;

    // PlayMode
    const ChessGrid* Board() const override;
    bool IsGameOver() const override;
    void StartScissors() override;
    bool HasRefresh() const override { return board_ != nullptr; }
    void Refresh() override;
    void StopComboParticle() override;

    void Awake() override;

  protected:
    // The board or the teaching panel, the stored game's values.
    void StartMode() override;
    void OnDestroy() override;

  private:
    TwoModeSceneRefs twoScene_;
    play_screen::TwoModeBoard* board_ = nullptr;
};
