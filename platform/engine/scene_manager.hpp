#pragma once
// Scenes registered by name. A load takes effect at the end of the frame:
// every non-persistent object goes, the builder makes the new objects, then
// all their Awakes run before any Start.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;

// Progress of an asynchronous scene load.
struct AsyncOperation {
    float progress = 0.0f;  // rises to 0.9 while loading, 1 when done
    bool isDone = false;
    // While false the load holds at 0.9 and the old scene stays.
    bool allowSceneActivation = true;
    std::function<void()> completed;  // called once the new scene is active
};

class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Registers (or replaces) the builder of a scene.
    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const { return builders_.count(name) != 0; }
    // Loads the scene at the end of the current frame; false for an unknown name.
    bool LoadScene(const std::string& name);
    // Starts an asynchronous load; nullptr for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Name of the active scene ("" before the first load).
    const std::string& activeScene() const { return activeName_; }
    // True while a load waits for the end of the frame or an async load runs.
    bool loadPending() const { return !pendingName_.empty() || async_ != nullptr; }

private:
    friend class Engine;
    // Called by the engine at the end of every frame.
    void EndOfFrame(float unscaledDelta);
    void Activate(const std::string& name);

    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::string activeName_;
    std::string pendingName_;
    std::string asyncName_;
    std::shared_ptr<AsyncOperation> async_;
};

}  // namespace engine
