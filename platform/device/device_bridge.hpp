#pragma once
// Our stand-in for the Android bridge: the build's version code, the device
// language, sharing a title and text, and opening a web address.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class DeviceBridge {
  public:
    // Receives the text of a desktop share (the desktop front end plugs the
    // system clipboard in; headless the text is only logged).
    using ClipboardSink = std::function<void(const std::string& text)>;
    // Opens a checked http(s) address; true when it was handed on.
    using UrlOpener = std::function<bool(const std::string& url)>;

    static DeviceBridge& Get();

    int VersionCode() const { return versionCode_; }
    void SetVersionCode(int code) { versionCode_ = code; }

    // The device language in US English ("Chinese", "English", ...), from
    // LC_ALL, LC_MESSAGES or LANG.
    std::string DisplayLanguage() const;
    // The display language for a locale text such as "zh_CN.UTF-8".
    static std::string DisplayLanguageOf(std::string_view locale);

    void SetClipboardSink(ClipboardSink sink) { clipboard_ = std::move(sink); }
    // The share sheet of the desktop: title and text go to the clipboard
    // ("title\ntext", subject between them when given) and a short toast says so.
    void Share(const std::string& title, const std::string& subject, const std::string& text);

    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
    // Opens url when it is an http or https address; false (logged) otherwise.
    bool OpenURL(const std::string& url);
    // http:// or https:// with a host and no control characters or spaces.
    static bool IsWebUrl(std::string_view url);
    // Starts `xdg-open url` without a shell; true when the process started.
    static bool SpawnXdgOpen(const std::string& url);

    // Back to the defaults (tests).
    void Reset();

  private:
    int versionCode_ = 1;
    ClipboardSink clipboard_;
    UrlOpener opener_;
};

// Shows text briefly at the bottom of the screen on a persistent canvas.
void ShowToast(const std::string& text, float seconds = 2.0f);
// Name of the toast's root object.
inline constexpr const char* kToastName = "Toast";

}  // namespace engine
