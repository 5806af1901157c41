#include <spdlog/spdlog.h>

#include "platform/device/device_bridge.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace engine {

namespace {

// Removes its object after a while of real time (the game may be halted).
class ToastTimer : public Component {
  public:
    explicit ToastTimer(float seconds) : left_(seconds) {}
    // Asked from the start too: the toast may be made after this frame's updates.
    void Start() override { engine().WakeWithin(left_); }
    void Update() override {
        left_ -= engine().time().unscaledDeltaTime;
        if (left_ <= 0.0f) {
            engine().Destroy(gameObject());
            return;
        }
        engine().WakeWithin(left_);
    }

  private:
    float left_;
};

}  // namespace

void ShowToast(const std::string& text, float seconds) {
    Engine* e = Engine::Current();
    if (!e) return;
    if (GameObject* old = e->Find(kToastName)) e->Destroy(*old);
    GameObject& root = e->CreateObject(kToastName);
    e->DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().sortingOrder = 1000;
    GameObject& panel = e->CreateObject("ToastPanel", &root);
    panel.SetLocalPosition({0.0f, -520.0f, 0.0f});
    auto& back = panel.AddComponent<Image>();
    back.size = {560.0f, 90.0f};
    back.color = Color(0.1f, 0.1f, 0.1f, 0.85f);
    back.raycastTarget = false;
    GameObject& label = e->CreateObject("ToastText", &panel);
    auto& t = label.AddComponent<Text>(text, 34, Vec2{540.0f, 80.0f});
    t.color = Color::White();
    root.AddComponent<ToastTimer>(seconds);
}

}  // namespace engine
