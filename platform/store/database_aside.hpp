#pragma once
// Setting a broken SQLite database aside so that a fresh one can start in its
// place, keeping the old file for inspection.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// True when something (a file, a folder or a link) is at path.
bool PathExists(const std::filesystem::path& path);

// Renames the database at path, with its write-ahead log or journal, to
// "<path>.corrupt-<local time>" (a number is added when that name is taken);
// the shared-memory index is only a cache and is removed. Returns the new name
// of the main file, or nothing (logged under `what`) when it could not be moved.
std::optional<std::filesystem::path> MoveDatabaseAside(const std::filesystem::path& path,
                                                       std::string_view what);

}  // namespace engine
