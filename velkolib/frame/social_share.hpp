#pragma once
// The share button: the game's one-line pitch in the device language and the
// store address, handed to the device's share sheet.
#include <string>

#include "platform/engine/component.hpp"

namespace VelkoLib {

// The game's one-line pitch in Chinese (chinese) or English.
std::string SharePitch(bool chinese, const std::string& englishTitle,
                       const std::string& chineseTitle);

class SocialShare : public engine::Component {
  public:
    // The live share button, or nullptr.
    static SocialShare* instance;
    // The share sheet's title.
    static constexpr const char* kShareTitle = "My Share";

    // The game's display names (scene data).
    std::string englishTitle = "Numbloom";
    std::string chineseTitle = "数字绽放";

    // Button sound, then SendShareMsg(pitch, store address).
    void Share();
    // Shares "My Share" with text + url through the device share bridge.
    void SendShareMsg(const std::string& text, const std::string& url);
    // The pitch in Chinese (chinese) or English.
    std::string PitchText(bool chinese) const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace VelkoLib
