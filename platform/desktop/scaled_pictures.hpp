#pragma once
// Pictures scaled to the size they are drawn at, made once with an area
// filter: a resting tile is then copied pixel for pixel instead of being
// scaled down from its full-size picture in every frame. A size is made once
// it is asked for in two paints in a row, or when it comes back (a pulse
// going to and fro; a few a paint); the sizes of a scale animation that come
// once paint from the full picture. Sizes unused for a while are dropped.
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>

#include "platform/desktop/kept_textures.hpp"
#include "platform/desktop/sdl_handles.hpp"
#include "platform/engine/resources.hpp"

namespace desktop {

// The bitmap scaled to w × h by averaging the pixels each output pixel
// covers, alpha-weighted so transparent neighbours never darken an edge.
engine::Bitmap ScaleBitmap(const engine::Bitmap& source, int w, int h);

class ScaledPictures {
  public:
    // Paints a size may go unused before its picture is dropped.
    static constexpr long kKeepPaints = KeptTextures<int>::kKeepPaints;
    // Sizes made in one paint because they came back.
    static constexpr int kRevisitsPerPaint = 2;

    explicit ScaledPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The picture of path (full size sourceW × sourceH, pixels from source
    // when they are needed) at w × h; nullptr while that size is not worth
    // making (first asked for in this paint), when the picture is not larger
    // (scaling up is left to the renderer) or when it cannot be made.
    SDL_Texture* Get(const std::string& path, int sourceW, int sourceH, int w, int h,
                     const std::function<const engine::Bitmap*()>& source);
    // Keeps a made size as if asked for in this paint (its item was left
    // unpainted because it did not change).
    void Keep(const std::string& path, int w, int h);
    // True when the size is made, so Get returns it.
    bool Has(const std::string& path, int w, int h) const;
    // Ends a paint: drops sizes not asked for in kKeepPaints paints.
    void EndPaint();
    // Drops every scaled picture (their sources changed).
    void Clear() { entries_.Clear(); }

    // Scaled pictures made so far, and held now.
    long made() const { return made_; }
    std::size_t size() const { return entries_.size(); }

  private:
    SDL_Renderer* renderer_;
    KeptTextures<std::tuple<std::string, int, int>> entries_;
    long made_ = 0;
    int revisitsMade_ = 0;
};

}  // namespace desktop
