/*
 * Starts a one-second fade on whichever text the object carries when enabled, keeping its handle
 * so that disabling can stop it.
 */
#include "velkolib/frame/poptip_alfa.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/ui/text.hpp"

namespace VelkoLib {

void PoptipAlfa::OnEnable() {
    // A canvas text or a world text, whichever the tip carries.
    if (auto* text = gameObject().GetComponent<engine::Text>()) {
        fade_ = engine::FadeTo(*text, 0.0f, kFadeSeconds).SetEase(engine::Ease::InSine);
    } else if (auto* mesh = gameObject().GetComponent<engine::TextMesh>()) {
        fade_ = engine::FadeTo(*mesh, 0.0f, kFadeSeconds).SetEase(engine::Ease::InSine);
    }
}

void PoptipAlfa::OnDisable() {
    // Killed before the alpha is set, so a fade under way cannot lower it again; without the reset
    // the next fade would start already clear.
    fade_.Kill();
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->color.a = 1.0f;
    if (auto* mesh = gameObject().GetComponent<engine::TextMesh>()) mesh->color.a = 1.0f;
}

}  // namespace VelkoLib
