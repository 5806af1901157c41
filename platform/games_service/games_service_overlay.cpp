#include "platform/games_service/games_service_overlay.hpp"

#include "platform/engine/engine.hpp"
#include "platform/games_service/games_service.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace engine {

namespace {

Text& AddText(Engine& e, GameObject& parent, const std::string& name, const std::string& text,
              int size, Vec3 at, TextAnchor alignment = TextAnchor::MiddleCenter) {
    GameObject& object = e.CreateObject(name, &parent);
    object.SetLocalPosition(at);
    Text& t = object.AddComponent<Text>(text, size, Vec2{560.0f, 70.0f});
    t.alignment = alignment;
    t.color = Color::White();
    return t;
}

}  // namespace

void ShowOverlay(const std::string& name, const std::string& title,
                 const std::vector<std::pair<std::string, std::string>>& lines,
                 const std::string& note) {
    Engine* e = Engine::Current();
    if (!e) return;
    if (GameObject* old = e->Find(name)) e->Destroy(*old);
    GameObject& root = e->CreateObject(name);
    e->DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().sortingOrder = 900;

    // Full-screen shade that catches every press beneath the overlay.
    GameObject& shade = e->CreateObject("Shade", &root);
    auto& shadeImage = shade.AddComponent<Image>();
    shadeImage.size = Canvas::kReference;
    shadeImage.color = Color(0.0f, 0.0f, 0.0f, 0.6f);

    GameObject& panel = e->CreateObject("Panel", &root);
    auto& back = panel.AddComponent<Image>();
    back.size = {640.0f, 820.0f};
    back.color = Color(0.16f, 0.2f, 0.27f, 1.0f);

    AddText(*e, panel, "Title", title, 52, {0.0f, 340.0f, 0.0f});
    float y = 230.0f;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string row = "Row" + std::to_string(k);
        AddText(*e, panel, row + "Name", lines[k].first, 38, {-100.0f, y, 0.0f},
                TextAnchor::MiddleLeft);
        AddText(*e, panel, row + "Value", lines[k].second, 38, {120.0f, y, 0.0f},
                TextAnchor::MiddleRight);
        y -= 80.0f;
    }
    if (!note.empty())
        AddText(*e, panel, "Note", note, 38, {0.0f, lines.empty() ? 40.0f : y, 0.0f});

    GameObject& close = e->CreateObject(kCloseOverlayButtonName, &panel);
    close.SetLocalPosition({0.0f, -330.0f, 0.0f});
    auto& closeImage = close.AddComponent<Image>();
    closeImage.size = {260.0f, 90.0f};
    closeImage.color = Color(0.35f, 0.6f, 0.3f, 1.0f);
    auto& button = close.AddComponent<Button>();
    AddText(*e, close, "Text", "Close", 40, {});
    const ObjectId rootId = root.id();
    button.AddListener([e, rootId] {
        if (GameObject* overlay = e->FindObject(rootId)) e->Destroy(*overlay);
    });
}

}  // namespace engine
