/*
 * Turns the engine's scene into one flat list of draw items in paint order, placed in screen
 * pixels. Build scans the scene into an index, then runs a WorldPass for each camera by depth,
 * which collects the sprites, texts and particles and sorts them before emitting. After that a
 * CanvasPass for each canvas walks its object tree and emits as it goes, so the canvases come
 * after everything the cameras show. The digests at the end reduce an item, or a whole list, to
 * one number that can be compared.
 */
#include "platform/desktop/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/world_clip.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace desktop {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr int kMaxFontPx = 512;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Rounds to a whole size and holds it between 1 and kMaxFontPx, so 0.3 gives 1 and not 0.
int FontPixels(float px) { return std::clamp(static_cast<int>(std::lround(px)), 1, kMaxFontPx); }

// Where a world element sorts: by sorting order, then depth (larger z
// paints first), then hierarchy order.
struct SortKey {
    int sortingOrder = 0;
    float z = 0.0f;
    std::size_t index = 0;
    // Negating z lets a plain ascending compare put z 5 (as -5) before z 2 (as -2).
    auto Tuple() const { return std::make_tuple(sortingOrder, -z, index); }
};

// One world element waiting to be sorted into its camera's paint order: its
// unit (its sorting group, or itself) first, then its place inside the unit.
struct WorldEntry {
    SortKey unit;
    // Left at its default for an ungrouped part, which its unit key places alone.
    SortKey inner;
    std::vector<DrawItem> items;
};

// Gathers what one camera shows: Add for each world part, then Emit to append the sorted items. It
// keeps references to the camera and the index, so both must outlive it.
class WorldPass {
  public:
    // ppu_ is screen pixels per world unit, with orthographicSize as half the view height: 800
    // pixels at size 5 give 800 / 10 = 80. A size of zero or less falls back to 1 instead of
    // dividing by it.
    WorldPass(const engine::Camera& camera, float screenH, const SceneIndex& index)
        : camera_(camera),
          index_(index),
          screenH_(screenH),
          ppu_(camera.orthographicSize > 0 ? screenH / (2.0f * camera.orthographicSize) : 1.0f) {}

    void Add(const engine::GameObject& o, const SceneIndex::Part& part) {
        if (!camera_.Shows(o.layer())) return;
        // Entry and Clip read the group and the clip from here, so it must be set before any of
        // the calls below.
        part_ = &part;
        switch (part.kind) {
            case PartKind::Sprite:
                AddSprite(o, *static_cast<const engine::SpriteRenderer*>(part.component),
                          part.object);
                break;
            case PartKind::WorldText:
                AddText(o, *static_cast<const engine::TextMesh*>(part.component), part.object);
                break;
            case PartKind::Particles:
                AddParticles(o, *static_cast<const engine::ParticleSystem*>(part.component),
                             part.object);
                break;
            default:
                break;
        }
    }

