/*
 * Runs the game frame by frame and owns its tree of objects. The roots and child lists hold the
 * objects, while two maps find objects and components by id; the queues for starts and destroys
 * keep ids, so an entry whose target is gone is simply passed over. Activation calls Awake and
 * OnEnable at once and leaves Start to RunStarts; Destroy only marks and queues, and
 * ProcessDestroys frees later. Step fixes the order of all this within a frame and ends it by
 * committing the settings.
 */
#include "platform/engine/engine.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <csignal>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "platform/data_folder.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_raycast.hpp"
#include "platform/web/web_client.hpp"

namespace engine {

namespace {
// The engine constructed last. It becomes null when that one is destroyed, even if an older engine
// is still alive.
Engine* g_current = nullptr;
// Numbers the engines of this process; a new engine at a freed one's address
// still gets a new number.
std::atomic<std::uint64_t> g_lastEpoch{0};

// A fresh folder per engine, so tests never share or keep files.
std::filesystem::path ScratchFolder() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    // The process id separates processes running side by side, the counter the engines within one
    // process.
    return base / ("numbloom-scratch-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}
}

Engine::Engine(EngineOptions options)
    : random_(options.seed),
      scenes_(*this),
      tweens_(std::make_unique<TweenManager>([this](ObjectId id) { return IsAlive(id); })),
      resources_(std::make_unique<Resources>()),
      web_(std::make_unique<WebClient>()),
      prefs_(std::make_unique<SettingsStore>()),
      dataFolder_(std::make_unique<DataFolder>(ScratchFolder())),
      scratchFolder_(dataFolder_->Root()),
      screenSize_(options.screenSize),
      epoch_(++g_lastEpoch) {
    g_current = this;
}

Engine::~Engine() {
    // Runs while this engine is still current, so OnDestroy hooks can reach it through
    // Engine::Current().
    DestroyAll();
    tweens_->KillAll(false);
    if (g_current == this) g_current = nullptr;
    // This is the path from construction, not that of dataFolder_, which SetDataFolder may have
    // pointed at a folder that must be kept. The error code keeps a failed removal from throwing
    // out of the destructor.
    if (!scratchFolder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(scratchFolder_, ec);
    }
}

Engine* Engine::Current() { return g_current; }

void Engine::SetPrefs(std::unique_ptr<SettingsStore> prefs) {
    // A null store is ignored, because Step and FinishMove use prefs_ without a check.
    if (prefs) prefs_ = std::move(prefs);
}

void Engine::SetDataFolder(const DataFolder& folder) {
    dataFolder_ = std::make_unique<DataFolder>(folder);
}

// ---------------------------------------------------------------- objects

ObjectId Engine::RegisterObject(GameObject& object) {
    objects_[object.id()] = &object;
    return object.id();
}

ObjectId Engine::RegisterComponent(Component& component) {
    // Objects and components draw from the same counter, so an id belongs to one or the other and
    // IsAlive and ProcessDestroys can look in both maps.
    const ObjectId id = nextId_++;
    components_[id] = &component;
    return id;
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, nextId_++, std::move(name));
    GameObject& ref = *object;
    RegisterObject(ref);
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        // The scene is recorded on roots only; a child belongs to the scene of its root.
        ref.scene_ = activeScene_;
        roots_.push_back(std::move(object));
    }
    return ref;
}

bool Engine::IsAlive(ObjectId id) const {
    if (auto it = objects_.find(id); it != objects_.end()) return !it->second->isDestroyed();
    if (auto it = components_.find(id); it != components_.end()) return !it->second->isDestroyed();
    return false;
}

GameObject* Engine::FindObject(ObjectId id) const {
    auto it = objects_.find(id);
    return it == objects_.end() || it->second->isDestroyed() ? nullptr : it->second;
}

Component* Engine::FindComponent(ObjectId id) const {
    auto it = components_.find(id);
    return it == components_.end() || it->second->isDestroyed() ? nullptr : it->second;
}

