#pragma once
// The end of a game on the play screen: the final score with the board's
// numbers, then the closing animation (every tile pulses and sends its
// number to the score, in the order of the numbers) and the end screen.
#include <string>

#include "core/chess_grid.hpp"

namespace engine {
class GameObject;
}

class CommonUIManager;

class GameEnd {
  public:
    explicit GameEnd(CommonUIManager& screen) : screen_(screen) {}

    // Ends the game: Crazy Time off, input off, the board's numbers added to
    // the score, the largest number and the best stored (and reported).
    void GameOver(const std::string& initKey, const std::string& maxNumberKey,
                  const std::string& scoreKey, const std::string& bestKey,
                  const ChessGrid& chessArray, const std::string& bestScoreId);
    // The closing animation over the board's tiles, then the end screen.
    void OverAnimation(const ChessGrid& chessArray);
    void Poptips(engine::GameObject& tile, int delayTime);
    void MoveCallBack(engine::GameObject& text);
    void SkipEndScene();

    int gameOverPoptipNum = 0;  // closing-animation texts still in flight

  private:
    CommonUIManager& screen_;
};
