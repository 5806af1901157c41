#pragma once
// Setting a broken SQLite database aside so that a fresh one can start in its
// place, keeping the old file for inspection.
#include <filesystem>
#include <optional>

namespace engine {

// Sets the database at path aside with its write-ahead log or journal (see
// MoveAside); the shared-memory index is only a cache and is removed.
// Returns the new name of the main file, or nothing (logged).
std::optional<std::filesystem::path> MoveDatabaseAside(const std::filesystem::path& path);

}  // namespace engine
