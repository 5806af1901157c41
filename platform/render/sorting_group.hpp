#pragma once
// Makes the world sprites, texts and particles of this object's subtree one
// unit in the draw order: the unit sorts among the others by the group's
// sorting order and its object's depth and hierarchy place, and its parts
// sort among themselves inside it. A moving tile and its number so pass over
// or under a resting tile whole. The nearest group above a part counts.
#include "platform/engine/component.hpp"

namespace engine {

class SortingGroup : public Cloneable<SortingGroup> {
  public:
    SortingGroup() = default;
    explicit SortingGroup(int sortingOrder_) : sortingOrder(sortingOrder_) {}
    int sortingOrder = 0;
};

}  // namespace engine
