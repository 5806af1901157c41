#pragma once
// A folder of its own for a run without --data-dir, so that a simulation
// never touches the player's games; removed with the object. It is made in
// memory where the system has such a folder: the games are thrown away, so
// their writes need not wait for a disk.
#include <filesystem>

namespace app {

class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // Empty when no folder could be made.
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace app
