#include "modes/plus_one/miss_feedback.hpp"

#include <string>

#include "core/pool.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/tween/tween_manager.hpp"

namespace plus_one {

namespace {
// Degrees of the turns, each a quarter of the shake.
constexpr float kTurns[] = {9.0f, -9.0f, 5.0f, 0.0f};
// Where the "−1" starts above the tile's centre, in world units.
constexpr float kPopStart = 0.6f;
}  // namespace

void ShakeMissedTile(engine::GameObject& tile) {
    const std::string id = "MissShake/" + tile.name();
    engine::Engine& e = tile.engine();
    // A running shake ends where every shake ends: upright.
    e.tweens().KillById(id, true);
    tile.SetLocalRotationZ(0.0f);
    engine::Sequence shake = engine::NewSequence(tile);
    for (float degrees : kTurns) {
        shake.Append(engine::RotateZTo(tile, degrees, kMissShakeSeconds / 4)
                         .SetEase(engine::Ease::InOutSine));
    }
    shake.SetId(id);
}

void PopHealthLoss(Pool& pool, engine::GameObject& tile, int fontSize) {
    const engine::Vec3 at = tile.position();
    // From the tile's upper edge, clear of its own number.
    engine::GameObject* pop = pool.GetObjectFromPool({at.x, at.y + kPopStart, at.z - 2.0f});
    if (!pop) return;
    if (auto* text = pop->GetComponent<engine::TextMesh>()) {
        text->text = "−1";
        text->fontSize = fontSize;
        text->color = engine::Color(0.93f, 0.33f, 0.28f, 1.0f);
    }
    engine::GameObject* popPtr = pop;
    engine::MoveYTo(*pop, at.y + kPopStart + 1.0f, kMissPopSeconds).OnComplete([popPtr] {
        popPtr->SetActive(false);
    });
}

}  // namespace plus_one
