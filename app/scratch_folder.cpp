/*
 * Makes a uniquely named folder in /dev/shm or the system's temporary folder and deletes it with
 * its contents afterwards.
 */
#include "app/scratch_folder.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace app {

ScratchFolder::ScratchFolder() {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm, ec) && access(shm.c_str(), W_OK) == 0
            ? shm
            : std::filesystem::temp_directory_path(ec);
    std::string pattern = (base / "numbloom-sim-XXXXXX").string();
    // mkdtemp writes the final name into pattern itself; on failure path_ stays empty.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace app
