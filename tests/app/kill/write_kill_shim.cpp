// Preloaded into the game by the kill test: counts the write points of a run
// inside one folder (every write, pwrite, fsync, fdatasync and rename that
// touches it) and can stop the process with SIGKILL just before one of them.
//   NB_KILL_DIR         the folder whose writes count
//   NB_KILL_AT=N        SIGKILL instead of the Nth write point
//   NB_KILL_COUNT_FILE  receives the number of write points at exit
//   NB_FLUSH_COUNT_FILE receives the disk flushes (fsync, fdatasync) at exit:
//                       "BOARD STORE OTHER", of board files (*.json), of the
//                       settings store (settings.db*) and of anything else
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<long> writes{0};
std::atomic<long> boardFlushes{0};
std::atomic<long> storeFlushes{0};
std::atomic<long> otherFlushes{0};

const char* Folder() {
    static const char* dir = std::getenv("NB_KILL_DIR");
    return dir;
}

bool InFolder(const char* path) {
    const char* dir = Folder();
    return dir && path && std::strncmp(path, dir, std::strlen(dir)) == 0;
}

// Fills TARGET with the path of FD; false when it is not in the folder.
// No allocation: this runs inside every write of the process.
bool PathInFolder(int fd, char (&target)[4096]) {
    if (!Folder() || fd < 0) return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = '\0';
    return InFolder(target);
}

bool FdInFolder(int fd) {
    char target[4096];
    return PathInFolder(fd, target);
}

// A flush of FD in the folder: a write point, also counted by kind of file.
bool CountFlush(int fd) {
    char target[4096];
    if (!PathInFolder(fd, target)) return false;
    const char* slash = std::strrchr(target, '/');
    const char* name = slash ? slash + 1 : target;
    if (std::strstr(name, ".json")) {
        ++boardFlushes;
    } else if (std::strncmp(name, "settings.db", 11) == 0) {
        ++storeFlushes;
    } else {
        ++otherFlushes;
    }
    return true;
}

// One more write point; the chosen one never happens.
void Count() {
    const long n = ++writes;
    static const long killAt = [] {
        const char* at = std::getenv("NB_KILL_AT");
        return at ? std::atol(at) : 0L;
    }();
    if (killAt > 0 && n == killAt) kill(getpid(), SIGKILL);
}

template <class F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

__attribute__((destructor)) void Report() {
    if (const char* file = std::getenv("NB_KILL_COUNT_FILE")) {
        if (FILE* out = std::fopen(file, "w")) {
            std::fprintf(out, "%ld\n", writes.load());
            std::fclose(out);
        }
    }
    if (const char* file = std::getenv("NB_FLUSH_COUNT_FILE")) {
        if (FILE* out = std::fopen(file, "w")) {
            std::fprintf(out, "%ld %ld %ld\n", boardFlushes.load(), storeFlushes.load(),
                         otherFlushes.load());
            std::fclose(out);
        }
    }
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
    static auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    if (FdInFolder(fd)) Count();
    return real(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t at) {
    static auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (FdInFolder(fd)) Count();
    return real(fd, data, size, at);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t at) {
    static auto real = Real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    if (FdInFolder(fd)) Count();
    return real(fd, data, size, at);
}

int fsync(int fd) {
    static auto real = Real<int (*)(int)>("fsync");
    if (CountFlush(fd)) Count();
    return real(fd);
}

int fdatasync(int fd) {
    static auto real = Real<int (*)(int)>("fdatasync");
    if (CountFlush(fd)) Count();
    return real(fd);
}

int rename(const char* from, const char* to) {
    static auto real = Real<int (*)(const char*, const char*)>("rename");
    if (InFolder(from) || InFolder(to)) Count();
    return real(from, to);
}

}  // extern "C"
