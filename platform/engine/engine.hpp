#pragma once
// The engine: owns the objects of the running scenes and every subsystem
// (clock, input, scheduler, tweens, scenes, resources, random source, web,
// settings store). One instance per process (or per test); Current() reaches
// it from code that has no object at hand.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/scene_manager.hpp"
#include "platform/engine/scheduler.hpp"
#include "platform/engine/time.hpp"

namespace engine {

class TweenManager;
class Resources;
class WebClient;
class SettingsStore;
class Camera;
class Button;
class DataFolder;

// The clocks a wake-up can wait on: game time (Time::time, halted by a
// time scale of 0) or frame time without the scale (Time::unscaledTime).
enum class WakeClock { Scaled, Unscaled };

struct EngineOptions {
    std::optional<std::uint64_t> seed;  // unseeded when empty
    Vec2 screenSize{750.0f, 1334.0f};   // pixels
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The live engine of this process, or nullptr.
    static Engine* Current();
    // Number of this engine among the engines of the process (never reused,
    // unlike its address).
    std::uint64_t epoch() const { return epoch_; }

    // --- objects ---
    // Creates an active object under parent (nullptr: a root of the active scene).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Requests destruction at the end of the frame; the object stops counting
    // as alive at once, so its tweens and calls stop.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Marks a root object (or the root of object) to survive scene loads.
    void DontDestroyOnLoad(GameObject& object);
    // Deep copy of original (components cloned) under parent.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Builds the template registered under path; nullptr (logged) when unknown.
    GameObject* Instantiate(const std::string& templatePath, GameObject* parent = nullptr);
    // Alive: created and not destroyed (nor requested to be).
    bool IsAlive(ObjectId id) const;
    GameObject* FindObject(ObjectId id) const;
    Component* FindComponent(ObjectId id) const;
    // First active object by name in hierarchy order, or by path "a/b" from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    // Active objects carrying the tag.
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_) {
            if (root->isDestroyed()) continue;
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& root : roots_) {
            if (root->isDestroyed()) continue;
            auto more = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), more.begin(), more.end());
        }
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Calls fn for every live object in hierarchy order (fn(object, depth)).
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const;

    // --- subsystems ---
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return *tweens_; }
    SceneManager& scenes() { return scenes_; }
    const SceneManager& scenes() const { return scenes_; }
    Resources& resources() { return *resources_; }
    Random& random() { return random_; }
    WebClient& web() { return *web_; }
    // Settings store; an in-memory one until the program opens its file.
    SettingsStore& prefs() { return *prefs_; }
    void SetPrefs(std::unique_ptr<SettingsStore> prefs);
    // Folder of the game's files (board files, logs); a private temporary
    // folder until the program sets the real one.
    const DataFolder& dataFolder() const { return *dataFolder_; }
    void SetDataFolder(const DataFolder& folder);

    // Screen size in pixels (the window's drawable area, or 750 × 1334 headless).
    Vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }
    // The active camera tagged "MainCamera" (else the first active camera).
    Camera* mainCamera() const;

    // --- loop ---
    // Runs one frame that took realDelta seconds.
    void Step(float realDelta);
    // A component whose per-frame check waits on a clock (an idle time, a
    // countdown, a schedule) asks for a frame within `seconds` of this
    // frame's time on that clock, so that a front end which sleeps while
    // nothing moves still wakes for it. Asked anew every frame: the earliest
    // ask of the last frame counts.
    void WakeWithin(double seconds, WakeClock clock = WakeClock::Unscaled);
    // Real seconds from the last frame to the earliest ask of that frame
    // (0: now); nullopt when nothing asked or the asks wait on a halted clock.
    std::optional<double> SecondsUntilWake() const;
    // App to the background (true) or back (false); notifies every component.
    // While in the background frames only advance the real clock.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    void Quit() { quitRequested_ = true; }
    // Before quitting: plays an open move (a settings move scope) on to its
    // end, for at most maxSeconds of game time, so that its commit is made;
    // a move that does not end by then is given up whole. True when no move
    // was left open.
    bool FinishMove(float maxSeconds = 30.0f);
    // Async-signal-safe: the next frame of any engine requests quitting.
    static void NoteQuitSignal();
    bool quitRequested() const { return quitRequested_; }
    // Tells whether a full-screen ad covers the game (the ads layer sets it;
    // empty: never). The headless driver waits for it to close.
    void SetFullScreenAdProbe(std::function<bool()> probe) { fullScreenAdProbe_ = std::move(probe); }
    bool fullScreenAdShowing() const { return fullScreenAdProbe_ && fullScreenAdProbe_(); }
    // Calls pending on the scheduler (delayed, repeating and per-frame).
    std::size_t pendingCalls() const { return scheduler_.size(); }
    // True when components were enabled since the last start pass and start next frame.
    bool startsPending() const { return !pendingStarts_.empty(); }
    // Id of the touch area object that holds the current press (kNoObject: none).
    ObjectId pressedTouchArea() const { return pressedArea_; }
    // The button that holds the current press.
    ObjectId pressedButton() const { return pressedButton_; }

    // Engine-internal wiring used by GameObject and Component.
    ObjectId RegisterObject(GameObject& object);
    ObjectId RegisterComponent(Component& component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    bool buildingScene() const { return buildingScene_; }

private:
    friend class SceneManager;
    friend class GameObject;

    void RunStarts();
    void RunUpdates(bool late);
    void DispatchPointer();
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Unregister(GameObject& object);
    void MarkDestroyRequested(GameObject& object);
    void DestroyAll();
    void ActivateSceneRoots(SceneHandle scene);

    Time time_;
    Input input_;
    Scheduler scheduler_;
    Random random_;
    SceneManager scenes_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<WebClient> web_;
    std::unique_ptr<SettingsStore> prefs_;
    std::unique_ptr<DataFolder> dataFolder_;
    std::filesystem::path scratchFolder_;  // removed with the engine
    Vec2 screenSize_;
    std::uint64_t epoch_ = 0;
    std::function<bool()> fullScreenAdProbe_;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::unordered_map<ObjectId, GameObject*> objects_;
    std::unordered_map<ObjectId, Component*> components_;
    ObjectId nextId_ = 1;
    SceneHandle activeScene_ = 0;
    bool buildingScene_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;

    std::vector<ObjectId> pendingStarts_;
    std::vector<ObjectId> pendingDestroy_;
    std::vector<Component*> updateScratch_;
    ObjectId pressedArea_ = kNoObject;
    ObjectId pressedButton_ = kNoObject;
    bool pointerOnUi_ = false;
    // The earliest wake-up asked for in the last frame, on each clock.
    double wakeScaled_ = kNoWake;
    double wakeUnscaled_ = kNoWake;
    static constexpr double kNoWake = 1e300;
};

}  // namespace engine
