#pragma once
// The start menu's carousel: one mode at a time with its records, arrows to
// step through the modes, a play button; also the game's first-run set-up,
// the leaderboard reports of the stored bests and the server default-mode hook.
#include <string>
#include <string_view>
#include <vector>

#include "core/global_manager.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class Main : public engine::Component {
  public:
    // The live start menu, or nullptr.
    static Main* Instance;

    // Scene objects (filled by the scene builder).
    engine::Text* ModeTxt = nullptr;
    engine::Text* MaxScoreTxt = nullptr;
    engine::Text* MaxNumberTxt = nullptr;
    engine::Text* CompleteTxt = nullptr;
    engine::Text* PlayTxt = nullptr;
    engine::Button* LeftBtn = nullptr;
    engine::Button* RightBtn = nullptr;
    // The play button and its "coming soon" note, for modes without a scene.
    engine::Button* PlayBtn = nullptr;
    engine::GameObject* ComingSoon = nullptr;
    // The two ad test buttons, shown only with the library's ad test switch on.
    engine::GameObject* AdTestButtons = nullptr;
    std::vector<engine::GameObject*> CH_Array;
    std::vector<engine::GameObject*> EN_Array;
    // Mode indicators in mode order.
    std::vector<engine::Image*> Image;
    // Distinct indicator colours in image order: [0] selected, [1] the others.
    std::vector<engine::Color> m_color;

    // Button operations.
    void LeftToChooseMode();
    void RightToChooseMode();
    void SkipPlayingScene();
    void SkipSettingScene();
    void ShowAdmobVideo();
    void ShowAdmobInter();

    // Re-applies the server's default mode (remote configuration, first play only).
    void InitModeByServerConfig();
    // No mode has a best score or a play count above zero.
    static bool IsFirstPlay();
    // For the remote configuration, after it stored a new default mode: on a
    // first play the open start menu shows that mode.
    static void ServerDefaultModeChanged();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void InitMode();
    void ApplyLanguage();
    void ShowModeTxtByKey(std::string_view key);
    void InitFirstShowModeTxtByKey();
    void ShowModeTxtByEnum();
    void ChooseMode(bool reserve, GlobalManager::Mode enumIndex);
    void ImageColorShow();
    void AssignColor(int index);
    void AssignValue();
    void AssignForInt(std::string_view key, engine::Text* text);
    void ShowPlayAvailability();
    void SetArrows(bool left, bool right);
};
