/*
 * Supplies one shared white picture, registered on first use, to sprites whose picture path is
 * empty, so that their tint colour has something to be drawn on.
 */
#include "play_screen/crazy_time/plain_sprite.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace crazy_time {

const char* PlainSprite(engine::Engine& engine) {
    engine::Resources& resources = engine.resources();
    if (!resources.HasSprite(kPlainSprite)) {
        resources.RegisterSprite(kPlainSprite, [] {
            engine::Bitmap bitmap;
            bitmap.width = 4;
            bitmap.height = 4;
            // 16 pixels of 4 bytes, all 255: opaque white, which leaves a tint unchanged.
            bitmap.rgba.assign(4 * 4 * 4, 255);
            return bitmap;
        });
    }
    return kPlainSprite;
}

bool LendPlainSprite(engine::Engine& engine, engine::SpriteRenderer* sprite) {
    if (!sprite || !sprite->sprite.empty()) return false;
    sprite->sprite = PlainSprite(engine);
    return true;
}

}  // namespace crazy_time
