#pragma once
// The end screen: the finished game's score, the mode's best, largest number
// and play count, the new-best badge, the rating prompt, and the buttons to
// play the mode again or go home.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/component.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class EndUIManager : public engine::Component {
  public:
    static constexpr const char* NewChPath = "Sprites/Chinese/new";
    static constexpr const char* NewEnPath = "Sprites/English/new";
    // The score lands (grows to its size) as the screen opens; the rating
    // prompt waits until the player has seen it.
    static constexpr float kScoreLandingSeconds = 0.4f;
    static constexpr float kScoreLandingFrom = 0.6f;
    static constexpr float kRatingPromptDelay = 1.2f;

    // Scene objects (filled by the scene builder).
    engine::Text* ScoreTxt = nullptr;
    engine::Text* BestTxt = nullptr;
    engine::Text* MaxNumTxt = nullptr;
    engine::Text* CountTxt = nullptr;
    engine::Text* AgainTxt = nullptr;
    engine::Button* AgainBtn = nullptr;  // the default button (Enter)
    engine::Text* OverTxt = nullptr;
    engine::Text* BestLanguageTxt = nullptr;
    engine::GameObject* MaxCh = nullptr;
    engine::GameObject* MaxEn = nullptr;
    engine::GameObject* CountCn = nullptr;
    engine::GameObject* CountEn = nullptr;
    engine::Image* New = nullptr;
    engine::GameObject* CommentPanel = nullptr;
    engine::GameObject* CommentChTxt = nullptr;
    engine::GameObject* CommentEnTxt = nullptr;

    // Button operations.
    void PressAgain();
    void PressHome();
    void PressComment();
    void PressNotComment();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void TrackScore(std::string_view mode, int score);
    void AssignValue(std::string_view scorekey, std::string_view bestKey,
                     std::string_view numberKey, std::string_view countKey);
    void NewImgActive(std::int64_t score, std::int64_t best);
    void AddCount(std::string_view countKey);
    void ChangeScore(std::int64_t score);
    void CloseCommentPanel();
    void PlayScoreLanding();
};
