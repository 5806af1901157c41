/*
 * Hands out clones of a template and takes them back by switching them off, so an object's active
 * flag is the only record of whether it is in use. Scenes can destroy the clones, the parent or
 * the template while the pool lives on, so ids are kept beside the raw pointers and looked up in
 * the engine before a pointer is followed. Entries of destroyed clones stay in the lists and are
 * skipped.
 */
#include "core/pool.hpp"

#include <spdlog/spdlog.h>

#include "platform/engine/engine.hpp"

namespace {

// Positions count as equal within a hundred-thousandth of a unit, so a copy
// that reached its cell by a tween still matches the cell's centre.
bool SamePosition(engine::Vec3 a, engine::Vec3 b) { return (a - b).Length() < 1e-5f; }

}  // namespace

Pool::Pool(const engine::GameObject& object, int initialCapacity, const std::string& parentName,
           engine::GameObject* parent)
    : prefabItem(&object), engine_(&object.engine()), prefabId_(object.id()) {
    parentTransform = &engine_->CreateObject(parentName, parent);
    parentId_ = parentTransform->id();
    for (int k = 0; k < initialCapacity; ++k) {
        if (engine::GameObject* clone = MakeClone(std::to_string(k))) clone->SetActive(false);
    }
}

// Checks parent and template by id first, as prefabItem may dangle by now. Both lists grow
// together here, which keeps ids_[k] the id of pool[k]; nullptr means nothing was added.
engine::GameObject* Pool::MakeClone(const std::string& name) {
    engine::GameObject* parent = engine_->FindObject(parentId_);
    if (!parent || parent->isDestroyed()) {
        spdlog::error("pool: its parent is gone with its scene; no object made");
        return nullptr;
    }
    if (!engine_->FindObject(prefabId_)) {
        spdlog::error("pool: its template object is gone; no object made");
        return nullptr;
    }
    engine::GameObject& clone = engine_->Instantiate(*prefabItem, parent);
    clone.SetName(name);
    pool.push_back(&clone);
    ids_.push_back(clone.id());
    return &clone;
}

bool Pool::Usable(std::size_t index) const {
    const engine::GameObject* object = engine_->FindObject(ids_[index]);
    return object != nullptr && !object->isDestroyed();
}

engine::GameObject* Pool::GetObjectFromPool(engine::Vec3 assignPos) {
    for (std::size_t k = 0; k < pool.size(); ++k) {
        // Usable must come first: activeSelf() on a destroyed object would follow a dangling
        // pointer.
        if (Usable(k) && !pool[k]->activeSelf()) {
            pool[k]->SetPosition(assignPos);
            pool[k]->SetActive(true);
            return pool[k];
        }
    }
    // The count includes destroyed clones. After initial clones "0", "1" and "2" the next is named
    // "4", so "3" is never used.
    engine::GameObject* clone = MakeClone(std::to_string(pool.size() + 1));
    if (!clone) return nullptr;
    clone->SetPosition(assignPos);
    clone->SetActive(true);
    return clone;
}

engine::GameObject* Pool::GetObject() const {
    for (std::size_t k = 0; k < pool.size(); ++k) {
        if (Usable(k) && pool[k]->activeSelf()) return pool[k];
    }
    return nullptr;
}

void Pool::RecycleByObject(engine::GameObject* object) {
    for (std::size_t k = 0; k < pool.size(); ++k) {
        // Compares addresses before anything is dereferenced, so an object that is not in the pool
        // is left alone.
        if (pool[k] == object && Usable(k)) object->SetActive(false);
    }
}

void Pool::RecycleByPostion(engine::Vec3 Position) {
    for (std::size_t k = 0; k < pool.size(); ++k) {
        if (Usable(k) && pool[k]->activeSelf() && SamePosition(pool[k]->position(), Position)) {
            pool[k]->SetActive(false);
        }
    }
}

void Pool::Recycle() {
    for (std::size_t k = 0; k < pool.size(); ++k) {
        if (Usable(k) && pool[k]->activeSelf()) pool[k]->SetActive(false);
    }
}

bool Pool::HaveObject(engine::Vec3 pos) const {
    for (std::size_t k = 0; k < pool.size(); ++k) {
        if (Usable(k) && pool[k]->activeSelf() && SamePosition(pool[k]->position(), pos)) {
            return true;
        }
    }
    return false;
}

bool Pool::HaveObjectActive() const {
    for (std::size_t k = 0; k < pool.size(); ++k) {
        if (Usable(k) && pool[k]->activeSelf()) return true;
    }
    return false;
}
