#pragma once
// Paints a paint list with an SDL renderer (GPU or software), keeping the
// textures of pictures and texts between frames.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/draw_list.hpp"
#include "platform/desktop/letterbox.hpp"
#include "platform/desktop/scaled_pictures.hpp"
#include "platform/desktop/sdl_handles.hpp"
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
    void Paint(const std::vector<DrawItem>& items, const Viewport& viewport);

    TextCache& texts() { return texts_; }
    const ScaledPictures& scaledPictures() const { return scaled_; }
    // Pictures turned into textures so far.
    std::size_t spriteTextures() const { return sprites_.size(); }

  private:
    struct Picture {
        TexturePtr texture;
        int w = 0;
        int h = 0;
        engine::PixelInsets border;
        engine::PixelInsets outset;
    };
    const Picture* PictureFor(const std::string& path);
    void PaintQuad(const DrawItem& item);
    void PaintSliced(const DrawItem& item, const Picture& picture);
    void PaintText(const DrawItem& item);
    void PaintGeometry(const DrawItem& item, SDL_Texture* texture, engine::Vec2 size);
    // Limits painting to the item's clip rectangle; nullptr paints everywhere.
    void ClipTo(const DrawItem* item);

    SDL_Renderer* renderer_;
    engine::Resources& resources_;
    TextCache texts_;
    ScaledPictures scaled_;
    std::map<std::string, Picture> sprites_;
    std::set<std::string> missing_;
    unsigned long pixelsGeneration_ = 0;
    Viewport viewport_{};
    bool clipping_ = false;
    SDL_Rect clip_{};
};

}  // namespace desktop
