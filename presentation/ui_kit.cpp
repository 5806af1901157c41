/*
 * Builds interface objects in layers: AddGroup creates and places every object, AddImage and
 * AddLabel put something visible on it, and the larger builders combine these and hand the result
 * to engine::kit for its look. Each builder returns a reference to what it made, so a caller can
 * adjust it afterwards, while the object itself lives under the given parent. Panels and outlines
 * come back inactive and need a caller to show them.
 */
#include "presentation/ui_kit.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/kit_sprites.hpp"
#include "platform/ui/text.hpp"

namespace ui_kit {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Vec2 kCanvasSize{750.0f, 1334.0f};
}  // namespace

GameObject& AddGroup(GameObject& parent, std::string name, Vec2 pos) {
    GameObject& object = parent.engine().CreateObject(std::move(name), &parent);
    object.SetLocalPosition({pos.x, pos.y, 0});
    return object;
}

engine::Image& AddImage(GameObject& parent, std::string name, Vec2 pos, Vec2 size, Color color,
                        std::string sprite, bool catchPresses) {
    // The object's name is moved into AddGroup, so it must not be read after this call.
    GameObject& object = AddGroup(parent, std::move(name), pos);
    auto& image = object.AddComponent<engine::Image>(std::move(sprite), size);
    image.color = color;
    image.raycastTarget = catchPresses;
    return image;
}

engine::Text& AddLabel(GameObject& parent, std::string name, Vec2 pos, std::string text,
                       int fontSize, Vec2 size, Color color) {
    GameObject& object = AddGroup(parent, std::move(name), pos);
    auto& label = object.AddComponent<engine::Text>(std::move(text), fontSize, size);
    label.color = color;
    return label;
}

// The picture and the button share one object, which lets the styling functions find the Image
// through the button. The picture is made to catch presses, and an empty onClick adds no listener.
engine::Button& AddButton(GameObject& parent, std::string name, Vec2 pos, Vec2 size, Color color,
                          std::function<void()> onClick, std::string sprite) {
    engine::Image& image =
        AddImage(parent, std::move(name), pos, size, color, std::move(sprite), true);
    auto& button = image.gameObject().AddComponent<engine::Button>();
    if (onClick) button.AddListener(std::move(onClick));
    return button;
}

GameObject& AddPanel(GameObject& canvas, std::string name, Color shade) {
    GameObject& panel =
        AddImage(canvas, std::move(name), {0.0f, 0.0f}, kCanvasSize, shade, "", true).gameObject();
    // Hidden only after it is fully built; children such as a card can still be added while it is
    // inactive.
    panel.SetActive(false);
    return panel;
}

GameObject& AddCard(GameObject& panel, Vec2 size, Color color) {
    return AddImage(panel, "Card", {0.0f, 0.0f}, size, color, "", true).gameObject();
}

namespace kit = engine::kit_sprites;

int FontSize(TextRole role) {
    switch (role) {
        case TextRole::Display:
            return kDisplaySize;
        case TextRole::Title:
            return kTitleSize;
        case TextRole::Value:
            return kValueSize;
        case TextRole::Body:
            return kBodySize;
        case TextRole::Caption:
            return kCaptionSize;
    }
    // Reached only by a value outside the enum, such as one cast from an integer; it gets the body
    // size.
    return kBodySize;
}

engine::Text& AddStyledLabel(GameObject& parent, std::string name, Vec2 pos, std::string text,
                             TextRole role, Vec2 size, Color color) {
    engine::Text& label =
        AddLabel(parent, std::move(name), pos, std::move(text), FontSize(role), size, color);
    label.bold = role == TextRole::Display || role == TextRole::Title;
    return label;
}

engine::Image& AddSurface(GameObject& parent, std::string name, Vec2 pos, Vec2 size, Color color,
                          bool catchPresses) {
    // The picture starts without a sprite as a plain rectangle, and MakeSurface turns it into the
    // card look.
    return engine::kit::MakeSurface(
        AddImage(parent, std::move(name), pos, size, color, "", catchPresses));
}

engine::Image& AddChip(GameObject& parent, std::string name, Vec2 pos, Vec2 size, Color color) {
    engine::Image& chip =
        engine::kit::MakeChip(AddImage(parent, std::move(name), pos, size, color));
    // A well must stay apart from its card in the dark theme too.
    if (color == colors::kWell) {
        // Only a chip of exactly the well colour gets this dark colour; any other chip stays as
        // MakeChip left it.
        engine::kit::SetThemedColour(chip.gameObject(), color, engine::kit::kDarkWell, false);
    }
    return chip;
}

