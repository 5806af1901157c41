/*
 * Shows a loading panel while a scene loads and holds the switch back until the load is ready.
 * LoadNextScene starts the load with activation barred; Update, once per frame, lifts the bar and
 * later lets go of the finished operation. A derived class with its own Update must call this one,
 * or the switch stays barred.
 */
#include "velkolib/frame/common_ui.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/ui/image.hpp"

namespace VelkoLib {

void CommonUI::SetLoading(engine::GameObject* loading) {
    loading_ = loading ? loading->id() : engine::kNoObject;
}

void CommonUI::SetLoadImage(engine::Image* image) {
    loadImage_ = image ? image->id() : engine::kNoObject;
}

engine::GameObject* CommonUI::Loading() const {
    engine::GameObject* o = engine().FindObject(loading_);
    return o && !o->isDestroyed() ? o : nullptr;
}

engine::Image* CommonUI::loadImage() const {
    return dynamic_cast<engine::Image*>(engine().FindComponent(loadImage_));
}

int CommonUI::Value() const {
    const engine::Image* image = loadImage();
    // Rounded, not cut: a fill of 0.456 reads as 46.
    return image ? static_cast<int>(std::lround(image->fillAmount * 100.0f)) : 0;
}

void CommonUI::SetValue(int value) {
    if (engine::Image* image = loadImage()) image->fillAmount = value / 100.0f;
}

void CommonUI::LoadingActive() {
    if (engine::GameObject* loading = Loading()) loading->SetActive(true);
}

void CommonUI::LoadingInactive() {
    if (engine::GameObject* loading = Loading()) loading->SetActive(false);
}

bool CommonUI::LoadingShown() const {
    const engine::GameObject* loading = Loading();
    return loading && loading->activeInHierarchy();
}

void CommonUI::LoadNextScene(const std::string& sceneName) {
    LoadingActive();
    loadOp_ = engine().scenes().LoadSceneAsync(sceneName);
    if (loadOp_) loadOp_->allowSceneActivation = false;
    // Starts the wait in Update afresh; a flag left from an earlier load would skip the extra
    // frame.
    readyFrameSeen_ = false;
}

void CommonUI::Update() {
    if (!loadOp_) return;
    if (loadOp_->isDone) {
        // Released so that loadOperation() reports nothing under way.
        loadOp_.reset();
        return;
    }
    if (loadOp_->progress >= 0.9f) {
        // One more frame at 0.9, then the new scene may take over.
        if (readyFrameSeen_) {
            loadOp_->allowSceneActivation = true;
        } else {
            readyFrameSeen_ = true;
        }
    }
}

}  // namespace VelkoLib
