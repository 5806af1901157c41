#pragma once
// Assets by resource path: sprites (single or cut from a sheet), audio clips
// and object templates. Pixels and samples are produced by generators on
// first use, so headless runs that never draw pay nothing for them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// Insets of a picture in its pixels, from each edge.
struct PixelInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// RGBA8 pixels, rows top to bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // Drawn sliced: the corners inside border keep their size, the edges
    // between them and the middle stretch.
    PixelInsets border;
    // How far the picture reaches beyond the rectangle it is drawn for (a
    // shadow, a glow), so that the rectangle stays the shape's own.
    PixelInsets outset;
};

// Mono float samples at 44.1 kHz.
struct Samples {
    int rate = 44100;
    std::vector<float> data;
};

class Resources {
  public:
    using BitmapGenerator = std::function<Bitmap()>;
    using SamplesGenerator = std::function<Samples()>;
    using TemplateBuilder = std::function<GameObject&(Engine&, GameObject* parent)>;

    // Sprites: a path such as "Sprites/icon/soundon"; sheet sprites are
    // reached as "<sheet path>/<sprite name>".
    void RegisterSprite(const std::string& path, BitmapGenerator generator);
    void RegisterSheet(const std::string& sheetPath, const std::vector<std::string>& names,
                       const std::function<Bitmap(const std::string& name)>& generator);
    bool HasSprite(const std::string& path) const { return sprites_.count(path) != 0; }
    // Names of the sprites of a sheet in registration order (empty if unknown).
    std::vector<std::string> SheetSprites(const std::string& sheetPath) const;
    // Pixels of a sprite, generated on first use; nullptr when unknown.
    const Bitmap* SpritePixels(const std::string& path);
    // Drops the generated pixels of every sprite whose path starts with
    // prefix, so that they are made anew (a look that depends on an option).
    void ForgetPixels(const std::string& prefix);
    // Drops the generated pixels of one sprite, to be made again when next
    // asked for (a painter that dropped its texture of them); unlike
    // ForgetPixels the picture itself is unchanged.
    void ReleasePixels(const std::string& path);
    // Grows by one with every ForgetPixels: painters drop what they keep.
    unsigned long pixelsGeneration() const { return generation_; }

    // Audio clips with their length in seconds.
    void RegisterClip(const std::string& path, float lengthSeconds, SamplesGenerator generator);
    bool HasClip(const std::string& path) const { return clips_.count(path) != 0; }
    float ClipLength(const std::string& path) const;
    const Samples* ClipSamples(const std::string& path);

    // Templates ("prefabs") built in code.
    void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    const TemplateBuilder* FindTemplate(const std::string& path) const;

  private:
    struct SpriteEntry {
        BitmapGenerator generator;
        std::unique_ptr<Bitmap> pixels;
    };
    struct ClipEntry {
        float length = 0.0f;
        SamplesGenerator generator;
        std::unique_ptr<Samples> samples;
    };
    std::map<std::string, SpriteEntry> sprites_;
    std::map<std::string, std::vector<std::string>> sheets_;
    std::map<std::string, ClipEntry> clips_;
    std::map<std::string, TemplateBuilder> templates_;
    unsigned long generation_ = 0;
};

}  // namespace engine
