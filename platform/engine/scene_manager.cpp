/*
 * Load requests only record a name here; the switch itself happens in EndOfFrame, so the old scene
 * finishes its frame. An async load is looked at first and, once it activates, ends the call. Both
 * routes go through Activate, which clears the old scene before building the new one.
 */
#include "platform/engine/scene_manager.hpp"

#include <spdlog/spdlog.h>

#include "platform/engine/engine.hpp"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        spdlog::error("no scene named '{}'", name);
        return false;
    }
    // A later request before the frame ends overwrites this one.
    pendingName_ = name;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) {
        spdlog::error("no scene named '{}'", name);
        return nullptr;
    }
    async_ = std::make_shared<AsyncOperation>();
    asyncName_ = name;
    return async_;
}

void SceneManager::EndOfFrame(float unscaledDelta) {
    if (async_) {
        // Loading takes a few frames; activation waits for permission.
        async_->progress = std::min(0.9f, async_->progress + std::max(unscaledDelta, 1.0f / 60.0f) * 3.0f);
        // Progress grows by at least 1/60 * 3 = 0.05 a frame, so this takes about 18 frames at
        // most; min yields exactly 0.9f, which lets the test pass.
        if (async_->progress >= 0.9f && async_->allowSceneActivation) {
            // Moved out before Activate, so that an async load begun by the builder is not cleared
            // afterwards.
            auto op = std::move(async_);
            async_.reset();
            pendingName_.clear();
            Activate(asyncName_);
            op->progress = 1.0f;
            op->isDone = true;
            if (op->completed) op->completed();
            return;
        }
    }
    if (!pendingName_.empty()) {
        // Taken out first, so a LoadScene made during activation waits for the next EndOfFrame.
        std::string name = std::move(pendingName_);
        pendingName_.clear();
        Activate(name);
    }
}

void SceneManager::Activate(const std::string& name) {
    Engine& e = engine_;
    // Everything of the old scene goes, with its OnDisable/OnDestroy.
    for (std::size_t i = e.roots_.size(); i-- > 0;) {
        // One destruction may shrink roots_ by more than one, so the index is checked again.
        if (i >= e.roots_.size()) continue;
        GameObject& root = *e.roots_[i];
        if (root.scene_ != kPersistentScene) e.DestroyNow(root);
    }
    e.ProcessDestroys();
    e.pressedArea_ = kNoObject;
    e.pressedButton_ = kNoObject;
    e.pointerOnUi_ = false;
    ++e.activeScene_;
    activeName_ = name;
    e.buildingScene_ = true;
    builders_.at(name)(e);
    e.buildingScene_ = false;
    e.ActivateSceneRoots(e.activeScene_);
    spdlog::debug("scene '{}' active", name);
}

}  // namespace engine
