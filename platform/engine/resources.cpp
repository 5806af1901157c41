/*
 * Keeps maps from path to generator and fills in pixels or samples the first time they are asked
 * for. Later requests return the same object, which the entry owns, so callers hold borrowed
 * pointers. Sprite pixels can be dropped again and are then regenerated on the next request.
 */
#include "platform/engine/resources.hpp"

#include <spdlog/spdlog.h>

namespace engine {

void Resources::RegisterSprite(const std::string& path, BitmapGenerator generator) {
    // Registering a path again replaces the whole entry and frees its pixels, which ends pointers
    // handed out for it.
    sprites_[path] = SpriteEntry{std::move(generator), nullptr};
}

void Resources::RegisterSheet(const std::string& sheetPath, const std::vector<std::string>& names,
                              const std::function<Bitmap(const std::string& name)>& generator) {
    sheets_[sheetPath] = names;
    for (const auto& name : names) {
        // The lambda copies generator and name because it runs long after this loop; name "a" in
        // sheet "S" becomes sprite "S/a".
        RegisterSprite(sheetPath + "/" + name, [generator, name] { return generator(name); });
    }
}

std::vector<std::string> Resources::SheetSprites(const std::string& sheetPath) const {
    auto it = sheets_.find(sheetPath);
    return it == sheets_.end() ? std::vector<std::string>{} : it->second;
}

const Bitmap* Resources::SpritePixels(const std::string& path) {
    auto it = sprites_.find(path);
    if (it == sprites_.end()) return nullptr;
    if (!it->second.pixels && it->second.generator) {
        it->second.pixels = std::make_unique<Bitmap>(it->second.generator());
    }
    return it->second.pixels.get();
}

void Resources::ReleasePixels(const std::string& path) {
    // Pixels without a generator could not be made again, so they stay.
    if (auto it = sprites_.find(path); it != sprites_.end() && it->second.generator) {
        it->second.pixels.reset();
    }
}

void Resources::ForgetPixels(const std::string& prefix) {
    // The map is sorted, so the paths sharing a prefix lie side by side from lower_bound on, and
    // the loop can stop at the first mismatch. An empty prefix matches every sprite.
    for (auto it = sprites_.lower_bound(prefix);
         it != sprites_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
        it->second.pixels.reset();
    }
    ++generation_;
}

void Resources::RegisterClip(const std::string& path, float lengthSeconds,
                             SamplesGenerator generator) {
    clips_[path] = ClipEntry{lengthSeconds, std::move(generator), nullptr};
}

float Resources::ClipLength(const std::string& path) const {
    auto it = clips_.find(path);
    // The length given at registration, so asking for it generates no samples; 0 for an unknown
    // clip.
    return it == clips_.end() ? 0.0f : it->second.length;
}

const Samples* Resources::ClipSamples(const std::string& path) {
    auto it = clips_.find(path);
    if (it == clips_.end()) return nullptr;
    if (!it->second.samples && it->second.generator) {
        it->second.samples = std::make_unique<Samples>(it->second.generator());
    }
    return it->second.samples.get();
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    templates_[path] = std::move(builder);
}

const Resources::TemplateBuilder* Resources::FindTemplate(const std::string& path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : &it->second;
}

}  // namespace engine
