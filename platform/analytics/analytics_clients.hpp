#pragma once
// Our substitutes of the three analytics clients the game reports to. Each is
// one per process, as the vendor clients are; Reset() gives tests a fresh one.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

// TalkingData: a session started with the app key and channel (its start and
// stop are logged as "session_start" with the channel and "session_stop");
// events by id, optionally with a label and a parameter map.
class TalkingDataClient {
  public:
    static TalkingDataClient& Get();
    void SetLogEnabled(bool enabled) { logEnabled_ = enabled; }
    void SessionStarted(const std::string& appKey, const std::string& channel);
    void SessionStoped();
    bool sessionRunning() const { return sessionRunning_; }
    void OnEvent(const std::string& eventId);
    void OnEvent(const std::string& eventId, const std::string& label,
                 const std::map<std::string, std::string>& parameters);
    void Reset();

  private:
    bool logEnabled_ = false;
    bool sessionRunning_ = false;
};

// Facebook app events: must be initialised before events are accepted.
class FacebookAppEventsClient {
  public:
    static FacebookAppEventsClient& Get();
    bool IsInitialized() const { return initialized_; }
    // Initialises; onInitComplete runs once it is done (at once here).
    void Init(const std::string& appId, const std::function<void()>& onInitComplete);
    // The app-open event.
    void ActivateApp();
    // Dropped (debug log) while not initialised.
    void LogAppEvent(const std::string& eventId, std::optional<double> value = std::nullopt,
                     const std::map<std::string, std::string>& parameters = {});
    void Reset();

  private:
    bool initialized_ = false;
};

// AppsFlyer: started with a developer key (logged as "app_launch"); rich
// events with a text map.
// Events before the start are dropped, as the vendor client drops them.
class AppsFlyerClient {
  public:
    static AppsFlyerClient& Get();
    void setAppsFlyerKey(const std::string& devKey) { devKey_ = devKey; }
    void setAppID(const std::string& appId) { appId_ = appId; }
    void init(const std::string& devKey, const std::string& callbackObject);
    bool started() const { return started_; }
    void trackRichEvent(const std::string& eventId,
                        const std::map<std::string, std::string>& values);
    void Reset();

  private:
    std::string devKey_;
    std::string appId_;
    bool started_ = false;
};

// Fresh clients for a test.
void ResetAnalyticsClients();

}  // namespace engine
