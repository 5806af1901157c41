#pragma once
// Textures made on demand and kept while they are asked for: the bookkeeping
// the caches of scaled and sliced pictures share. An entry remembers the
// last paint that asked for it (made or not, so that a second ask can be
// told from a first) and goes once kKeepPaints paints have not.
#include <cstddef>
#include <map>

#include "platform/desktop/sdl_handles.hpp"

namespace desktop {

template <class Key>
class KeptTextures {
  public:
    static constexpr long kKeepPaints = 180;

    struct Entry {
        TexturePtr texture;
        long lastAsked = 0;
        bool failed = false;
    };
    struct Ask {
        Entry& entry;
        bool first;           // not asked for within kKeepPaints paints
        bool askedLastPaint;  // asked for in the paint before this one (or in this one)
    };

    // Notes an ask in this paint.
    Ask Asked(const Key& key) {
        auto [it, added] = entries_.try_emplace(key);
        Entry& entry = it->second;
        const bool last = !added && entry.lastAsked >= paint_ - 1;
        entry.lastAsked = paint_;
        return {entry, added, last};
    }
    bool Has(const Key& key) const {
        const auto it = entries_.find(key);
        return it != entries_.end() && it->second.texture;
    }
    // Keeps a made texture as if asked for in this paint (its item was not painted).
    void Keep(const Key& key) {
        auto it = entries_.find(key);
        if (it != entries_.end() && it->second.texture) it->second.lastAsked = paint_;
    }
    // Ends a paint: drops what was not asked for in kKeepPaints paints.
    void EndPaint() {
        ++paint_;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (paint_ - it->second.lastAsked > kKeepPaints) {
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

  private:
    std::map<Key, Entry> entries_;
    long paint_ = 0;
};

}  // namespace desktop
