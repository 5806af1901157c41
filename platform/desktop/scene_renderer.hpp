#pragma once
// Paints a paint list with an SDL renderer (GPU or software), keeping the
// textures of pictures and texts between frames.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/dirty_region.hpp"
#include "platform/desktop/draw_list.hpp"
#include "platform/desktop/letterbox.hpp"
#include "platform/desktop/scaled_pictures.hpp"
#include "platform/desktop/sdl_handles.hpp"
#include "platform/desktop/sliced_pictures.hpp"
#include "platform/desktop/text_cache.hpp"

namespace engine {
class Resources;
}

namespace desktop {

class Fonts;

// Colour of the bars around the game picture.
inline constexpr SDL_Color kLetterboxColor{18, 24, 33, 255};

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, engine::Resources& resources, Fonts& fonts);

    // Paints the list into the viewport, bars around it; does not present.
    // With onlyChanges (for a target that keeps its pixels between paints)
    // only the box that changed since the last paint is painted again.
    // Returns that box in output pixels (empty: nothing painted), or nullopt
    // after a paint of the whole target.
    std::optional<PixelBox> Paint(const std::vector<DrawItem>& items, const Viewport& viewport,
                                  bool onlyChanges = false);

    // Paints a picture may go undrawn before its texture is dropped.
    static constexpr long kKeepPaints = 180;

    TextCache& texts() { return texts_; }
    const ScaledPictures& scaledPictures() const { return scaled_; }
    const SlicedPictures& slicedPictures() const { return sliced_; }
    // Pictures turned into textures so far.
    std::size_t spriteTextures() const { return sprites_.size(); }

  private:
    struct Picture {
        TexturePtr texture;
        int w = 0;
        int h = 0;
        engine::PixelInsets border;
        engine::PixelInsets outset;
        long lastPaint = 0;
        // Every pixel alike (a plain picture tinted): any scale samples it
        // the same, and it is painted as a fill of that colour.
        bool uniform = false;
        engine::Color colour;
    };
    // Drops the textures (and generated pixels) of pictures not drawn for
    // kKeepPaints paints: a screen left behind (its teaching cards, say)
    // keeps no memory.
    void DropUnusedPictures();
    const Picture* PictureFor(const std::string& path);
    // Where a sliced picture's nine pieces go: the outer rectangle in whole
    // pixels and the pieces' edges inside it, which depend on its size and
    // slice scale only (so one made picture serves wherever it is drawn).
    struct SliceGeometry {
        int x = 0, y = 0, w = 0, h = 0;
        int xs[4] = {};
        int ys[4] = {};
        float scale = 1.0f;  // output pixels per picture pixel of the corners
        SlicedPictures::Key key;
    };
    SliceGeometry SliceGeometryOf(const DrawItem& item, const Picture& picture) const;
    // The output pixels an item may touch (its text is rasterised if new).
    PixelBox BoxOf(const DrawItem& item);
    // True when the item is copied pixel for pixel (no sampling): a paint
    // cut by the box that changed then gives the same pixels as a whole one.
    bool CopiedAsIs(const DrawItem& item);
    void PaintQuad(const DrawItem& item);
    void PaintSliced(const DrawItem& item, const Picture& picture);
    // Draws the nine pieces with their top-left at (x, y); `asMade` copies
    // them untinted for a made picture.
    void PaintPieces(const DrawItem& item, const Picture& picture, const SliceGeometry& g, int x,
                     int y, bool asMade);
    void PaintText(const DrawItem& item);
    void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, float angle,
              const SDL_FPoint* pivot, SDL_RendererFlip flip);
    void PaintGeometry(const DrawItem& item, SDL_Texture* texture, engine::Vec2 size);
    // Limits painting to the item's clip rectangle and the box being painted
    // again; nullptr and no such box paint everywhere.
    void ClipTo(const DrawItem* item);

    SDL_Renderer* renderer_;
    engine::Resources& resources_;
    TextCache texts_;
    ScaledPictures scaled_;
    SlicedPictures sliced_;
    std::map<std::string, Picture> sprites_;
    std::set<std::string> missing_;
    unsigned long pixelsGeneration_ = 0;
    long paint_ = 0;
    Viewport viewport_{};
    DirtyRegion dirty_;
    std::vector<PaintedItem> painted_;
    std::optional<SDL_Rect> only_;  // viewport pixels painted again, when not all
    std::vector<bool> grownInto_;   // items the box grew to hold, by index
    bool makeWhole_ = false;        // the item being painted is one of them
    bool clipping_ = false;
    SDL_Rect clip_{};
};

}  // namespace desktop
