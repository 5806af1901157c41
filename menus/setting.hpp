#pragma once
// The settings page: the sound switch, the display options (tile palette,
// theme, animation speed), the list of keys and the way back to the start menu.
#include <string>

#include "platform/engine/component.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class Setting : public engine::Component {
  public:
    static constexpr const char* m_musicOnPath = "Sprites/icon/soundon";
    static constexpr const char* m_musicOffPath = "Sprites/icon/soundoff";

    // Scene objects (filled by the scene builder).
    engine::GameObject* Setting_CH = nullptr;
    engine::GameObject* Setting_EN = nullptr;
    engine::Button* SoundBtn = nullptr;
    engine::Text* SoundStateTxt = nullptr;  // "On"/"Off" beside the picture
    // The option switches' texts ("On"/"Off", "1×").
    engine::Text* PaletteStateTxt = nullptr;
    engine::Text* ThemeStateTxt = nullptr;
    engine::Text* SpeedStateTxt = nullptr;

    // The switch's pictures (resource paths; empty when the picture is missing).
    std::string m_musicOnSprite;
    std::string m_musicOffSprite;

    // Button operations.
    void PressSoundBtn();
    void PressPaletteBtn();
    void PressThemeBtn();
    void PressSpeedBtn();
    void ReturnMain();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void ShowSwitch(bool on);
    void ShowOptions();
};
