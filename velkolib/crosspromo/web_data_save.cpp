/*
 * Keeps named files in the engine's data folder: each call turns the name into a path through
 * PathOf, then writes, checks, reads or removes that file. Without a path, reads return nothing,
 * writes return false and Remove does nothing, so callers need no engine check of their own. No
 * state is held between calls.
 */
#include "velkolib/crosspromo/web_data_save.hpp"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <system_error>

#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"

namespace VelkoLib {

namespace {

std::optional<std::filesystem::path> PathOf(std::string_view name) {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->dataFolder().Path(name) : std::nullopt;
}

bool Save(std::string_view filename, std::string_view bytes) {
    const auto path = PathOf(filename);
    return path && engine::WriteFileAtomically(*path, bytes);
}

}  // namespace

bool WebDataSave::SaveImageToLocal(std::string_view filename, std::string_view bytes) {
    return Save(filename, bytes);
}

bool WebDataSave::SaveJsonToLocal(std::string_view filename, std::string_view bytes) {
    return Save(filename, bytes);
}

bool WebDataSave::IsFileExists(std::string_view filename) {
    const auto path = PathOf(filename);
    if (!path) return false;
    std::error_code error;
    const bool exists = std::filesystem::is_regular_file(*path, error);
    // A missing file is an ordinary answer and is not logged; other errors are, and they count as
    // not there.
    if (error && error != std::errc::no_such_file_or_directory) {
        spdlog::warn("file coldnot be read:{}", error.message());
        return false;
    }
    return exists;
}

std::optional<std::string> WebDataSave::LoadJson(std::string_view name) { return LoadBytes(name); }

std::optional<std::string> WebDataSave::LoadBytes(std::string_view name) {
    const auto path = PathOf(name);
    // Asking first keeps a missing file quiet, so the warning below is left for files that exist
    // but fail to read.
    if (!path || !IsFileExists(name)) return std::nullopt;
    auto text = engine::ReadWholeFile(*path);
    if (!text) spdlog::warn("file coldnot be read:{}", path->string());
    return text;
}

void WebDataSave::Remove(std::string_view name) {
    if (const auto path = PathOf(name)) {
        std::error_code ignored;
        std::filesystem::remove(*path, ignored);
    }
}

}  // namespace VelkoLib