// Depth first, parents before children. A destroyed object, or an inactive one unless
// includeInactive is set, hides its whole subtree.
void Engine::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (o.isDestroyed() || (!includeInactive && !o.activeSelf())) return;
        fn(o);
        // Indexed, with the size read again each turn, because fn may add children and move the
        // list's storage.
        for (std::size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i]);
    };
    for (std::size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    const std::size_t slash = nameOrPath.find('/');
    // For "A/B/C" every live root named "A" is asked for "B/C", so a match under a second "A" is
    // found when the first has none that is active.
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (const auto& root : roots_) {
            if (root->isDestroyed() || root->name() != rootName) continue;
            GameObject* found = root->Find(nameOrPath.substr(slash + 1));
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    }
    GameObject* result = nullptr;
    ForEachObject(
        [&](GameObject& o) {
            // The walk cannot be stopped, so later matches are ignored to keep the first in
            // hierarchy order.
            if (!result && o.name() == nameOrPath) result = &o;
        },
        false);
    return result;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject& o) { if (o.tag() == tag) out.push_back(&o); }, false);
    return out;
}

void Engine::DontDestroyOnLoad(GameObject& object) { object.root().scene_ = kPersistentScene; }

// Copies the plain fields, then the components through Clone(), then the children by recursion.
// Scheduled calls are not copied, since they hang on the original's ids.
GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent) {
    GameObject& copy = CreateObject(original.name(), parent);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.localPosition_ = original.localPosition_;
    copy.localScale_ = original.localScale_;
    copy.localRotationZ_ = original.localRotationZ_;
    // Build inactive, so that every Awake of the copy sees the whole subtree.
    copy.activeSelf_ = false;
    for (const auto& c : original.components_) {
        if (c->isDestroyed()) continue;
        std::unique_ptr<Component> clone = c->Clone();
        if (!clone) {
            spdlog::warn("a component of '{}' cannot be copied; the copy goes without it",
                         original.name());
            continue;
        }
        // Clone() by copy construction brings the original's life-cycle state along. Left set,
        // awoken_ and started_ would make the copy miss its own Awake and Start. The enabled flag
        // is kept on purpose as part of the copied state.
        clone->awoken_ = clone->enableCalled_ = clone->started_ = clone->startQueued_ = false;
        clone->destroyRequested_ = false;
        copy.Attach(std::move(clone));
    }
    for (const auto& child : original.children_) {
        if (child->isDestroyed()) continue;
        GameObject& childCopy = Instantiate(*child, &copy);
        childCopy.activeSelf_ = true;
        childCopy.SetActive(child->activeSelf_);
    }
    copy.SetActive(original.activeSelf_);
    return copy;
}

GameObject* Engine::Instantiate(const std::string& templatePath, GameObject* parent) {
    const auto* builder = resources_->FindTemplate(templatePath);
    if (!builder) {
        spdlog::error("no template registered under '{}'", templatePath);
        return nullptr;
    }
    return &(*builder)(*this, parent);
}

// Marks the whole subtree at once, so lookups by id or name stop finding it although the memory
// stays until ProcessDestroys.
void Engine::MarkDestroyRequested(GameObject& object) {
    object.destroyRequested_ = true;
    for (auto& c : object.components_) {
        c->destroyRequested_ = true;
        scheduler_.CancelOwner(c->id());
    }
    for (auto& child : object.children_) MarkDestroyRequested(*child);
}

void Engine::Destroy(GameObject& object) {
    if (object.isDestroyed()) return;
    // Disable first so that OnDisable runs while everything is still there.
    if (object.activeInHierarchy()) {
        // The flag is off only while the subtree gets its OnDisable; from then on
        // destroyRequested_ tells that the object is going.
        object.activeSelf_ = false;
        object.PropagateActivation(false);
        object.activeSelf_ = true;
    }
    MarkDestroyRequested(object);
    // Only the top object is queued, as DestroyNow takes its subtree along.
    pendingDestroy_.push_back(object.id());
    // A pressed object deeper in the subtree needs no reset: FindObject refuses it once it is
    // marked.
    if (pressedArea_ == object.id()) pressedArea_ = kNoObject;
}

void Engine::Destroy(Component& component) {
    if (component.isDestroyed()) return;
    // Must precede the mark and the cancelling: calls that OnDisable schedules are then cancelled
    // with the rest.
    DeactivateComponent(component);
    component.destroyRequested_ = true;
    scheduler_.CancelOwner(component.id());
    pendingDestroy_.push_back(component.id());
}

