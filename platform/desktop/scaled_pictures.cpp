/*
 * Shrinks pictures by area averaging and keeps the results as textures. ScaledPictures::Get notes
 * each ask for a smaller size, but makes the texture only when the size was also asked for in the
 * paint before, or when it comes back after a pause and the paint's budget allows it; until then
 * it returns null. EndPaint ages the entries and refills that budget, so it belongs at the end of
 * each paint.
 */
#include "platform/desktop/scaled_pictures.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace desktop {

namespace {

// The part of each source pixel that one output pixel along an axis covers.
struct Span {
    // weights[k] belongs to source pixel first + k, and the weights of one span add up to about 1.
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(static_cast<std::size_t>(to));
    // Going from 5 pixels to 2 gives k = 2.5: output 0 takes pixels 0, 1 and 2 with weights 0.4,
    // 0.4 and 0.2, and output 1 takes pixels 2, 3 and 4 with 0.2, 0.4 and 0.4.
    const double k = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double a = i * k, b = (i + 1) * k;
        Span& s = spans[static_cast<std::size_t>(i)];
        s.first = static_cast<int>(std::floor(a));
        // ceil(b) - 1 is the last pixel the span reaches into; the cap keeps a rounding error in b
        // from running past the source.
        const int last = std::min(from - 1, static_cast<int>(std::ceil(b)) - 1);
        for (int p = s.first; p <= last; ++p) {
            const double cover = std::min<double>(b, p + 1) - std::max<double>(a, p);
            s.weights.push_back(static_cast<float>(std::max(0.0, cover) / k));
        }
    }
    return spans;
}

}  // namespace

engine::Bitmap ScaleBitmap(const engine::Bitmap& source, int w, int h) {
    engine::Bitmap out{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 0), {}, {}};
    const int sw = source.width, sh = source.height;
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 ||
        source.rgba.size() < static_cast<std::size_t>(sw) * sh * 4) {
        return out;
    }
    // Alpha-weighted colour, first along rows, then along columns.
    std::vector<float> rows(static_cast<std::size_t>(w) * sh * 4, 0.0f);
    const std::vector<Span> across = Spans(sw, w), down = Spans(sh, h);
    for (int y = 0; y < sh; ++y) {
        const std::uint8_t* src = source.rgba.data() + static_cast<std::size_t>(y) * sw * 4;
        float* dst = rows.data() + static_cast<std::size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            const Span& s = across[static_cast<std::size_t>(x)];
            float acc[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < s.weights.size(); ++k) {
                const std::uint8_t* p = src + (s.first + static_cast<int>(k)) * 4;
                // Weighting by alpha keeps the hidden colour of transparent pixels out of the
                // edges: opaque red averaged half and half with transparent black ends as full red
                // at alpha 128, not as dark red.
                const float a = p[3] * s.weights[k];
                acc[0] += p[0] * a;
                acc[1] += p[1] * a;
                acc[2] += p[2] * a;
                acc[3] += a;
            }
            std::copy(acc, acc + 4, dst + x * 4);
        }
    }
    for (int y = 0; y < h; ++y) {
        const Span& s = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < s.weights.size(); ++k) {
                const float* p =
                    rows.data() +
                    (static_cast<std::size_t>(s.first + static_cast<int>(k)) * w + x) * 4;
                for (int c = 0; c < 4; ++c) acc[c] += p[c] * s.weights[k];
            }
            std::uint8_t* o = out.rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            const float alpha = acc[3];
            for (int c = 0; c < 3; ++c) {
                // Undoes the alpha weighting; a fully transparent pixel gets 0 instead of a
                // division by zero.
                const float v = alpha > 0.0f ? acc[c] / alpha : 0.0f;
                o[c] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
            }
            o[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 255.0f)));
        }
    }
    return out;
}

SDL_Texture* ScaledPictures::Get(const std::string& path, int sourceW, int sourceH, int w, int h,
                                 const std::function<const engine::Bitmap*()>& source) {
    // Enlarging either axis or keeping the exact size is turned away before an entry is noted, so
    // entries_ holds only real reductions.
    if (w <= 0 || h <= 0 || w > sourceW || h > sourceH || (w == sourceW && h == sourceH)) {
        return nullptr;
    }
    const auto ask = entries_.Asked(std::make_tuple(path, w, h));
    auto& entry = ask.entry;
    // A size that comes back (a pulse going to and fro) is made too, a few
    // a paint, so that its next rounds are copied instead of scaled.
    const bool cameBack = !ask.first && !ask.askedLastPaint && revisitsMade_ < kRevisitsPerPaint;
    // A size seen for the first time stops here with null, so an animation running through many
    // sizes costs no scaling. A failed size is not retried while its entry is kept.
    if (entry.texture || entry.failed || !(ask.askedLastPaint || cameBack)) {
        return entry.texture.get();
    }
    // Only comebacks use up the budget; sizes repeated from the last paint are made without a
    // limit.
    if (!ask.askedLastPaint) ++revisitsMade_;
    const engine::Bitmap* pixels = source ? source() : nullptr;
    if (pixels) {
        engine::Bitmap scaled = ScaleBitmap(*pixels, w, h);
        // The surface borrows the memory of scaled, which must stay alive until the texture has
        // been created from it.
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(scaled.rgba.data(), w, h, 32, w * 4,
                                                              SDL_PIXELFORMAT_RGBA32));
        if (surface) entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    }
    if (!entry.texture) {
        spdlog::debug("cannot make '{}' at {}x{}: {}", path, w, h, SDL_GetError());
        entry.failed = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    ++made_;
    return entry.texture.get();
}

// Refreshes the age of a texture already made; a size without one is ignored, and nothing is
// scaled.
void ScaledPictures::Keep(const std::string& path, int w, int h) {
    entries_.Keep(std::make_tuple(path, w, h));
}

bool ScaledPictures::Has(const std::string& path, int w, int h) const {
    return entries_.Has(std::make_tuple(path, w, h));
}

void ScaledPictures::EndPaint() {
    entries_.EndPaint();
    revisitsMade_ = 0;
}

}  // namespace desktop
