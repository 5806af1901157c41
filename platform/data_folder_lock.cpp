/*
 * Keeps two games from using one data folder by holding flock on a file in it for as long as the
 * descriptor stays open. The lock counts, not the file: Release leaves the file behind, and a
 * later Acquire opens it again.
 */
#include "platform/data_folder_lock.hpp"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/data_folder.hpp"

namespace engine {

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::Result DataFolderLock::Acquire(const DataFolder& folder) {
    // flock treats separate opens as separate holders, so a descriptor still held here would make
    // this object block itself.
    Release();
    const auto path = folder.Path(kLockFileName);
    if (!path) return Result::Unavailable;
    const int fd = open(path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        spdlog::warn("data folder: cannot make the lock file {}: {}", path->string(),
                     std::error_code(errno, std::generic_category()).message());
        return Result::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close may change errno, so the reason is kept first.
        const int err = errno;
        close(fd);
        if (err == EWOULDBLOCK) return Result::HeldByAnother;
        spdlog::warn("data folder: cannot lock {}: {}", path->string(),
                     std::error_code(err, std::generic_category()).message());
        return Result::Unavailable;
    }
    fd_ = fd;
    return Result::Locked;
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

}  // namespace engine
