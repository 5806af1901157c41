#pragma once
// The game's typeface (WenQuanYi Micro Hei: Chinese and Latin in one face),
// opened once per pixel size and weight.
#include <map>
#include <string>
#include <utility>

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

    // The face at px pixels; nullptr (logged once) when the font cannot be opened.
    TTF_Font* Get(int px, bool bold);
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    bool ttfReady_ = false;
    bool failed_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace desktop
