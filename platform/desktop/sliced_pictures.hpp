#pragma once
// Sliced pictures (cards, chips, buttons) made whole at the size they are
// drawn at, once they keep that size for two paints in a row. A made one is
// copied pixel for pixel, so a paint cut by the box that changed gives the
// same pixels as a whole one, and the box need not grow to hold the card
// (a panel behind a pulsing tile stays unpainted). Unused ones are dropped.
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>

#include "platform/desktop/kept_textures.hpp"
#include "platform/desktop/sdl_handles.hpp"

namespace desktop {

class SlicedPictures {
  public:
    // Paints a made picture may go unused before it is dropped.
    static constexpr long kKeepPaints = KeptTextures<int>::kKeepPaints;

    // What a sliced picture looks like at one size: the picture and its
    // layout (output size and slice scale, in fixed steps).
    using Key = std::tuple<std::string, int, int, int>;

    explicit SlicedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The whole picture for key, w × h output pixels, made by drawPieces
    // into a cleared target at its origin; nullptr while not worth making
    // (first asked for in this paint) or when the renderer cannot make it.
    SDL_Texture* Get(const Key& key, int w, int h, const std::function<void()>& drawPieces);
    // True when made, so Get returns it.
    bool Has(const Key& key) const { return entries_.Has(key); }
    // Keeps a made picture as if asked for in this paint (its item was not painted).
    void Keep(const Key& key) { entries_.Keep(key); }
    // Ends a paint: drops pictures not asked for in kKeepPaints paints.
    void EndPaint() { entries_.EndPaint(); }
    void Clear() { entries_.Clear(); }

    long made() const { return made_; }
    std::size_t size() const { return entries_.size(); }

  private:
    SDL_Renderer* renderer_;
    KeptTextures<Key> entries_;
    long made_ = 0;
};

}  // namespace desktop
