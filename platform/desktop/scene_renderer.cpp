/*
 * Draws a list of items in order through SDL, either the whole output or just the box that changed
 * since the last paint. Paint first gives each item a digest and a box, lets the tracker turn
 * these into the area to redraw, then clips to it and paints the items that touch it. Textures are
 * made on demand and aged by a paint counter, while scaled, sliced and text copies live in caches
 * that must be told when a paint ends. BoxOf has to cover whatever the painting methods draw, or
 * old pixels stay on the screen.
 */
#include "platform/desktop/scene_renderer.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/engine/resources.hpp"

namespace desktop {

namespace {

using engine::Vec2;

using engine::kPi;

// Clamps before rounding, so 1.2 gives 255 instead of wrapping; 0.5 gives 127.5, rounded to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const engine::Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// The soft dot particles are drawn with: full in the middle, fading out.
engine::Bitmap ParticleDot() {
    // The bitmap starts as opaque white and just its alpha is rewritten, so the tint alone gives a
    // particle its colour.
    constexpr int n = 32;
    engine::Bitmap b{n, n, std::vector<std::uint8_t>(n * n * 4, 255), {}, {}};
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Distances are taken at pixel centres in a square from -1 to 1: column 0 lies at 0.5
            // / 32 * 2 - 1 = -0.96875.
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Alpha is full up to radius 0.35 and falls to 0 at 1. At r = 0.675 the base is 0.5,
            // its power about 0.354 and the alpha about 0.646, stored as 164. The inner max keeps
            // a negative base away from pow, which would give NaN.
            const float a =
                std::clamp(1.0f - std::pow(std::max(0.0f, r - 0.35f) / 0.65f, 1.5f), 0.0f, 1.0f);
            b.rgba[(y * n + x) * 4 + 3] = static_cast<std::uint8_t>(r >= 1.0f ? 0 : a * 255);
        }
    }
    return b;
}