    void Emit(std::vector<DrawItem>& out) {
        // Higher sorting order on top; within it, smaller z is in front, so
        // larger z paints first.
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const WorldEntry& a, const WorldEntry& b) {
                             return std::make_tuple(a.unit.Tuple(), a.inner.Tuple()) <
                                    std::make_tuple(b.unit.Tuple(), b.inner.Tuple());
                         });
        for (auto& e : entries_) {
            for (auto& item : e.items) out.push_back(std::move(item));
        }
        entries_.clear();
    }

  private:
    // Flips y to count from the top: with a height of 800, a screen y of 100 becomes 700.
    Vec2 ToPixels(Vec3 world) const {
        const Vec2 s = camera_.WorldToScreenPoint(world);
        return {s.x, screenH_ - s.y};
    }

    void AddSprite(const engine::GameObject& o, const engine::SpriteRenderer& s,
                   std::size_t index) {
        if (s.sprite.empty() || s.color.a <= 0.0f) return;
        const Vec3 scale = o.lossyScale();
        DrawItem item;
        item.kind = DrawKind::Quad;
        item.sprite = s.sprite;
        item.center = ToPixels(o.position());
        // The size drops the sign of the scale; a negative scale is kept as a flip below.
        item.size = {std::fabs(s.size.x * scale.x) * ppu_, std::fabs(s.size.y * scale.y) * ppu_};
        if (item.size.x < 0.25f || item.size.y < 0.25f) return;
        item.flipX = scale.x < 0;
        item.flipY = scale.y < 0;
        // The sign turns because y was flipped, which reverses the sense of a rotation.
        item.angle = -o.rotationZ();
        item.tint = s.color;
        Push(s.sortingOrder, o.position().z, index, std::move(item));
    }

    void AddText(const engine::GameObject& o, const engine::TextMesh& t, std::size_t index) {
        if (t.text.empty() || t.color.a <= 0.0f) return;
        const Vec3 scale = o.lossyScale();
        if (std::fabs(scale.x) < 1e-3f || std::fabs(scale.y) < 1e-3f) return;
        DrawItem item;
        item.kind = DrawKind::Text;
        item.text = t.text;
        item.center = ToPixels(o.position());
        item.angle = -o.rotationZ();
        item.tint = t.color;
        // The object's scale stays out of the font size and goes into textScale. A fontSize of 40
        // with characterSize 1 at 80 pixels per unit gives 40 / 10 * 80 = 320.
        item.fontPx = FontPixels(static_cast<float>(t.fontSize) * t.characterSize / 10.0f * ppu_);
        item.bold = t.bold;
        item.textScale = {std::fabs(scale.x), std::fabs(scale.y)};
        // A zero-size box: the anchor says which point of the text sits on
        // the object's position; {hAlign, vAlign} in the order of TextMeshAnchor.
        static constexpr int kAlign[][2] = {{1, 1}, {0, 1}, {2, 1}, {1, 0}, {1, 2}};
        // The anchor indexes the table unchecked, so a new TextMeshAnchor value needs a row at its
        // own position.
        const auto& [h, v] = kAlign[static_cast<int>(t.anchor)];
        item.hAlign = h;
        item.vAlign = v;
        Push(t.sortingOrder, o.position().z, index, std::move(item));
    }

    void AddParticles(const engine::GameObject& o, const engine::ParticleSystem& p,
                      std::size_t index) {
        if (p.particles().empty()) return;
        // All particles of a system share one entry, so nothing sorts between them. It is placed
        // by the object's z, not by theirs, with sorting order 0.
        WorldEntry entry = Entry(0, o.position().z, index);
        for (const auto& part : p.particles()) {
            const float life =
                part.lifetime > 0 ? std::clamp(part.age / part.lifetime, 0.0f, 1.0f) : 1.0f;
            // Full strength for most of the life, then a fade and a slight shrink.
            const float fade = life < 0.6f ? 1.0f : 1.0f - (life - 0.6f) / 0.4f;
            DrawItem item;
            item.kind = DrawKind::Quad;
            item.sprite = kParticleDot;
            item.center = ToPixels(part.position);
            const float d = part.size * ppu_ * (0.7f + 0.3f * fade);
            if (d < 0.5f || fade <= 0.0f) continue;
            item.size = {d, d};
            item.tint = part.color;
            item.tint.a *= fade;
            Clip(item);
            entry.items.push_back(std::move(item));
        }
        if (!entry.items.empty()) entries_.push_back(std::move(entry));
    }

    // The entry of the current part: grouped parts sort as their group.
    WorldEntry Entry(int order, float z, std::size_t index) const {
        // A grouped part takes the order, z and index of its group's object as its unit, and its
        // own key counts only inside the group. A part of order 50 in a group of order 1 thus
        // stays below an ungrouped part of order 2.
        const SortKey own{order, z, index};
        if (part_->group < 0) return {own, {}, {}};
        const SceneIndex::Group& g = index_.groups[static_cast<std::size_t>(part_->group)];
        const SortKey unit{g.group->sortingOrder, index_.objects[g.object]->position().z, g.object};
        return {unit, own, {}};
    }

    void Clip(DrawItem& item) const {
        const engine::WorldClip* clip = part_->clip;
        if (!clip) return;
        // The top left and bottom right corners are converted, since y flips; min and max then
        // keep clipMin the smaller corner on both axes.
        const Vec2 a = ToPixels({clip->min.x, clip->max.y, 0.0f});
        const Vec2 b = ToPixels({clip->max.x, clip->min.y, 0.0f});
        item.clipped = true;
        item.clipMin = {std::min(a.x, b.x), std::min(a.y, b.y)};
        item.clipMax = {std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    void Push(int order, float z, std::size_t index, DrawItem item) {
        WorldEntry e = Entry(order, z, index);
        Clip(item);
        e.items.push_back(std::move(item));
        entries_.push_back(std::move(e));
    }

    const engine::Camera& camera_;
    const SceneIndex& index_;
    const SceneIndex::Part* part_ = nullptr;
    float screenH_;
    float ppu_;
    std::vector<WorldEntry> entries_;
};

// Where an object sits in its canvas: the engine's rule (position and
// scale compose down the tree; rotation only turns what is drawn).
struct CanvasPlacement {
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0.0f;
    // The local position is scaled by the parent's composed scale: under offset 100 and scale 2, a
    // local x of 10 lands at 120. Rotation is only summed and does not move the child.
    CanvasPlacement Child(const engine::GameObject& o) const {
        const Vec3 lp = o.localPosition(), ls = o.localScale();
        return {{offset.x + scale.x * lp.x, offset.y + scale.y * lp.y},
                {scale.x * ls.x, scale.y * ls.y},
                rotation + o.localRotationZ()};
    }
};

// Walks one canvas depth first without sorting: an object's graphics come before its children's,
// and later siblings paint over earlier ones. Items go straight into the list passed in.
class CanvasPass {
  public:
    CanvasPass(const engine::Canvas& canvas, float screenH, ComponentKinds& kinds,
               std::vector<DrawItem>& out)
        : canvas_(canvas),
          screenH_(screenH),
          scale_(canvas.ScaleFactor()),
          kinds_(kinds),
          out_(out) {}

    void Walk(const engine::GameObject& o, const CanvasPlacement& place, bool isRoot) {
        // Returning here hides the whole subtree, not just this object.
        if (!o.activeSelf() || o.isDestroyed()) return;
        const engine::Button* button = nullptr;
        bool nestedCanvas = false;
        // The button is looked for before anything is drawn, so it affects the object's graphics
        // even when it comes after them in the component list. A disabled button component is
        // passed over, and the graphics keep their plain look.
        for (const auto& c : o.components()) {
            if (c->isDestroyed() || !c->enabled()) continue;
            const PartKind kind = kinds_.Of(*c);
            if (kind == PartKind::Button) button = static_cast<const engine::Button*>(c.get());
            if (kind == PartKind::Canvas) nestedCanvas = true;
        }
        // A nested canvas paints in its own pass.
        if (!isRoot && nestedCanvas) return;
        for (const auto& c : o.components()) {
            if (c->isDestroyed() || !c->enabled()) continue;
            const PartKind kind = kinds_.Of(*c);
            if (kind == PartKind::Image || kind == PartKind::Text) {
                AddGraphic(*static_cast<const engine::Graphic*>(c.get()), kind, place, button);
            }
        }
        CanvasPlacement inner = place;
        // Only the children shift while the button is pressed; its own graphics were already
        // placed with the unshifted offset.
        if (button && button->interactable && button->pressed()) {
            inner.offset = {place.offset.x + place.scale.x * button->pressedChildOffset.x,
                            place.offset.y + place.scale.y * button->pressedChildOffset.y};
        }
        for (std::size_t i = 0; i < o.children().size(); ++i) {
            const engine::GameObject& child = *o.children()[i];
            Walk(child, inner.Child(child), false);
        }
    }

  private:
    // The button is the one on the same object, so its tints and sprites do not reach graphics on
    // child objects.
    void AddGraphic(const engine::Graphic& g, PartKind kind, const CanvasPlacement& place,
                    const engine::Button* button) {
        Color tint = g.color;
        const std::string* swap = nullptr;
        if (button) {
            if (!button->interactable) {
                tint = Multiply(tint, button->disabledTint);
                swap = &button->disabledSprite;
            } else if (button->pressed()) {
                tint = Multiply(tint, button->pressedTint);
                swap = &button->pressedSprite;
            }
        }
        // Tested after the button's tint, so a tint with zero alpha hides the graphic too.
        if (tint.a <= 0.0f) return;
        const float w = g.size.x * std::fabs(place.scale.x),
                    h = g.size.y * std::fabs(place.scale.y);
        // The pivot is a fraction of the size: a width of 200 with pivot 0.5 at offset 0 runs from
        // -100 to 100.
        const Vec2 min{place.offset.x - w * g.pivot.x, place.offset.y - h * g.pivot.y};
        const Vec2 a = canvas_.CanvasToScreen(min);
        const Vec2 b = canvas_.CanvasToScreen({min.x + w, min.y + h});
        DrawItem item;
        item.center = {(a.x + b.x) * 0.5f, screenH_ - (a.y + b.y) * 0.5f};
        item.size = {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        item.angle = -place.rotation;
        item.tint = tint;
        if (kind == PartKind::Image) {
            const auto& image = static_cast<const engine::Image&>(g);
            if (item.size.x < 0.25f || item.size.y < 0.25f) return;
            item.kind = DrawKind::Quad;
            // An image without a sprite of its own takes no swap sprite and shows the button's
            // state by tint alone.
            item.sprite = swap && !swap->empty() && !image.sprite.empty() ? *swap : image.sprite;
            if (image.type == engine::ImageType::Sliced && !item.sprite.empty()) {
                item.sliced = true;
                const float units = std::max(std::fabs(place.scale.x), std::fabs(place.scale.y));
                // One factor serves both directions, so the larger scale is used: canvas scale 2,
                // object scales 1 and 1.5 and pixelsPerUnit 4 give 2 * 1.5 / 4 = 0.75. The lower
                // bound keeps a zero pixelsPerUnit from dividing.
                item.sliceScale = scale_ * units / std::max(image.pixelsPerUnit, 1e-3f);
            }
            item.flipX = place.scale.x < 0;
            item.flipY = place.scale.y < 0;
            item.preserveAspect = image.preserveAspect;
            if (image.type == engine::ImageType::Filled) {
                item.filled = true;
                item.fillMethod = image.fillMethod;
                item.fillAmount = std::clamp(image.fillAmount, 0.0f, 1.0f);
                item.fillOrigin = image.fillOrigin;
                if (item.fillAmount <= 0.0f) return;
            }
            out_.push_back(std::move(item));
            return;
        }
        // The cast relies on Walk passing only images and texts.
        const auto& text = static_cast<const engine::Text&>(g);
        if (text.text.empty()) return;
        const Vec2 s{std::fabs(place.scale.x), std::fabs(place.scale.y)};
        if (s.x < 1e-3f || s.y < 1e-3f) return;
        item.kind = DrawKind::Text;
        item.text = text.text;
        item.fontPx = FontPixels(static_cast<float>(text.fontSize) * scale_);
        item.bold = text.bold;
        item.lineSpacing = text.lineSpacing;
        item.textScale = s;
        // Wrapping is measured before textScale applies, so the scale is divided out: a box 300
        // pixels wide at scale 1.5 wraps at 200. The check above keeps the divisor away from zero.
        item.wrapWidth = std::max(1, static_cast<int>(std::lround(item.size.x / s.x)));
        const int anchor = static_cast<int>(text.alignment);
        // The alignment values must run row by row in threes: 5 gives hAlign 2 and vAlign 1.
        item.hAlign = anchor % 3;
        item.vAlign = anchor / 3;
        if (text.shadowColor.a > 0.0f) {
            DrawItem shadow = item;
            shadow.tint = text.shadowColor;
            // The shadow fades with the text, including any button tint.
            shadow.tint.a *= tint.a;
            const Vec2 d = canvas_.CanvasToScreen(
                {text.shadowDistance.x * s.x, text.shadowDistance.y * s.y});
            // The distance is a shift, not a point, so the canvas origin's screen position is
            // taken off again: if the origin maps to 225 and the distance to 229, the shadow moves
            // by 4.
            const Vec2 o = canvas_.CanvasToScreen({0.0f, 0.0f});
            shadow.center = {item.center.x + d.x - o.x, item.center.y - (d.y - o.y)};
            // Pushed before the text so that it lies underneath.
            out_.push_back(std::move(shadow));
        }
        out_.push_back(std::move(item));
    }

    const engine::Canvas& canvas_;
    float screenH_;
    float scale_;
    ComponentKinds& kinds_;
    std::vector<DrawItem>& out_;
};

}  // namespace

// The returned list is the builder's own and is cleared by its next Build, so a caller that needs
// it longer must copy it.
const std::vector<DrawItem>& DrawListBuilder::Build(engine::Engine& engine) {
    items_.clear();
    ScanScene(engine, kinds_, index_);
    const float screenH = engine.screenSize().y;

    // A copy is sorted, which leaves the index in scan order; the stable sort keeps that order for
    // cameras of equal depth.
    std::vector<engine::Camera*> cameras = index_.cameras;
    std::stable_sort(
        cameras.begin(), cameras.end(),
        [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    // Either this black clear or the first camera's own makes a Clear the first item, even in a
    // scene without cameras.
    if (cameras.empty() || !cameras.front()->clearsScreen) {
        DrawItem clear;
        clear.kind = DrawKind::Clear;
        clear.tint = Color::Black();
        items_.push_back(clear);
    }
    for (const engine::Camera* camera : cameras) {
        if (camera->clearsScreen) {
            DrawItem clear;
            clear.kind = DrawKind::Clear;
            clear.tint = camera->backgroundColor;
            items_.push_back(clear);
        }
        WorldPass pass(*camera, screenH, index_);
        for (const auto& part : index_.world) pass.Add(*index_.objects[part.object], part);
        pass.Emit(items_);
    }

    std::vector<engine::Canvas*> canvases = index_.canvases;
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const engine::Canvas* a, const engine::Canvas* b) {
                         return a->sortingOrder < b->sortingOrder;
                     });
    for (const engine::Canvas* canvas : canvases) {
        CanvasPass pass(*canvas, screenH, kinds_, items_);
        // The walk starts from the identity placement, so the canvas object's own position and
        // scale are not applied here.
        pass.Walk(canvas->gameObject(), CanvasPlacement{}, true);
    }
    return items_;
}

// Returns a copy, since the builder and its list end with this call.
std::vector<DrawItem> BuildDrawList(engine::Engine& engine) {
    DrawListBuilder builder;
    return builder.Build(engine);
}

namespace {

// The 64-bit FNV-1a hash: each byte is mixed in by xor and then multiplied, so the order of the
// bytes counts.
class Hasher {
  public:
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= p[i];
            h_ *= 1099511628211ull;
        }
    }
    template <class T>
    void Value(const T& v) {
        // Hashes the raw bytes, so T must have no padding or pointers; otherwise equal values
        // could hash differently.
        Bytes(&v, sizeof v);
    }
    void String(const std::string& s) {
        // The length goes in first, so that "ab" followed by "c" differs from "a" followed by
        // "bc".
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 14695981039346656037ull;
};

}  // namespace

