#pragma once
// A horizontally scrolling card carousel: drags move the cards, a release
// snaps to the nearest card (or one on after a flick), and a looping
// carousel moves cards from one end to the other so it never runs out.
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/object_id.hpp"
#include "velkolib/frame/rect_move.hpp"

namespace engine {
class GameObject;
}

namespace VelkoLib {

enum class eMovementDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

class RoleScroll : public engine::Component {
  public:
    RectMove move;
    bool loop = false;
    engine::Vec3 cancleButtonPosOffset{};
    int roleWidth = 0;
    int roleHeight = 0;
    engine::Vec2 startPoint{};
    engine::Vec2 endPoint{};
    engine::Vec2 mouseDownPos{};
    bool _pressed = false;

    // Scene data: the cards in order, and the object kept beside the centred
    // card (its local position now is its offset from that card).
    void SetRoles(const std::vector<engine::GameObject*>& roles);
    void SetCancleButton(engine::GameObject* button);
    std::vector<engine::GameObject*> roles() const;
    engine::GameObject* cancleButton() const;

    // Pointer handlers (screen positions in px).
    void OnPointerDown(engine::Vec2 position);
    void OnPointerUp(engine::Vec2 position);
    void OnBeginDrag(engine::Vec2 position);
    void OnDrag(engine::Vec2 position);
    void OnEndDrag(engine::Vec2 position);

    // The first card within 10 px of the centre; 0 when none.
    int SelectedRoleIndex() const;
    // Places the cards at the mover's offset (and wraps them round in a loop).
    void SetRolesPosition();
    // Puts the cancel button beside the card nearest to it.
    void SetCancleButtonPosition();

    // The cards' x (px) for offset X with step s on a screen W px wide; in a
    // loop cards are moved round and the mover may be re-based.
    static std::vector<int> RolePositions(RectMove& move, int count, int screenWidth);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // A frame next while the cards still glide towards their place.
    void AskWhileGliding();

    std::vector<engine::ObjectId> roles_;
    engine::ObjectId cancleButton_ = engine::kNoObject;
};

}  // namespace VelkoLib
