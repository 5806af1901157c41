/*
 * Lays the cards out from one mover offset, with 0 as the centre of the screen. Pointer events set
 * _pressed and feed drag steps to the mover; Update stands still meanwhile and glides again after
 * the release. SetRolesPosition turns the offset into positions through RolePositions, then places
 * the cancel button, which reads those positions. Cards and button are held by id and looked up on
 * each use.
 */
#include "velkolib/frame/role_scroll.hpp"

#include <cmath>
#include <cstdlib>

#include "platform/engine/engine.hpp"
#include "platform/ui/graphic.hpp"

namespace VelkoLib {

namespace {
constexpr float kCardShare = 0.9f;

// The mover follows the first card again once a loop has gone all the way
// round, so its offset never grows without bound.
void Rebase(RectMove& move, int firstX) {
    // firstX is where card 0 has just been placed, so the picture does not jump; the zero target
    // then glides that card to the centre.
    move.x = firstX * RectMove::kOne;
    move.x_aim = 0;
}

void SetSize(engine::GameObject& object, engine::Vec2 size) {
    if (auto* graphic = object.GetComponent<engine::Graphic>()) graphic->size = size;
}
}  // namespace

std::vector<int> RoleScroll::RolePositions(RectMove& move, int count, int screenWidth) {
    const int s = move.x_step;
    const int X = move.XPixels();
    std::vector<int> xs(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) xs[i] = X + i * s;
    if (!move.loop || count == 0) return xs;
    const int n = count;
    const int W = screenWidth;
    if (X >= 0) {
        // Runs from the last card down, so each one hangs on a neighbour already placed. Three
        // cards, step 1220, width 750, X 0: the limit is 985, so card 2 goes from 2440 to -1220
        // and card 1 from 1220 to -2440.
        for (int i = n - 1; i >= 0; --i) {
            if (xs[i] > (W + s) / 2) xs[i] = xs[(i + 1) % n] - s;
        }
        if (xs[0] <= 0 && X >= s * (n - 1)) Rebase(move, xs[0]);
    } else if (X > -W / 2) {
        // Card 0 is left of the centre by less than half a screen, so the last card still stands
        // as its left neighbour.
        xs[n - 1] = xs[0] - s;
    } else if (X < (-W - s) / 2) {
        // Runs upwards for the same reason. At X -1220 the three cards start at -1220, 0 and 1220;
        // card 0 is beyond -985 and goes to 2440, one step after card 2.
        for (int j = 0; j < n; ++j) {
            if (xs[j] < (-W - s) / 2) xs[j] = xs[(j + n - 1) % n] + s;
        }
        if (xs[0] >= 0 && X < (1 - n) * s) Rebase(move, xs[0]);
    }
    return xs;
}

void RoleScroll::SetRoles(const std::vector<engine::GameObject*>& roles) {
    roles_.clear();
    for (engine::GameObject* role : roles) {
        if (role) roles_.push_back(role->id());
    }
}

void RoleScroll::SetCancleButton(engine::GameObject* button) {
    cancleButton_ = button ? button->id() : engine::kNoObject;
    // The position now becomes the offset; passing null forgets the button but leaves the old
    // offset.
    if (button) cancleButtonPosOffset = button->localPosition();
}

std::vector<engine::GameObject*> RoleScroll::roles() const {
    std::vector<engine::GameObject*> out;
    for (engine::ObjectId id : roles_) {
        // A destroyed card drops out here, so the indices of the cards after it move down by one.
        if (engine::GameObject* o = engine().FindObject(id); o && !o->isDestroyed())
            out.push_back(o);
    }
    return out;
}

engine::GameObject* RoleScroll::cancleButton() const {
    engine::GameObject* o = engine().FindObject(cancleButton_);
    return o && !o->isDestroyed() ? o : nullptr;
}

void RoleScroll::Awake() {
    roleWidth = 1220;
    roleHeight = 1220;
    move = RectMove{};
}

void RoleScroll::Start() {
    const auto cards = roles();
    const engine::Vec2 size{kCardShare * roleWidth, kCardShare * roleHeight};
    for (engine::GameObject* card : cards) {
        SetSize(*card, size);
        if (card->childCount() > 0) SetSize(card->GetChild(0), size);
    }
    // The step is roleHeight, which Awake makes equal to roleWidth. The loop flag is copied into
    // the mover here, so changing it on the component later has no effect on the layout. XMoveInto
    // then skips the half-step glide.
    move.XMoveSet(0, static_cast<int>(cards.size()), roleHeight, loop);
    move.XMoveInto();
    SetRolesPosition();
}

void RoleScroll::Update() {
    if (_pressed) return;
    move.XMoveUpdate();
    SetRolesPosition();
    AskWhileGliding();
}

void RoleScroll::AskWhileGliding() {
    // The glide steps once per frame until the next step would move nothing.
    RectMove next = move;
    // Tried on a copy, so asking for a frame does not itself advance the carousel.
    next.XMoveUpdate();
    if (next.x != move.x) engine().WakeWithin(0.0);
}

void RoleScroll::OnPointerDown(engine::Vec2 position) {
    _pressed = true;
    mouseDownPos = position;
}

void RoleScroll::OnPointerUp(engine::Vec2) {
    _pressed = false;
    // Must run once per release: from 300 px with target 0 the first call aims at 1220, and a
    // second would see -920 and step back to 0.
    move.XMoveUp();
    AskWhileGliding();
}

void RoleScroll::OnBeginDrag(engine::Vec2 position) {
    _pressed = true;
    startPoint = position;
}

void RoleScroll::OnDrag(engine::Vec2 position) {
    endPoint = position;
    // Counts from the previous event, hence the new startPoint below. A move from 100 to 130 gives
    // -30, which adds 30 px to the offset, so the cards follow the pointer.
    move.XMoveMove(static_cast<int>(startPoint.x - endPoint.x));
    SetRolesPosition();
    startPoint = endPoint;
}

void RoleScroll::OnEndDrag(engine::Vec2) {
    _pressed = false;
    AskWhileGliding();
}

void RoleScroll::SetRolesPosition() {
    const auto cards = roles();
    const int width = static_cast<int>(engine().screenSize().x);
    const std::vector<int> xs = RolePositions(move, static_cast<int>(cards.size()), width);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::Vec3 p = cards[i]->localPosition();
        p.x = static_cast<float>(xs[i]);
        cards[i]->SetLocalPosition(p);
    }
    SetCancleButtonPosition();
}

void RoleScroll::SetCancleButtonPosition() {
    engine::GameObject* button = cancleButton();
    const auto cards = roles();
    if (!button || cards.empty()) return;
    const engine::GameObject* nearest = cards.front();
    for (const engine::GameObject* card : cards) {
        // Compares where the button would land, not the cards themselves: with offset 500 and
        // cards at -700 and 520, the first wins with -200 against 1020. On a tie the earlier card
        // stays.
        if (std::fabs(card->localPosition().x + cancleButtonPosOffset.x) <
            std::fabs(nearest->localPosition().x + cancleButtonPosOffset.x))
            nearest = card;
    }
    button->SetLocalPosition({nearest->localPosition().x + cancleButtonPosOffset.x,
                              cancleButtonPosOffset.y, cancleButtonPosOffset.z});
}

int RoleScroll::SelectedRoleIndex() const {
    const auto cards = roles();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (std::fabs(cards[i]->localPosition().x) < 10.0f) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace VelkoLib
