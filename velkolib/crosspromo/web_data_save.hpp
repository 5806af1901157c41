#pragma once
// Files of the more-games list in the data folder: the list document and the
// icons. Names must be plain file names; writes replace a file atomically.
#include <optional>
#include <string>
#include <string_view>

namespace VelkoLib {

class WebDataSave {
  public:
    // Writes the bytes under the name; false (logged) when it cannot.
    static bool SaveImageToLocal(std::string_view filename, std::string_view bytes);
    static bool SaveJsonToLocal(std::string_view filename, std::string_view bytes);
    static bool IsFileExists(std::string_view filename);
    // The file's text; nothing when it is missing or cannot be read (logged).
    static std::optional<std::string> LoadJson(std::string_view name);
    // The file's bytes, as LoadJson.
    static std::optional<std::string> LoadBytes(std::string_view name);
    // Removes the file (a cached copy found broken).
    static void Remove(std::string_view name);
};

}  // namespace VelkoLib