// A point of the unit square (u right, v down) on the way from the centre
// towards the direction phi, measured clockwise from up.
SDL_FPoint SquareEdge(float phi) {
    // Stretches the direction until its larger component is 0.5. Phi 0 gives (0.5, 0), the middle
    // of the top edge; phi of 45 degrees gives the corner (1, 0). Sine and cosine are not both
    // zero, so the division holds.
    const float dx = std::sin(phi), dy = -std::cos(phi);
    const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

// Tint, position, angle and textScale are not part of the key, so a text that moves, turns or
// changes colour keeps its rendered block.
TextKey TextKeyOf(const DrawItem& item) {
    return {item.text,
            TextBlockStyle{item.fontPx, item.bold, item.hAlign, item.lineSpacing, item.wrapWidth}};
}

// Where a rendered text block goes inside its item's box (before turning).
SDL_FRect TextPlace(const DrawItem& item, const TextCache::Entry& entry) {
    // Alignment 0 is left or top, 2 is right or bottom, other values centre. A block 60 wide in a
    // box 200 wide centred at 100 starts at 0, 70 or 140.
    const float w = entry.w * item.textScale.x, h = entry.h * item.textScale.y;
    float x = item.center.x - w * 0.5f;
    if (item.hAlign == 0) x = item.center.x - item.size.x * 0.5f;
    if (item.hAlign == 2) x = item.center.x + item.size.x * 0.5f - w;
    float y = item.center.y - h * 0.5f;
    if (item.vAlign == 0) y = item.center.y - item.size.y * 0.5f;
    if (item.vAlign == 2) y = item.center.y + item.size.y * 0.5f - h;
    return {x, y, w, h};
}

// The size a picture is drawn at: the item's, or inside it at the
// picture's own proportions.
Vec2 DrawnSize(const DrawItem& item, int pictureW, int pictureH) {
    // The smaller ratio wins so that both sides fit: a 200 × 100 picture in a 100 × 100 item gets
    // k = 0.5 and is drawn 100 × 50. A picture without a size takes the item's, which avoids
    // dividing by zero.
    if (!item.preserveAspect || pictureW <= 0 || pictureH <= 0) return item.size;
    const float k = std::min(item.size.x / pictureW, item.size.y / pictureH);
    return {pictureW * k, pictureH * k};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, engine::Resources& resources, Fonts& fonts)
    : renderer_(renderer),
      resources_(resources),
      texts_(renderer, fonts),
      scaled_(renderer),
      sliced_(renderer) {
    // The fills in PaintQuad rely on this mode for their alpha; the Clear item switches it off and
    // must put it back.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Finds or makes the texture and stamps it with the current paint, which keeps it from being
// dropped. A failure is remembered in missing_, so it is neither retried nor logged again until
// the pixels' generation changes. The pointer leads into sprites_, whose entries go in
// DropUnusedPictures or when Paint clears them, so don't hold it beyond a paint.
const SceneRenderer::Picture* SceneRenderer::PictureFor(const std::string& path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) {
        it->second.lastPaint = paint_;
        return &it->second;
    }
    if (missing_.count(path)) return nullptr;
    engine::Bitmap dot;
    const engine::Bitmap* bitmap = nullptr;
    if (path == kParticleDot) {
        dot = ParticleDot();
        bitmap = &dot;
    } else {
        bitmap = resources_.SpritePixels(path);
    }
    // The surface below reads width * height * 4 bytes straight from the buffer, so a shorter one
    // must be turned away here. The check also ensures that the first pixel exists.
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 ||
        bitmap->rgba.size() < static_cast<std::size_t>(bitmap->width) * bitmap->height * 4) {
        spdlog::warn("no picture under '{}'; it is not drawn", path);
        missing_.insert(path);
        return nullptr;
    }
    // The surface borrows the pixels instead of copying them, so the bitmap, or the local dot,
    // must outlive it. The texture gets its own copy.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(bitmap->rgba.data()), bitmap->width, bitmap->height, 32,
        bitmap->width * 4, SDL_PIXELFORMAT_RGBA32));
    Picture picture;
    if (surface) picture.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!picture.texture) {
        spdlog::warn("cannot make a texture of '{}': {}", path, SDL_GetError());
        missing_.insert(path);
        return nullptr;
    }
    SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeLinear);
    picture.w = bitmap->width;
    picture.h = bitmap->height;
    picture.border = bitmap->border;
    picture.outset = bitmap->outset;
    picture.lastPaint = paint_;
    const std::uint8_t* const first = bitmap->rgba.data();
    const std::size_t bytes = static_cast<std::size_t>(bitmap->width) * bitmap->height * 4;
    // Compares each pixel with the first and stops at the first difference. A picture of one pixel
    // never enters the loop and counts as uniform, which lets PaintQuad fill a rectangle instead
    // of sampling.
    picture.uniform = true;
    for (std::size_t at = 4; at < bytes && picture.uniform; at += 4) {
        picture.uniform = std::memcmp(first, first + at, 4) == 0;
    }
    picture.colour = engine::Color::Bytes(first[0], first[1], first[2], first[3]);
    return &sprites_.emplace(path, std::move(picture)).first->second;
}

