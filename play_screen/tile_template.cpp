#include "play_screen/tile_template.hpp"

#include "core/chess.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/world_clip.hpp"

namespace play_screen {

using namespace engine;

GameObject& MakeTileTemplate(Engine& e, GameObject& templates, const std::string& name,
                             int sortingOrder, Vec2 clipMin, Vec2 clipMax) {
    GameObject& tile = e.CreateObject(name, &templates);
    tile.AddComponent<Chess>();
    // Picture and number sort together, so a moving tile passes over or under
    // a resting one whole; tiles dropping in stay hidden above the board.
    tile.AddComponent<SortingGroup>(sortingOrder);
    tile.AddComponent<WorldClip>(clipMin, clipMax);
    e.CreateObject("Sprite", &tile).AddComponent<SpriteRenderer>("", Vec2{2.0f, 2.0f});
    GameObject& number = e.CreateObject("Text", &tile);
    number.SetLocalPosition({0.0f, 0.0f, -0.05f});
    TextMesh& text = number.AddComponent<TextMesh>("", 100);
    text.characterSize = 0.1f;
    text.color = Color::White();
    return tile;
}

}  // namespace play_screen