// A new DrawItem field that affects the picture must be added here as well, or a change in it
// alone would leave the digest as it was.
std::uint64_t ItemDigest(const DrawItem& i) {
    Hasher h;
    h.Value(i.kind);
    h.String(i.sprite);
    h.String(i.text);
    const float f[] = {i.center.x,    i.center.y,    i.size.x,      i.size.y,    i.angle,
                       i.tint.r,      i.tint.g,      i.tint.b,      i.tint.a,    i.fillAmount,
                       i.lineSpacing, i.textScale.x, i.textScale.y, i.clipMin.x, i.clipMin.y,
                       i.clipMax.x,   i.clipMax.y,   i.sliceScale};
    h.Bytes(f, sizeof f);
    // Flags and enums are widened to int, so the array has no padding bytes to hash.
    const int n[] = {i.flipX,      i.flipY,          i.filled,    static_cast<int>(i.fillMethod),
                     i.fillOrigin, i.preserveAspect, i.fontPx,    i.bold,
                     i.hAlign,     i.vAlign,         i.wrapWidth, i.clipped,
                     i.sliced};
    h.Bytes(n, sizeof n);
    return h.value();
}

std::uint64_t Digest(const std::vector<DrawItem>& items) {
    Hasher h;
    h.Value(items.size());
    // Items are hashed in paint order, so swapping two different items changes the result.
    for (const auto& i : items) h.Value(ItemDigest(i));
    return h.value();
}

}  // namespace desktop
