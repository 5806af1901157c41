#include "platform/store/database_aside.hpp"

#include <system_error>

#include "platform/data_folder.hpp"

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> MoveDatabaseAside(const fs::path& path) {
    // The write-ahead log and journal hold data of the main file and go with
    // it; the shared-memory index is only a cache.
    std::optional<fs::path> aside = MoveAside(path, {"-wal", "-journal"});
    if (aside) {
        std::error_code ec;
        fs::remove(path.string() + "-shm", ec);
    }
    return aside;
}

}  // namespace engine
