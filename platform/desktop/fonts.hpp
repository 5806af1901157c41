#pragma once
// The game's typeface (WenQuanYi Micro Hei: Chinese and Latin in one face),
// opened once and set to the pixel size and weight asked for: a face opened
// per size would hold its own tables and glyph cache (hundreds of KiB each),
// while texts are rasterised rarely (they are kept as textures).
#include <string>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace desktop {

// The font file: $NUMBLOOM_FONT when set, else the system's WenQuanYi Micro Hei.
std::string DefaultFontPath();

class Fonts {
  public:
    explicit Fonts(std::string path = DefaultFontPath());
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // The face at px pixels, valid until the next call; nullptr (logged
    // once) when the font cannot be opened.
    TTF_Font* Get(int px, bool bold);
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    bool ttfReady_ = false;
    bool failed_ = false;
    TTF_Font* font_ = nullptr;
    int px_ = 0;
    bool bold_ = false;
};

}  // namespace desktop
