#pragma once
// Hands a title and a text to the device's share sheet.
#include <string>

#include "platform/engine/component.hpp"

namespace VelkoLib {

class GPShare : public engine::Component {
  public:
    static constexpr const char* sharePluginClass = "com.qova.tool.UnityAndroidTool";

    static GPShare* instance() { return instance_; }

    // The share button: the maker's title and invitation with the web address.
    void OnShare();
    // CallShare(title, empty subject, msgText).
    void ShareToAndroid(const std::string& title, const std::string& msgText);
    static void CallShare(const std::string& handline, const std::string& subject,
                          const std::string& text);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static inline GPShare* instance_ = nullptr;
};

}  // namespace VelkoLib
