#pragma once
// Tile pictures by number.
#include <string>
#include <vector>

class ResourcesManager {
  public:
    // The first picture of `sprite` (sprite paths; the name is the last part
    // of the path) named after the decimal number; empty when none matches.
    static std::string GetImageByFileName(const std::vector<std::string>& sprite, int number);
};