// Takes the subtree out of both maps; it has to run before the memory goes, or the maps would keep
// dangling pointers.
void Engine::Unregister(GameObject& object) {
    for (auto& c : object.components_) {
        scheduler_.CancelOwner(c->id());
        components_.erase(c->id());
    }
    for (auto& child : object.children_) Unregister(*child);
    objects_.erase(object.id());
}

void Engine::DestroyNow(GameObject& object) {
    // OnDestroy for every awoken component of the subtree, parents first.
    std::function<void(GameObject&)> notify = [&](GameObject& o) {
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            c.destroyRequested_ = true;
            // Each flag is cleared before its hook runs, so a hook that comes back here cannot
            // trigger the same one twice. An object that went through Destroy has had its
            // OnDisable already; this branch serves DestroyAll, which skips that step.
            if (c.enableCalled_) {
                c.enableCalled_ = false;
                c.OnDisable();
            }
            if (c.awoken_) {
                c.awoken_ = false;
                c.OnDestroy();
            }
        }
        o.destroyRequested_ = true;
        for (std::size_t i = 0; i < o.children_.size(); ++i) notify(*o.children_[i]);
    };
    notify(object);
    // After every hook of the subtree has run, so that the hooks still find what is not yet
    // marked.
    Unregister(object);
    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != list.end()) {
        // Taken out of the list first, so the destructor runs at the end of this block, when the
        // list is whole again.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        list.erase(it);
    }
}

// Calls no OnDisable, because Destroy(Component&) has done so before queuing the id.
void Engine::DestroyComponentNow(Component& component) {
    if (component.awoken_) {
        component.awoken_ = false;
        component.OnDestroy();
    }
    GameObject& owner = component.gameObject();
    components_.erase(component.id());
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
}

void Engine::ProcessDestroys() {
    // OnDestroy may destroy more; loop until the list stays empty.
    while (!pendingDestroy_.empty()) {
        std::vector<ObjectId> batch;
        // The hooks below may append to pendingDestroy_; swapping keeps the batch being walked
        // unchanged.
        batch.swap(pendingDestroy_);
        for (ObjectId id : batch) {
            if (auto it = objects_.find(id); it != objects_.end()) {
                DestroyNow(*it->second);
            } else if (auto ct = components_.find(id); ct != components_.end()) {
                DestroyComponentNow(*ct->second);
            }
        }
    }
}

void Engine::DestroyAll() {
    while (!roots_.empty()) {
        DestroyNow(*roots_.back());
        // Anything the hooks queued sits in a tree that this loop takes down anyway.
        pendingDestroy_.clear();
    }
}

// ------------------------------------------------------------ life cycle

void Engine::ActivateComponent(Component& c) {
    if (c.destroyRequested_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have destroyed the component or switched its object off; it must not be
        // enabled then.
        if (c.destroyRequested_ || !c.gameObject().activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
    }
    if (c.enabled_ && !c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.push_back(c.id());
    }
}

void Engine::DeactivateComponent(Component& c) {
    // OnDisable answers an earlier OnEnable, so a component that was never enabled gets none.
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
}

void Engine::ActivateSceneRoots(SceneHandle scene) {
    // Indexed because an Awake may create roots; those appended for this scene are reached in the
    // same pass.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        GameObject& root = *roots_[i];
        if (root.scene_ == scene && root.activeSelf_ && !root.destroyRequested_) {
            root.PropagateActivation(true);
        }
    }
}

void Engine::RunStarts() {
    // Starts may enable more components; those start in this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = FindComponent(pendingStarts_[i]);
        if (!c) continue;
        // Cleared before the checks below, so that a component skipped as inactive can be queued
        // again later.
        c->startQueued_ = false;
        if (c->started_) continue;
        if (!c->isActiveAndEnabled()) continue;  // queued again when enabled
        c->started_ = true;
        c->Start();
    }
    pendingStarts_.clear();
}

// Collects first and calls afterwards, so a component that becomes ready during the pass is not
// called in it. Both passes share updateScratch_, so Step must not be entered from within an
// Update.
void Engine::RunUpdates(bool late) {
    updateScratch_.clear();
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        if (!o.activeSelf_ || o.destroyRequested_) return;
        for (auto& c : o.components_) {
            if (c->enabled_ && c->started_ && !c->destroyRequested_) updateScratch_.push_back(c.get());
        }
        for (auto& child : o.children_) collect(*child);
    };
    for (auto& root : roots_) collect(*root);
    // Raw pointers stay valid: destruction waits for the end of the frame.
    for (Component* c : updateScratch_) {
        // An earlier component in this pass may have disabled or destroyed this one since it was
        // collected.
        if (!c->isActiveAndEnabled()) continue;
        if (late) {
            c->LateUpdate();
        } else {
            c->Update();
        }
    }
}

