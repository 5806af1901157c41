#pragma once
// The play screen's score and panels: score and best with their stored keys,
// the largest number, floating points, the message pop-up, the praise
// banner, the restart and teaching panels, the sound button and the back key.
#include <memory>
#include <string>

#include "core/chess_grid.hpp"

namespace engine {
class GameObject;
}

class CommonUIManager;
class Pool;

class ScorePanels {
  public:
    explicit ScorePanels(CommonUIManager& screen);
    ~ScorePanels();

    void ReStartBtn();
    void Continue();
    void PressSound(const std::string& onSprite, const std::string& offSprite);
    void OpenTeach();
    void CloseTeach();

    // Adds points to the stored score; a new best is stored and reported.
    void SaveScore(const std::string& scoreKey, const std::string& bestKey,
                   const std::string& bestKeyId, int addValue);
    // Stores the board's largest number when it beats the record.
    void SaveNumber(const ChessGrid& chessArray, const std::string& numberKey);
    // A floating "+points" (with the Crazy Time factor) over a tile.
    void MovePoptips(engine::GameObject& targetObject, int popValue, int valueTimes);
    // Hides the praise banner once its animation is over.
    void SetGoodInactive(engine::GameObject* good);
    // The message pop-up in the system language.
    void PopTip(const std::string& tip_en, const std::string& tip_cn);

    // Floating score texts.
    Pool* poptipPool() const { return _poptipPool.get(); }
    void SetPoptipPool(std::unique_ptr<Pool> pool);

    float AniInfo = 0.0f;  // last read normalised time of the praise banner's animation

  private:
    CommonUIManager& screen_;
    std::unique_ptr<Pool> _poptipPool;
};
