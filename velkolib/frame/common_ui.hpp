#pragma once
// Base of library screens with a loading panel and an asynchronous scene
// switch that waits until the load is ready before activating it.
#include <memory>
#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/object_id.hpp"

namespace engine {
class GameObject;
class Image;
struct AsyncOperation;
}  // namespace engine

namespace VelkoLib {

class CommonUI : public engine::Component {
  public:
    // The loading panel and its fill image (either may be absent); held by id
    // so that a destroyed panel is simply absent.
    void SetLoading(engine::GameObject* loading);
    void SetLoadImage(engine::Image* image);
    engine::GameObject* Loading() const;
    engine::Image* loadImage() const;

    // Percent of the fill image (0 without one); writing sets the fill.
    int Value() const;
    void SetValue(int value);

    void LoadingActive();
    void LoadingInactive();
    bool LoadingShown() const;
    // Shows the loading panel and loads the scene asynchronously.
    void LoadNextScene(const std::string& sceneName);
    // The scene load under way, or nullptr.
    const engine::AsyncOperation* loadOperation() const { return loadOp_.get(); }

    void Update() override;

  private:
    engine::ObjectId loading_ = engine::kNoObject;
    engine::ObjectId loadImage_ = engine::kNoObject;
    std::shared_ptr<engine::AsyncOperation> loadOp_;
    bool readyFrameSeen_ = false;
};

}  // namespace VelkoLib
