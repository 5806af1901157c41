/*
 * Lifts one block each frame and sets its sprite's alpha while CrazyTimeTime is between 0 and 1.
 */
#include "presentation/scroll_block_move.hpp"

#include "core/global_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"

void ScrollBlockMove::Update() {
    engine::GameObject& o = gameObject();
    engine::Vec3 p = o.position();
    // At speed 30, a frame of 0.02 s lifts the block 0.6 units.
    p.y += engine().time().deltaTime * static_cast<float>(speed);
    o.SetPosition(p);
    const float left = GlobalManager::Instance().CrazyTimeTime;
    if (left > 0.0f && left < 1.0f) {
        if (auto* sprite = o.GetComponent<engine::SpriteRenderer>()) sprite->color.a = 1.0f - left;
    }
    if (p.y > 10.0f) {
        // Returning here skips the wake request below, so a finished block asks for no further
        // frame.
        engine().Destroy(o);
        return;
    }
    // It moves itself every frame of game time until it has gone.
    engine().WakeWithin(0.0, engine::WakeClock::Scaled);
}
