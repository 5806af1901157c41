#pragma once
// Sliced pictures (cards, chips, buttons) made whole at the size they are
// drawn at, once the box that changed had to grow to hold one (painted in
// pieces, a cut card samples anew). A made one is copied pixel for pixel, so
// from then on the box may cut it: a panel behind a pulsing tile stays
// unpainted. Only pictures that are cut are made; unused ones are dropped.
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

    // The whole picture for key, w × h output pixels; with `make` (the
    // picture was about to be cut) made first by drawPieces into a cleared
    // target at its origin. nullptr when not made (or the renderer cannot).
    SDL_Texture* Get(const Key& key, int w, int h, bool make,
                     const std::function<void()>& drawPieces);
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
