#include "platform/store/database_aside.hpp"

#include <spdlog/spdlog.h>

#include <ctime>
#include <string>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

bool PathExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::optional<fs::path> MoveDatabaseAside(const fs::path& path, std::string_view what) {
    const std::string base = path.string() + ".corrupt-" + TimeStamp();
    std::string aside = base;
    for (int n = 2; PathExists(aside) || PathExists(aside + "-wal") || PathExists(aside + "-journal");
         ++n) {
        aside = base + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        spdlog::error("{}: cannot move the broken store {} aside: {}", what, path.string(),
                      ec.message());
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        const fs::path side = path.string() + suffix;
        if (!PathExists(side)) continue;
        fs::rename(side, aside + suffix, ec);
        if (ec) {
            // A stale log next to the fresh store would be replayed into it.
            fs::remove(side, ec);
        }
    }
    fs::remove(path.string() + "-shm", ec);
    return fs::path(aside);
}

}  // namespace engine
