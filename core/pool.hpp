#pragma once
// A pool of deactivated clones of one template, all under one parent object
// that the pool creates. Recycling only deactivates; nothing is destroyed.
#include <string>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/object_id.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class Pool {
  public:
    // Creates the parent named parentName (a root of the active scene, or a
    // child of parent) and initialCapacity inactive clones named "0", "1", ...
    Pool(const engine::GameObject& object, int initialCapacity, const std::string& parentName,
         engine::GameObject* parent = nullptr);

    // The first inactive object moved to assignPos and activated; when all
    // are active a new clone named after (count + 1).
    engine::GameObject* GetObjectFromPool(engine::Vec3 assignPos);
    // The first active object, or nullptr.
    engine::GameObject* GetObject() const;
    void RecycleByObject(engine::GameObject* object);
    // Deactivates every active object at Position.
    void RecycleByPostion(engine::Vec3 Position);
    // Deactivates every active object.
    void Recycle();
    bool HaveObject(engine::Vec3 pos) const;
    bool HaveObjectActive() const;

    // The pooled objects in creation order (they live in the parent's scene).
    std::vector<engine::GameObject*> pool;
    const engine::GameObject* prefabItem = nullptr;
    engine::GameObject* parentTransform = nullptr;

  private:
    engine::GameObject* MakeClone(const std::string& name);
    // False once the object (or the pool's parent) is gone with its scene.
    bool Usable(std::size_t index) const;

    engine::Engine* engine_ = nullptr;
    engine::ObjectId parentId_ = engine::kNoObject;
    engine::ObjectId prefabId_ = engine::kNoObject;
    std::vector<engine::ObjectId> ids_;  // of pool, same order
};
