#pragma once
// One running game per data folder: an exclusive lock held for the run.
#include <filesystem>

namespace engine {

class DataFolder;

// The lock file's name inside the data folder.
inline constexpr const char* kLockFileName = ".lock";

// Holds an exclusive advisory lock (flock) on the data folder's lock file
// until destroyed. The lock dies with the process, so a killed game never
// leaves a stale one behind.
class DataFolderLock {
  public:
    enum class Result { Locked, HeldByAnother, Unavailable };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock without waiting. HeldByAnother: another game runs on
    // this folder. Unavailable: the lock file cannot be made (a read-only
    // folder, logged); nothing can be written there anyway.
    Result Acquire(const DataFolder& folder);
    // Gives the lock up.
    void Release();
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace engine
