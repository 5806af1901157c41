// Preloaded into the game by the kill test: counts the write points of a run
// inside one folder (every write, pwrite, fsync, fdatasync and rename that
// touches it) and can stop the process with SIGKILL just before one of them.
//   NB_KILL_DIR         the folder whose writes count
//   NB_KILL_AT=N        SIGKILL instead of the Nth write point
//   NB_KILL_COUNT_FILE  receives the number of write points at exit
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

const char* Folder() {
    static const char* dir = std::getenv("NB_KILL_DIR");
    return dir;
}

bool InFolder(const char* path) {
    const char* dir = Folder();
    return dir && path && std::strncmp(path, dir, std::strlen(dir)) == 0;
}

bool FdInFolder(int fd) {
    if (!Folder() || fd < 0) return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = '\0';
    return InFolder(target);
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
    const char* file = std::getenv("NB_KILL_COUNT_FILE");
    if (!file) return;
    if (FILE* out = std::fopen(file, "w")) {
        std::fprintf(out, "%ld\n", writes.load());
        std::fclose(out);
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
    if (FdInFolder(fd)) Count();
    return real(fd);
}

int fdatasync(int fd) {
    static auto real = Real<int (*)(int)>("fdatasync");
    if (FdInFolder(fd)) Count();
    return real(fd);
}

int rename(const char* from, const char* to) {
    static auto real = Real<int (*)(const char*, const char*)>("rename");
    if (InFolder(from) || InFolder(to)) Count();
    return real(from, to);
}

}  // extern "C"