// Age is counted in paints, not time. BoxOf asks for the pictures of items that end up unpainted
// too, so a still picture in the list does not age out.
void SceneRenderer::DropUnusedPictures() {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (paint_ - it->second.lastPaint > kKeepPaints) {
            // The pixels stay while the texture does: scaled copies are made from them.
            if (it->first != kParticleDot) resources_.ReleasePixels(it->first);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns the repainted box in output coordinates, an empty box when nothing had to change, or
// nullopt when everything was painted.
std::optional<PixelBox> SceneRenderer::Paint(const std::vector<DrawItem>& items,
                                             const Viewport& viewport, bool onlyChanges) {
    // Must come before the boxes are worked out, since BoxOf and CopiedAsIs already fetch pictures
    // and would pick up the old textures.
    if (pixelsGeneration_ != resources_.pixelsGeneration()) {
        // Some pictures were made anew: textures of the old ones must go.
        pixelsGeneration_ = resources_.pixelsGeneration();
        sprites_.clear();
        missing_.clear();
        scaled_.Clear();
        sliced_.Clear();
        dirty_.Forget();
    }
    // BoxOf reads viewport_ for its offsets and for the size of a Clear, so it is set before the
    // loop.
    viewport_ = viewport;
    painted_.clear();
    for (const DrawItem& item : items) {
        // Plain fills and pictures copied as they are come out the same when
        // cut; scaled and turned pictures are sampled anew.
        const bool cut = item.kind == DrawKind::Clear ||
                         (item.kind == DrawKind::Quad && item.sprite.empty() && item.angle == 0.0f) ||
                         CopiedAsIs(item);
        // BoxOf does more than measure: it also marks the item's cached copies as used in this
        // paint.
        painted_.push_back({ItemDigest(item), BoxOf(item), cut});
    }
    const PixelBox whole{viewport.x, viewport.y, viewport.x + viewport.w, viewport.y + viewport.h};
    // Asked even for a full paint, so that the tracker sees these items before the result is
    // thrown away.
    std::optional<PixelBox> dirty = dirty_.Next(painted_, whole);
    if (!onlyChanges) dirty.reset();
    // Made whole also when the grown box ends up a full paint.
    grownInto_.assign(items.size(), false);
    if (onlyChanges) {
        for (const std::size_t i : dirty_.grownInto()) grownInto_[i] = true;
    }
    only_.reset();
    if (dirty) {
        // Nothing to redraw, yet the caches were asked for entries while measuring, so their paint
        // is ended and counted like any other.
        if (dirty->empty()) {
            texts_.EndFrame();
            scaled_.EndPaint();
            sliced_.EndPaint();
            ++paint_;
            return dirty;
        }
        // The dirty box is in output coordinates, the clip relative to the viewport: with the
        // viewport at x = 100, a box from 130 to 180 becomes x = 30, w = 50.
        only_ = SDL_Rect{dirty->x0 - viewport.x, dirty->y0 - viewport.y, dirty->x1 - dirty->x0,
                         dirty->y1 - dirty->y0};
    } else {
        // The bars around the viewport are painted in this branch alone; a partial paint stays
        // inside the viewport.
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, kLetterboxColor.r, kLetterboxColor.g, kLetterboxColor.b,
                               255);
        SDL_RenderClear(renderer_);
    }
    const SDL_Rect vp{viewport.x, viewport.y, viewport.w, viewport.h};
    SDL_RenderSetViewport(renderer_, &vp);
    clipping_ = true;  // the viewport change may have reset it: set it anew
    ClipTo(nullptr);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        // painted_ runs parallel to items. An item that merely touches the dirty box is still
        // drawn in its place in the order, so overlaps blend as before, and the clip cuts off the
        // rest.
        if (dirty && !Overlap(painted_[i].box, *dirty)) continue;
        ClipTo(item.clipped ? &item : nullptr);
        switch (item.kind) {
            case DrawKind::Clear: {
                const SDL_Color c = ToSdl(item.tint);
                // The background replaces what is there, with alpha forced to 255. In a partial
                // paint the clip limits this fill to the dirty box.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
                const SDL_Rect all{0, 0, viewport.w, viewport.h};
                SDL_RenderFillRect(renderer_, &all);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                break;
            }
            case DrawKind::Quad:
                // Hands the tracker's wish for a whole copy to PaintSliced, and is reset so that
                // it holds for this item alone.
                makeWhole_ = grownInto_[i];
                PaintQuad(item);
                makeWhole_ = false;
                break;
            case DrawKind::Text:
                PaintText(item);
                break;
        }
    }
    // Must be emptied before ClipTo(nullptr), which would otherwise fall back to the dirty box and
    // leave the renderer clipped.
    only_.reset();
    ClipTo(nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    texts_.EndFrame();
    scaled_.EndPaint();
    sliced_.EndPaint();
    DropUnusedPictures();
    // Counted up last, so that everything used while measuring and painting carries the same paint
    // number.
    ++paint_;
    return dirty;
}

// Combines the item's own clip with the dirty box in only_; with a null item the dirty box alone
// remains, or no clip at all.
void SceneRenderer::ClipTo(const DrawItem* item) {
    std::optional<SDL_Rect> rect = only_;
    if (item) {
        // Rounds outwards so that partly covered pixels stay in: a clip from 10.4 to 20.2 becomes
        // 10 to 21, 11 wide.
        const int x0 = static_cast<int>(std::floor(item->clipMin.x));
        const int y0 = static_cast<int>(std::floor(item->clipMin.y));
        const int x1 = static_cast<int>(std::ceil(item->clipMax.x));
        const int y1 = static_cast<int>(std::ceil(item->clipMax.y));
        SDL_Rect own{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        // Without overlap the clip becomes an empty rectangle rather than none, because none would
        // let the whole item through.
        if (rect && !SDL_IntersectRect(&own, &*rect, &own)) own = {0, 0, 0, 0};
        rect = own;
    }
    if (!rect) {
        if (clipping_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipping_ = false;
        return;
    }
    if (clipping_ && SDL_RectEquals(&*rect, &clip_)) return;
    SDL_RenderSetClipRect(renderer_, &*rect);
    clip_ = *rect;
    clipping_ = true;
}

// The area the item can touch, in output coordinates, or an empty box when it draws nothing. It
// needs the same placement rules as the painting methods, so a change to one must be made in the
// other.
PixelBox SceneRenderer::BoxOf(const DrawItem& item) {
    // A margin for rounding and the filtering of scaled and turned pictures.
    constexpr float kMargin = 2.0f;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Turns the four corners about the pivot and takes their extremes: a 100 × 20 rectangle turned
    // by 90 degrees about its centre gets a box 20 wide and 100 high. The huge start values give
    // way to the first corner.
    const auto around = [&](Vec2 pivot, Vec2 min, Vec2 max, float degrees) {
        const float a = degrees * kPi / 180.0f, ca = std::cos(a), sa = std::sin(a);
        x0 = y0 = 1e30f;
        x1 = y1 = -1e30f;
        for (const Vec2 corner : {min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}}) {
            const float dx = corner.x - pivot.x, dy = corner.y - pivot.y;
            const float x = pivot.x + dx * ca - dy * sa, y = pivot.y + dx * sa + dy * ca;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    };
    switch (item.kind) {
        case DrawKind::Clear:
            x1 = static_cast<float>(viewport_.w), y1 = static_cast<float>(viewport_.h);
            break;
        case DrawKind::Quad: {
            const Vec2 half{std::fabs(item.size.x) * 0.5f, std::fabs(item.size.y) * 0.5f};
            // A sliced picture's shadow reaches past the item's rectangle.
            engine::PixelInsets out{};
            if (item.sliced) {
                if (const Picture* picture = PictureFor(item.sprite)) {
                    out = picture->outset;
                    // Marks the made copy as used even if the item is then skipped, so a resting
                    // panel does not lose it.
                    sliced_.Keep(SliceGeometryOf(item, *picture).key);
                }
            }
            // Outsets are in picture pixels: 8 at a sliceScale of 0.5 reach 4 pixels further out.
            // A factor of 0 removes them for unsliced pictures.
            const float k = item.sliced ? item.sliceScale : 0.0f;
            // Takes the item's full rectangle even when preserveAspect draws a smaller picture
            // inside it; a box too large costs some repainting, one too small leaves stale pixels.
            around(
                item.center,
                {item.center.x - half.x - out.left * k, item.center.y - half.y - out.top * k},
                {item.center.x + half.x + out.right * k, item.center.y + half.y + out.bottom * k},
                item.angle);
            if (!item.sprite.empty() && item.sprite != kParticleDot) {
                // Its picture at the drawn size stays made while it is not painted.
                if (const Picture* picture = PictureFor(item.sprite)) {
                    const Vec2 size = DrawnSize(item, picture->w, picture->h);
                    scaled_.Keep(item.sprite, static_cast<int>(std::lround(size.x)),
                                 static_cast<int>(std::lround(size.y)));
                }
            }
            break;
        }
        case DrawKind::Text: {
            const TextCache::Entry* entry = texts_.Get(TextKeyOf(item));
            // PaintText draws nothing without an entry either, so the empty box is right.
            if (!entry) return {};
            const SDL_FRect r = TextPlace(item, *entry);
            around(item.center, {r.x, r.y}, {r.x + r.w, r.y + r.h}, item.angle);
            break;
        }
    }
    PixelBox box{
        static_cast<int>(std::floor(x0 - kMargin)), static_cast<int>(std::floor(y0 - kMargin)),
        static_cast<int>(std::ceil(x1 + kMargin)), static_cast<int>(std::ceil(y1 + kMargin))};
    if (item.clipped) {
        // Rounded the same way as in ClipTo, so the box ends where the drawing is cut.
        box = Intersect(box, {static_cast<int>(std::floor(item.clipMin.x)),
                              static_cast<int>(std::floor(item.clipMin.y)),
                              static_cast<int>(std::ceil(item.clipMax.x)),
                              static_cast<int>(std::ceil(item.clipMax.y))});
    }
    if (box.empty()) return {};
    // Moves the box from viewport to output coordinates; Paint takes the offset off again for
    // only_.
    return {box.x0 + viewport_.x, box.y0 + viewport_.y, box.x1 + viewport_.x, box.y1 + viewport_.y};
}

// Picks the cheapest way that fits. A missing picture draws nothing, slices and partial fills go
// to their own methods, a uniform picture becomes a plain fill, and the rest is copied pixel for
// pixel where a copy of that size exists, or else scaled from the full picture.
void SceneRenderer::PaintQuad(const DrawItem& item) {
    Vec2 size = item.size;
    SDL_Texture* texture = nullptr;
    const Picture* picture = nullptr;
    if (!item.sprite.empty()) {
        picture = PictureFor(item.sprite);
        if (!picture) return;
        texture = picture->texture.get();
        if (item.sliced && !item.filled) {
            PaintSliced(item, *picture);
            return;
        }
        size = DrawnSize(item, picture->w, picture->h);
    }
    // A full fill shows the whole picture, so it takes the ordinary path below and can use the
    // kept copies.
    if (item.filled && item.fillAmount < 1.0f) {
        PaintGeometry(item, texture, size);
        return;
    }
    engine::Color tint = item.tint;
    if (texture && item.angle == 0.0f) {
        // A plain picture is a fill of its colour: no sampling at all.
        if (picture->uniform) {
            // Multiplying the two colours gives what a tinted sample of the picture would, and the
            // null texture leads on to the rectangle fill.
            tint = {tint.r * picture->colour.r, tint.g * picture->colour.g,
                    tint.b * picture->colour.b, tint.a * picture->colour.a};
            texture = nullptr;
        }
    }
    const SDL_Color c = ToSdl(tint);
    SDL_FRect dst{item.center.x - size.x * 0.5f, item.center.y - size.y * 0.5f, size.x, size.y};
    // The dot is drawn in code and not held by the resources, so there are no pixels to scale it
    // from.
    if (texture && item.sprite != kParticleDot) {
        // Drawn at a size it is kept at: copied as it is, not scaled again.
        const int w = static_cast<int>(std::lround(size.x));
        const int h = static_cast<int>(std::lround(size.y));
        // The position is rounded along with the size, as a copy at a fractional place would be
        // filtered again: centre 50.3 with width 20 starts at 40.3 and is put at 40.
        if (w == picture->w && h == picture->h) {
            dst = {std::round(item.center.x - w * 0.5f), std::round(item.center.y - h * 0.5f),
                   static_cast<float>(w), static_cast<float>(h)};
        } else if (SDL_Texture* exact = scaled_.Get(item.sprite, picture->w, picture->h, w, h, [&] {
                return resources_.SpritePixels(item.sprite);
            })) {
            texture = exact;
            dst = {std::round(item.center.x - w * 0.5f), std::round(item.center.y - h * 0.5f),
                   static_cast<float>(w), static_cast<float>(h)};
        }
    }
    if (!texture) {
        // A rectangle fill cannot turn, so a turned one is drawn as triangles. It has its plain
        // tint, since the uniform shortcut is limited to angle 0.
        if (item.angle != 0.0f) {
            PaintGeometry(item, nullptr, size);
            return;
        }
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    // The mods stay on a texture that several items may share, so they are set anew before the
    // copy.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    Copy(texture, nullptr, dst, item.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Lays the 3 × 3 grid of a sliced picture over its output rectangle. The cut lines in xs and ys
// count from the grid's own corner, so the same geometry serves on screen and in a made copy.
SceneRenderer::SliceGeometry SceneRenderer::SliceGeometryOf(const DrawItem& item,
                                                            const Picture& picture) const {
    const engine::PixelInsets& b = picture.border;
    const engine::PixelInsets& o = picture.outset;
    // The picture's outer edge around the item's rectangle, in output pixels.
    const float k = item.sliceScale;
    const float x0 = item.center.x - item.size.x * 0.5f - o.left * k;
    const float y0 = item.center.y - item.size.y * 0.5f - o.top * k;
    const float x3 = item.center.x + item.size.x * 0.5f + o.right * k;
    const float y3 = item.center.y + item.size.y * 0.5f + o.bottom * k;
    // Corners shrink together when the rectangle is smaller than they are.
    const float fit = std::min({1.0f, (x3 - x0) / std::max(1.0f, (b.left + b.right) * k),
                                (y3 - y0) / std::max(1.0f, (b.top + b.bottom) * k)});
    SliceGeometry g;
    // With borders of 20 and 20 at k = 1 and a width of 30, fit is 30 / 40 = 0.75 and each corner
    // becomes 15 wide. One factor serves both axes, so corners keep their proportions.
    g.scale = k * fit;
    g.x = static_cast<int>(std::lround(x0));
    g.y = static_cast<int>(std::lround(y0));
    // The width is rounded by itself, not taken between rounded edges: from 10.4 to 20.6 it is 10,
    // while the edges 10 and 21 would give 11 and change the key as the item moves.
    g.w = static_cast<int>(std::lround(x3 - x0));
    g.h = static_cast<int>(std::lround(y3 - y0));
    const auto px = [&](int v) { return static_cast<int>(std::lround(v * g.scale)); };
    // Whole-pixel edges so that neighbouring pieces leave no seam.
    g.xs[1] = std::min(px(b.left), g.w);
    // Keeps the cut lines in order when rounding makes the corners too wide: borders of 8 and 8 in
    // a width of 15 give 8 and max(8, 7) = 8, so the middle is empty and the right piece gets 7.
    g.xs[2] = std::max(g.xs[1], g.w - px(b.right));
    g.xs[3] = g.w;
    g.ys[1] = std::min(px(b.top), g.h);
    g.ys[2] = std::max(g.ys[1], g.h - px(b.bottom));
    g.ys[3] = g.h;
    // Position and tint are left out, so equal panels share one copy. The scale is kept in steps
    // of 1/1024: 0.75 becomes 768.
    g.key = {item.sprite, g.w, g.h, static_cast<int>(std::lround(g.scale * 1024.0f))};
    return g;
}

// Prefers one copy of the assembled picture and falls back to nine pieces when there is none or
// the item is turned.
void SceneRenderer::PaintSliced(const DrawItem& item, const Picture& picture) {
    const SliceGeometry g = SliceGeometryOf(item, picture);
    if (item.angle == 0.0f) {
        // Made whole once it had to be cut: copied as it is.
        if (SDL_Texture* whole = sliced_.Get(g.key, g.w, g.h, makeWhole_, [&] {
                // Laid out from 0, 0 and without the tint, which is applied when the copy is
                // drawn.
                PaintPieces(item, picture, g, 0, 0, true);
            })) {
            const SDL_Color c = ToSdl(item.tint);
            SDL_SetTextureColorMod(whole, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(whole, c.a);
            const SDL_Rect dst{g.x, g.y, g.w, g.h};
            SDL_RenderCopy(renderer_, whole, nullptr, &dst);
            return;
        }
    }
    PaintPieces(item, picture, g, g.x, g.y, false);
}

void SceneRenderer::PaintPieces(const DrawItem& item, const Picture& picture,
                                const SliceGeometry& g, int x, int y, bool asMade) {
    const engine::PixelInsets& b = picture.border;
    SDL_Texture* texture = picture.texture.get();
    // Drawn smaller than made: the pieces come from a copy scaled down once.
    float su = 1.0f, sv = 1.0f;
    // The source size at which border pixels map one to one to the output: a 64-pixel picture at
    // scale 0.5 needs a copy 32 wide.
    const int sw = static_cast<int>(std::lround(picture.w * g.scale));
    const int sh = static_cast<int>(std::lround(picture.h * g.scale));
    if (sw > 0 && sh > 0 && (sw < picture.w || sh < picture.h)) {
        if (SDL_Texture* exact = scaled_.Get(item.sprite, picture.w, picture.h, sw, sh, [&] {
                return resources_.SpritePixels(item.sprite);
            })) {
            texture = exact;
            // The factors come from the rounded size, so the cut lines fit the copy itself. If no
            // copy is available they stay 1 and the full picture is cut instead.
            su = static_cast<float>(sw) / picture.w;
            sv = static_cast<float>(sh) / picture.h;
        }
    }
    const auto at = [](int v, float s) { return static_cast<int>(std::lround(v * s)); };
    const int us[] = {0, at(b.left, su), at(picture.w - b.right, su), at(picture.w, su)};
    const int vs[] = {0, at(b.top, sv), at(picture.h - b.bottom, sv), at(picture.h, sv)};
    const SDL_Color c = asMade ? SDL_Color{255, 255, 255, 255} : ToSdl(item.tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // A made picture holds the pieces' own pixels, blended when it is drawn.
    if (asMade) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            const int left = x + g.xs[col], right = x + g.xs[col + 1];
            const int top = y + g.ys[row], bottom = y + g.ys[row + 1];
            // Drops pieces with nothing to show, such as those of a zero border or a middle
            // squeezed out by its corners.
            if (src.w <= 0 || src.h <= 0 || right <= left || bottom <= top) continue;
            const SDL_FRect dst{static_cast<float>(left), static_cast<float>(top),
                                static_cast<float>(right - left), static_cast<float>(bottom - top)};
            // Each piece turns about the item's centre.
            const SDL_FPoint pivot{item.center.x - left, item.center.y - top};
            // The pivot is measured from each piece's own corner, so all nine turn as one body. In
            // a made copy it does not fit the layout, but the angle is 0 there and Copy ignores
            // it.
            Copy(texture, &src, dst, item.angle, &pivot, SDL_FLIP_NONE);
        }
    }
    // The texture is shared with ordinary drawing; left unblended, its transparent pixels would
    // overwrite what lies below.
    if (asMade) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// Tells whether painting a part of the item gives the same pixels as painting it whole. It asks
// the caches with Has instead of Get, so the question makes no copies. The conditions mirror the
// paths in PaintQuad and PaintSliced and must change with them.
bool SceneRenderer::CopiedAsIs(const DrawItem& item) {
    if (item.kind != DrawKind::Quad || item.sprite.empty() || item.sprite == kParticleDot ||
        item.angle != 0.0f || item.flipX || item.flipY || (item.filled && item.fillAmount < 1.0f)) {
        return false;
    }
    const Picture* picture = PictureFor(item.sprite);
    if (!picture) return true;  // nothing is drawn
    if (item.sliced) return !item.filled && sliced_.Has(SliceGeometryOf(item, *picture).key);
    if (item.filled) return false;
    if (picture->uniform) return true;
    const Vec2 size = DrawnSize(item, picture->w, picture->h);
    const int w = static_cast<int>(std::lround(size.x));
    const int h = static_cast<int>(std::lround(size.y));
    // The same rounding as in PaintQuad, or the answer would be about another size than the one
    // drawn.
    return (w == picture->w && h == picture->h) || scaled_.Has(item.sprite, w, h);
}

// Draws the item as triangles, which can be turned, tinted and cut to a partial fill in one call.
// Without a texture the vertex colour alone fills them.
void SceneRenderer::PaintGeometry(const DrawItem& item, SDL_Texture* texture, Vec2 size) {
    const SDL_Color c = ToSdl(item.tint);
    const float a = item.angle * kPi / 180.0f;
    const float ca = std::cos(a), sa = std::sin(a);
    // Unit-square point (u right, v down) to a screen vertex.
    const auto vertex = [&](SDL_FPoint uv) {
        const float lx = (uv.x - 0.5f) * size.x, ly = (uv.y - 0.5f) * size.y;
        SDL_Vertex v;
        v.position = {item.center.x + lx * ca - ly * sa, item.center.y + lx * sa + ly * ca};
        v.color = c;
        // A flip mirrors the texture coordinates and leaves the position alone, so a fill still
        // starts from the same side.
        v.tex_coord = {item.flipX ? 1.0f - uv.x : uv.x, item.flipY ? 1.0f - uv.y : uv.y};
        return v;
    };
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    const float amount = item.filled ? std::clamp(item.fillAmount, 0.0f, 1.0f) : 1.0f;
    if (item.filled && item.fillMethod == engine::FillMethod::Radial360) {
        // A fan from the centre, clockwise from the origin side.
        static constexpr float kStart[] = {kPi, kPi * 0.5f, 0.0f,
                                           kPi * 1.5f};  // bottom, right, top, left
        const float start = kStart[std::clamp(item.fillOrigin, 0, 3)];
        // A quarter from the top runs from 0 to 90 degrees and passes the corner at 45: the points
        // (0.5, 0), (1, 0) and (1, 0.5) form two triangles with the centre.
        const float end = start + amount * 2.0f * kPi;
        std::vector<float> angles{start};
        // The corners are needed because a straight line between two edge points would cut them
        // off. Nine steps reach 4.25 pi, beyond the largest end of 3.5 pi, and the strict
        // comparison avoids doubled points.
        for (int k = 0; k < 9; ++k) {
            const float corner = kPi * 0.25f + k * kPi * 0.5f;
            if (corner > start && corner < end) angles.push_back(corner);
        }
        angles.push_back(end);
        verts.push_back(vertex({0.5f, 0.5f}));
        for (float phi : angles) verts.push_back(vertex(SquareEdge(phi)));
        for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) {
            indices.insert(indices.end(), {0, i, i + 1});
        }
    } else {
        // The same range sets both position and texture coordinates, so the picture is cut and not
        // squeezed. Origin 0 means left, or bottom for a vertical fill: an amount of 0.3 then
        // shows v from 0.7 to 1.
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (item.filled && item.fillMethod == engine::FillMethod::Horizontal) {
            if (item.fillOrigin == 0)
                u1 = amount;
            else
                u0 = 1 - amount;
        } else if (item.filled && item.fillMethod == engine::FillMethod::Vertical) {
            if (item.fillOrigin == 0)
                v0 = 1 - amount;
            else
                v1 = amount;
        }
        verts = {vertex({u0, v0}), vertex({u1, v0}), vertex({u1, v1}), vertex({u0, v1})};
        indices = {0, 1, 2, 0, 2, 3};
    }
    if (texture) {
        // The tint already travels in the vertex colours, so mods left by an earlier copy are set
        // back to neutral.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_, texture, verts.data(), static_cast<int>(verts.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

// Uses the same key and placement as BoxOf, which keeps the drawn block inside the measured box.
void SceneRenderer::PaintText(const DrawItem& item) {
    const TextCache::Entry* entry = texts_.Get(TextKeyOf(item));
    if (!entry) return;
    const SDL_FRect dst = TextPlace(item, *entry);
    const float x = dst.x, y = dst.y;
    const SDL_Color c = ToSdl(item.tint);
    SDL_SetTextureColorMod(entry->texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(entry->texture.get(), c.a);
    // Text turns about the item's centre, not its own: a left-aligned block starting at 0 in an
    // item centred at 100 has its pivot 100 from its left edge.
    const SDL_FPoint pivot{item.center.x - x, item.center.y - y};
    Copy(entry->texture.get(), nullptr, dst, item.angle, &pivot, SDL_FLIP_NONE);
}

void SceneRenderer::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst,
                         float angle, const SDL_FPoint* pivot, SDL_RendererFlip flip) {
    // The software renderer turns and flips through a scratch picture of the
    // whole item; a plain copy is drawn straight, only where it is not clipped.
    if (angle == 0.0f && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, texture, src, &dst);
    } else {
        // A null pivot, as PaintQuad passes, makes SDL turn the picture about the middle of dst.
        SDL_RenderCopyExF(renderer_, texture, src, &dst, angle, pivot, flip);
    }
}

}  // namespace desktop