// ------------------------------------------------------------------ input

Camera* Engine::mainCamera() const {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    ForEachObject(
        [&](GameObject& o) {
            if (tagged) return;
            if (auto* cam = o.GetComponent<Camera>(); cam && cam->enabled()) {
                if (!first) first = cam;
                if (o.tag() == "MainCamera") tagged = cam;
            }
        },
        false);
    return tagged ? tagged : first;
}

// Follows touch 0 only. Its Began phase settles whether the UI or one touch area owns the press,
// and the later phases go to that owner wherever the finger moves.
void Engine::DispatchPointer() {
    if (input_.touchCount() == 0) return;
    const Touch touch = input_.GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        pointerOnUi_ = false;
        pressedArea_ = kNoObject;
        pressedButton_ = kNoObject;
        if (Graphic* hit = RaycastUi(*this, touch.position)) {
            // Any graphic that is hit keeps the press from the world behind it, button or not.
            pointerOnUi_ = true;
            if (Button* b = ButtonFor(*hit); b && b->interactable && b->isActiveAndEnabled()) {
                pressedButton_ = b->id();
                b->SetPressed(true);
            }
            return;
        }
        Camera* cam = mainCamera();
        if (!cam) return;
        const Vec3 world = cam->ScreenToWorldPoint(touch.position);
        TouchArea* best = nullptr;
        for (TouchArea* area : FindObjectsOfType<TouchArea>()) {
            if (!area->isActiveAndEnabled() || !area->Contains(world)) continue;
            // The front-most area wins; later in hierarchy order wins a tie.
            if (!best || area->gameObject().position().z <= best->gameObject().position().z) best = area;
        }
        if (!best) return;
        // Kept as an id, since the object may be destroyed before the next frame's touch.
        pressedArea_ = best->gameObject().id();
        GameObject& target = best->gameObject();
        // Goes to every component of the object, disabled ones included; indexed because a hook
        // may attach more.
        for (std::size_t i = 0; i < target.components_.size(); ++i) target.components_[i]->OnTouchDown();
        return;
    }
    if (pointerOnUi_) {
        if (touch.phase == TouchPhase::Ended) {
            pointerOnUi_ = false;
            // Gives null when the press began on no usable button or the button has been destroyed
            // since.
            auto* b = dynamic_cast<Button*>(FindComponent(pressedButton_));
            pressedButton_ = kNoObject;
            if (!b) return;
            b->SetPressed(false);
            Graphic* hit = RaycastUi(*this, touch.position);
            // A click needs the release over the same button; sliding off before letting go only
            // lifts it.
            if (hit && ButtonFor(*hit) == b) b->Click();
        }
        return;
    }
    GameObject* target = FindObject(pressedArea_);
    if (!target) return;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // Cleared before the hooks, so the press is already over if one of them destroys the
        // object.
        pressedArea_ = kNoObject;
        for (std::size_t i = 0; i < target->components_.size(); ++i) target->components_[i]->OnTouchUp();
    } else {
        for (std::size_t i = 0; i < target->components_.size(); ++i) target->components_[i]->OnTouchDrag();
    }
}

// ------------------------------------------------------------------- loop

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    std::vector<ObjectId> ids;
    // Ids are gathered first because a handler may create or destroy objects. Inactive objects are
    // included, but components that never woke are skipped below.
    ForEachObject([&](GameObject& o) { for (auto& c : o.components_) ids.push_back(c->id()); }, true);
    for (ObjectId id : ids) {
        if (Component* c = FindComponent(id); c && c->awoken_) c->OnApplicationPause(paused);
    }
    if (paused) {
        // The app may be killed in the background: what the game wrote on its
        // way there is committed, and flushed so that a power cut keeps it too.
        prefs_->Commit();
        prefs_->Checkpoint();
    }
}

namespace {
// Set by a signal handler: the process was asked to stop.
volatile std::sig_atomic_t quitSignal = 0;
}  // namespace

