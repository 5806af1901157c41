#include "velkolib/frame/poptip_move.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/tween/tween_bindings.hpp"

namespace VelkoLib {

void PoptipMove::OnEnable() {
    backupPos = gameObject().position();
    rise_ = engine::MoveYTo(gameObject(), backupPos.y + kRise, kRiseSeconds)
                .SetEase(engine::Ease::InSine)
                .OnComplete([this] {
                    gameObject().SetPosition(backupPos);
                    gameObject().SetActive(false);
                });
}

void PoptipMove::OnDisable() {
    // Hidden halfway: back to its place, so the next show starts from there.
    if (rise_.IsActive()) {
        rise_.Kill();
        gameObject().SetPosition(backupPos);
    }
}

}  // namespace VelkoLib
