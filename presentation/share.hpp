#pragma once
// Shares a title and a text set in the scene when the menu key is released
// (the device's share sheet; on the desktop the clipboard and a toast).
#include <string>

#include "platform/engine/component.hpp"

class Share : public engine::Component {
  public:
    // The Android plug-in class that opens the share sheet there.
    static constexpr const char* sharePluginClass = "com.qova.tool.UnityAndroidTool";

    std::string title;
    std::string content;

    // Hands title, subject and text to the device share bridge.
    static void CallShare(const std::string& handline, const std::string& subject,
                          const std::string& text);

    void Start() override;
    void Update() override;
};