// Only stores a sig_atomic_t, which is permitted inside a signal handler; the next Step turns it
// into quitRequested_.
void Engine::NoteQuitSignal() { quitSignal = 1; }

// Steps the game without waiting until the open move in the settings is closed, for at most
// maxSeconds of stepped time; 2 s allow about 120 steps. True means no move is open any more,
// which includes the case that none was.
bool Engine::FinishMove(float maxSeconds) {
    if (!prefs_->InMove()) return true;
    const bool wasPaused = paused_;
    // A paused Step returns before the updates, so the move could never finish.
    paused_ = false;
    constexpr float kStep = 1.0f / 60.0f;
    for (float t = 0.0f; prefs_->InMove() && t < maxSeconds; t += kStep) Step(kStep);
    paused_ = wasPaused;
    if (!prefs_->InMove()) return true;
    spdlog::warn("engine: a move did not finish in {} s; the game keeps the state before it",
                 maxSeconds);
    prefs_->RollbackMove();
    return false;
}

void Engine::Step(float realDelta) {
    realDelta = std::max(0.0f, realDelta);
    if (quitSignal != 0) quitRequested_ = true;
    time_.realtimeSinceStartup += realDelta;
    web_->Poll();
    if (paused_) {
        // In the background nothing runs, as on a phone; only the real clock moves.
        ProcessDestroys();
        prefs_->Commit();
        return;
    }
    // With captureFrameRate 30 each step is 1/30 s whatever the real time was. Otherwise a stall
    // is capped: 2 s with a maximumDeltaTime of 0.1 advance the game by 0.1 s.
    const float dt = time_.captureFrameRate > 0 ? 1.0f / static_cast<float>(time_.captureFrameRate)
                                                : std::min(realDelta, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    // Example: dt 0.02 with timeScale 0.5 and animationScale 2 gives a deltaTime of 0.01 and an
    // animation step of 0.02.
    const float animationDelta = time_.deltaTime * std::max(0.0f, time_.animationScale);
    time_.animationTime += animationDelta;
    time_.animationDeltaTime = animationDelta;
    scheduler_.SetNow(time_.animationTime, time_.unscaledTime);
    // Wake requests last one frame, so whoever still needs one asks again in each Update. The
    // reset must come before any hook of this frame runs.
    wakeScaled_ = kNoWake;
    wakeUnscaled_ = kNoWake;

    input_.BeginFrame();
    DispatchPointer();
    RunStarts();
    RunUpdates(false);
    scheduler_.Run();
    tweens_->Update(animationDelta, time_.unscaledDeltaTime);
    // Components enabled during the updates, scheduled calls or tweens start here; they get
    // LateUpdate in this frame and their first Update in the next.
    RunStarts();
    RunUpdates(true);
    ProcessDestroys();
    scenes_.EndOfFrame(dt);
    // The frame's writes outside a move reach the file together.
    prefs_->Commit();
    ++time_.frameCount;
}

void Engine::WakeWithin(double seconds, WakeClock clock) {
    if (!(seconds >= 0.0)) seconds = 0.0;  // a negative or NaN ask means now
    if (clock == WakeClock::Scaled) {
        // Stored as a point on the chosen clock; of several requests the earliest stands.
        wakeScaled_ = std::min(wakeScaled_, time_.time + seconds);
    } else {
        wakeUnscaled_ = std::min(wakeUnscaled_, time_.unscaledTime + seconds);
    }
}

// Real seconds until the earliest request, 0 when it is overdue, empty when nobody asked.
std::optional<double> Engine::SecondsUntilWake() const {
    std::optional<double> due;
    if (wakeUnscaled_ < kNoWake) due = std::max(0.0, wakeUnscaled_ - time_.unscaledTime);
    if (wakeScaled_ < kNoWake && time_.timeScale > 0.0f) {
        // Game time is turned into real time: 1 s left at timeScale 0.5 takes 2 s. At timeScale 0
        // that clock stands still, so its request is left out, which also avoids dividing by zero.
        const double scaled =
            std::max(0.0, wakeScaled_ - time_.time) / static_cast<double>(time_.timeScale);
        due = due ? std::min(*due, scaled) : scaled;
    }
    return due;
}

}  // namespace engine
