/*
 * Builds a small playable scene in one pass: a camera, a five by five board of numbered tiles, a
 * title with a tap counter, and a button that plays a particle burst. Each parent is created
 * before its children, which are placed relative to it. At run time a touch on the board raises
 * the count, is turned into a world position and bounces the tile under it. The counter text is
 * linked to the board by pointer once the canvas exists.
 */
#include "scenes/demo_scene.hpp"

#include <string>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace scenes {

namespace {

using namespace engine;

// Counts taps on the board and bounces the tapped tile.
class DemoBoard : public Component {
public:
    // Not owned. It stays null until the scene builder links it, and taps are still counted
    // meanwhile.
    Text* counter = nullptr;
    void OnTouchDown() override {
        ++taps_;
        if (counter) counter->text = "Taps: " + std::to_string(taps_);
        Camera* cam = engine().mainCamera();
        if (!cam || engine().input().touchCount() == 0) return;
        const Vec3 p = cam->ScreenToWorldPoint(engine().input().GetTouch(0).position);
        // Each tile answers within 1 unit of its centre. Centres are 2.1 apart, so the hit squares
        // never overlap, and a tap in the 0.1 gap bounces nothing though it was counted.
        for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
            GameObject& tile = gameObject().GetChild(i);
            const Vec3 c = tile.position();
            if (std::abs(p.x - c.x) < 1.0f && std::abs(p.y - c.y) < 1.0f) {
                ScaleTo(tile, Vec3{1.2f, 1.2f, 1.0f}, 0.12f).SetLoops(2, LoopType::Yoyo);
            }
        }
    }

private:
    int taps_ = 0;
};

}  // namespace

void BuildDemoScene(Engine& engine) {
    GameObject& camera = engine.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetLocalPosition({0, 0, -10});
    camera.AddComponent<Camera>();

    GameObject& board = engine.CreateObject("DemoBoard");
    board.AddComponent<TouchArea>(Vec2{10.5f, 10.5f}, Vec2{0.0f, -2.0f});
    auto& logic = board.AddComponent<DemoBoard>();
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            GameObject& tile = engine.CreateObject("Tile", &board);
            tile.SetLocalPosition({-4.2f + 2.1f * i, 2.2f - 2.1f * j, 0});
            // Spreads the numbers 1 to 11 over the board: i = 4, j = 2 gives 16 % 11 = 5, so the
            // tile shows 6.
            const int n = 1 + (i * 3 + j * 2) % 11;
            tile.AddComponent<SpriteRenderer>("Sprites/MyAtlas/Chessatlas/" + std::to_string(n));
            GameObject& label = engine.CreateObject("Text", &tile);
            label.AddComponent<TextMesh>(std::to_string(n), 60);
        }
    }

    GameObject& canvasObject = engine.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    GameObject& title = engine.CreateObject("Title", &canvasObject);
    title.SetLocalPosition({0, 540, 0});
    title.AddComponent<Text>("Numbloom", 72, Vec2{600, 100});
    GameObject& counter = engine.CreateObject("Counter", &canvasObject);
    counter.SetLocalPosition({0, 440, 0});
    logic.counter = &counter.AddComponent<Text>("Taps: 0", 40, Vec2{400, 60});

    GameObject& burst = engine.CreateObject("Burst");
    burst.SetLocalPosition({0, -7.5f, -1});
    auto& particles = burst.AddComponent<ParticleSystem>();
    particles.playOnAwake = false;
    particles.startColor = Color::Bytes(255, 214, 102);

    GameObject& button = engine.CreateObject("PressBurst", &canvasObject);
    button.SetLocalPosition({0, -560, 0});
    button.AddComponent<Image>("", Vec2{320, 100}).color = Color::Bytes(242, 140, 40);
    button.AddComponent<Button>().AddListener([&particles] { particles.Play(); });
    GameObject& label = engine.CreateObject("Text", &button);
    label.AddComponent<Text>("Burst", 44, Vec2{300, 90});
}

}  // namespace scenes
