/*
 * Finds a picture by comparing the last part of each path with the number as text.
 */
#include "core/resources_manager.hpp"

std::string ResourcesManager::GetImageByFileName(const std::vector<std::string>& sprite,
                                                 int number) {
    const std::string wanted = std::to_string(number);
    for (const std::string& path : sprite) {
        const auto slash = path.find_last_of('/');
        const std::string_view name = slash == std::string::npos
                                          ? std::string_view(path)
                                          : std::string_view(path).substr(slash + 1);
        // The whole name must match: for 16, "tiles/16" fits but "tiles/116" and "tiles/16.png" do
        // not.
        if (name == wanted) return path;
    }
    return {};
}