void StyleAsKitButton(engine::Button& button) {
    // A button without an Image on its own object is left unchanged.
    if (auto* image = button.gameObject().GetComponent<engine::Image>()) {
        engine::kit::StyleButton(button, *image);
    }
}

engine::Button& AddKitButton(GameObject& parent, std::string name, Vec2 pos, Vec2 size, Color color,
                             std::function<void()> onClick) {
    engine::Button& button =
        AddButton(parent, std::move(name), pos, size, color, std::move(onClick), kit::kButton);
    // Needs the Image that AddButton has just put on the same object.
    StyleAsKitButton(button);
    return button;
}

engine::Text& AddButtonLabel(engine::Button& button, std::string name, std::string text,
                             TextRole role, Color color) {
    // Fallback box for a button that has no picture to measure.
    Vec2 size{200.0f, 80.0f};
    if (auto* image = button.gameObject().GetComponent<engine::Image>()) {
        // Leaves one gap free at each side and takes the lip off the height. With a lip of 12, the
        // box is 12 shorter and its centre is raised by 6, so its top meets the button's top and
        // its bottom stops at the lip.
        size = {image->size.x - 2 * kGap, image->size.y - kButtonLip};
    }
    return AddStyledLabel(button.gameObject(), std::move(name), {0.0f, kButtonLip * 0.5f},
                          std::move(text), role, size, color);
}

engine::Image& AddGlyph(GameObject& parent, std::string name, Vec2 pos, float size,
                        const std::string& glyph, Color color) {
    engine::Image& image =
        AddImage(parent, std::move(name), pos, {size, size}, color, kit::kGlyphPrefix + glyph);
    // The box is square, so a glyph that is wider or taller than that keeps its proportions.
    image.preserveAspect = true;
    return image;
}

engine::Button& AddDiscButton(GameObject& parent, std::string name, Vec2 pos, float diameter,
                              Color color, std::function<void()> onClick,
                              const std::string& glyph) {
    engine::Button& button = AddButton(parent, std::move(name), pos, {diameter, diameter}, color,
                                       std::move(onClick), kit::kDisc);
    // The Image is used without a null test because AddButton always adds one to this object.
    engine::kit::StyleDisc(button, *button.gameObject().GetComponent<engine::Image>());
    // On a disc 100 units across, the glyph is 50 units in size and sits 3 above the centre. An
    // empty name leaves the disc bare.
    if (!glyph.empty()) {
        // The face's centre sits a little above the picture's (the lip is below).
        AddGlyph(button.gameObject(), "glyph", {0.0f, diameter * 0.03f}, diameter * 0.5f, glyph);
    }
    return button;
}

engine::Image& AddOutline(engine::Button& button, std::string name, Color color) {
    Vec2 size{100.0f, 100.0f};
    if (auto* image = button.gameObject().GetComponent<engine::Image>()) size = image->size;
    // Width and gap count twice because the ring passes both sides: a width of 4 and a gap of 6
    // make it 20 units larger than the button each way.
    const float grow = 2 * (kOutlineWidth + kOutlineGap);
    engine::Image& ring =
        engine::kit::MakeSliced(AddImage(button.gameObject(), std::move(name), {0.0f, 0.0f},
                                         {size.x + grow, size.y + grow}, color),
                                kit::kOutline);
    if (color == colors::kInk) {
        // An ink ring needs a light counterpart to stay visible on dark surfaces; rings of other
        // colours keep theirs.
        engine::kit::SetThemedColour(ring.gameObject(), color, engine::kit::kDarkInk, false);
    }
    ring.gameObject().SetActive(false);
    return ring;
}

GameObject& AddKitCard(GameObject& panel, Vec2 size, Color color) {
    return AddSurface(panel, "Card", {0.0f, 0.0f}, size, color, true).gameObject();
}

// The names must match exactly. An empty sprite gives false, so ApplyTheme tests for plain
// rectangles separately, and button sprites are not matched either.
bool IsKitSurface(const std::string& sprite) {
    return sprite == kit::kCard || sprite == kit::kChip;
}

}  // namespace ui_kit
