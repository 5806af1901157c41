/*
 * Finds and creates the game's data folder, and reads and replaces whole files in a way that
 * survives odd paths and interrupted writes. DataFolder settles its root once and turns plain file
 * names into paths below it, creating the folder when first needed. Reads go through one capped
 * routine that reports a status, with a wrapper that logs. Writes go through AtomicFileWriter,
 * which must be opened, written and committed in that order; until the rename in Commit, the
 * target keeps its old contents.
 */
#include "platform/data_folder.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolderName = "numbloom";

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// The environment variable's value when it is set and non-empty.
std::optional<std::string> GetEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

// The home folder from $HOME, else from the password database.
std::optional<fs::path> HomeFolder() {
    if (auto home = GetEnv("HOME")) return fs::path(*home);
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 with a null result when the user has no entry, so both are checked.
    // pw_dir points into the buffer and is copied into the returned path before the buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return fs::path(found->pw_dir);
    }
    return std::nullopt;
}

// Normalising works on the text alone and does not look at links: "/a/b/../c" becomes "/a/c". If
// the current folder cannot be determined, the path comes back as given.
fs::path MakeAbsolute(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.lexically_normal();
}

// Opens the folder and fsyncs it so that a rename inside it is durable.
bool SyncFolder(const fs::path& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        spdlog::error("data folder: cannot open folder {} to sync it: {}", folder.string(),
                      ErrnoText(errno));
        return false;
    }
    bool ok = fsync(fd) == 0;
    if (!ok) {
        spdlog::error("data folder: fsync of folder {} failed: {}", folder.string(),
                      ErrnoText(errno));
    }
    close(fd);
    return ok;
}

// A bare name such as "board" has no parent and yields ".", so callers can always open the result
// or build a sibling path from it.
fs::path FolderOf(const fs::path& path) {
    fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

}  // namespace

// ---------------------------------------------------------------------------
// DataFolder

DataFolder::DataFolder(std::optional<fs::path> override_dir) : root_(Resolve(override_dir)) {}

fs::path DataFolder::Resolve(const std::optional<fs::path>& override_dir) {
    // An empty override counts as none and falls through to the environment.
    if (override_dir && !override_dir->empty()) return MakeAbsolute(*override_dir);
    // XDG base directories: a relative $XDG_DATA_HOME is invalid and is to be ignored.
    if (auto xdg = GetEnv("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
        return (fs::path(*xdg) / kAppFolderName).lexically_normal();
    }
    if (auto home = HomeFolder()) {
        return (*home / ".local" / "share" / kAppFolderName).lexically_normal();
    }
    // Relative to the working folder at this moment; making it absolute keeps the root fixed if
    // the process changes folder later.
    fs::path fallback = MakeAbsolute(fs::path("numbloom-data"));
    spdlog::warn("data folder: no home folder is known; using {}", fallback.string());
    return fallback;
}

bool DataFolder::Ensure() const {
    std::error_code ec;
    // The error_code form does not throw; a root that is missing or cannot be examined goes on to
    // the creation below.
    if (fs::is_directory(root_, ec)) {
        // The player's data is theirs alone (folders made by older versions were 0755).
        struct stat info {};
        // Only a folder owned by this user with some group or other permission is changed. The
        // mask removes bits and adds none: 0755 becomes 0700, 0550 becomes 0500. The result of
        // chmod does not affect the return value.
        if (stat(root_.c_str(), &info) == 0 && info.st_uid == geteuid() &&
            (info.st_mode & 077) != 0) {
            chmod(root_.c_str(), info.st_mode & 0700);
        }
        return true;
    }
    fs::create_directories(root_, ec);
    // Only the last folder is narrowed; parents created on the way keep their default mode.
    if (!ec) chmod(root_.c_str(), 0700);
    if (ec || !fs::is_directory(root_)) {
        spdlog::error("data folder: cannot create {}: {}", root_.string(),
                      ec ? ec.message() : std::string("not a folder"));
        return false;
    }
    spdlog::info("data folder: created {}", root_.string());
    return true;
}

// Works on the text without touching the disk. Refusing '/' also rules out absolute paths. ".." is
// refused anywhere, so "a..b" fails too, and "." is refused because it names the folder itself.
bool DataFolder::IsSafeFileName(std::string_view file) {
    if (file.empty()) return false;
    if (file.find('/') != std::string_view::npos) return false;
    if (file.find('\\') != std::string_view::npos) return false;
    if (file.find('\0') != std::string_view::npos) return false;
    if (file.find("..") != std::string_view::npos) return false;
    if (file == ".") return false;
    return true;
}

std::optional<fs::path> DataFolder::Path(std::string_view file) const {
    if (!IsSafeFileName(file)) {
        // Escaped ({:?}): the name comes from outside and may hold control bytes.
        spdlog::error("data folder: rejected the file name {:?}: not a plain name in the folder",
                      file);
        return std::nullopt;
    }
    // The name is checked before this, so a rejected one does not cause the folder to be created.
    if (!Ensure()) return std::nullopt;
    return root_ / fs::path(std::string(file));
}

// ---------------------------------------------------------------------------
// Whole files

FileRead ReadRegularFile(const fs::path& path, std::size_t maxBytes) {
    FileRead result;
    // Non-blocking: opening a FIFO must not wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, since later calls may overwrite errno.
        const int err = errno;
        result.status = err == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
        result.reason = ErrnoText(err);
        return result;
    }
    struct stat info {};
    // Asking the open descriptor rather than the path ensures that the file checked is the one
    // read, even if the path is replaced meanwhile.
    if (fstat(fd, &info) != 0) {
        result.status = ReadStatus::Unreadable;
        result.reason = ErrnoText(errno);
        close(fd);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = ReadStatus::NotRegular;
        result.reason = "not a regular file";
        close(fd);
        return result;
    }
    // A file of exactly maxBytes is accepted.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.status = ReadStatus::TooLarge;
        result.reason = std::to_string(info.st_size) + " bytes, more than the " +
                        std::to_string(maxBytes) + " allowed";
        close(fd);
        return result;
    }
    // Reserving after the size check keeps this allocation within maxBytes.
    result.contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            // The file may grow while it is read.
            if (result.contents.size() + static_cast<std::size_t>(got) > maxBytes) {
                result.status = ReadStatus::TooLarge;
                result.reason = "grew past the " + std::to_string(maxBytes) + " bytes allowed";
                // Partial data is dropped on failure, so contents holds something only when the
                // status is Ok.
                result.contents.clear();
                close(fd);
                return result;
            }
            result.contents.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR && errno != EAGAIN) {
            result.status = ReadStatus::Unreadable;
            result.reason = ErrnoText(errno);
            result.contents.clear();
            close(fd);
            return result;
        }
    }
    close(fd);
    result.status = ReadStatus::Ok;
    return result;
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::size_t maxBytes) {
    FileRead read = ReadRegularFile(path, maxBytes);
    if (read.status == ReadStatus::Ok) return std::move(read.contents);
    if (read.status != ReadStatus::Missing) {
        spdlog::warn("data folder: cannot read {}: {}", path.string(), read.reason);
    }
    return std::nullopt;
}

bool PathExists(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present.
    return fs::exists(fs::symlink_status(path, ec));
}

std::optional<fs::path> MoveAside(const fs::path& path,
                                  std::initializer_list<std::string_view> companions) {
    // A name is also taken when one of its companion names exists, because rename would silently
    // replace that file.
    const auto taken = [&](const std::string& name) {
        if (PathExists(name)) return true;
        for (std::string_view suffix : companions) {
            if (PathExists(name + std::string(suffix))) return true;
        }
        return false;
    };
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path.string() + ".corrupt-" + stamp;
    std::string aside = base;
    // A second move within the same second finds the base name taken and gets "-2", the next "-3".
    for (int n = 2; taken(aside); ++n) aside = base + "-" + std::to_string(n);

    std::error_code ec;
    // The main file goes first: if it cannot be moved, the companions are still in place beside
    // it.
    fs::rename(path, aside, ec);
    if (ec) {
        spdlog::error("cannot move '{}' aside: {}", path.string(), ec.message());
        return std::nullopt;
    }
    for (std::string_view suffix : companions) {
        const std::string side = path.string() + std::string(suffix);
        if (!PathExists(side)) continue;
        fs::rename(side, aside + std::string(suffix), ec);
        // A companion that cannot be moved does not fail the call, as the main file already has
        // its new name.
        if (ec) {
            // A stale companion next to the fresh file could be read back into it.
            fs::remove(side, ec);
        }
    }
    return fs::path(aside);
}

bool WriteFileAtomically(const fs::path& path, std::string_view contents, bool syncFolder,
                         bool flush) {
    AtomicFileWriter writer;
    if (!writer.Open(path)) return false;
    if (!writer.Write(contents.data(), contents.size())) return false;  // the writer aborts itself
    // The folder is synced only if the contents are flushed too; making the rename durable is of
    // little use while the bytes behind it are not.
    return writer.Commit(syncFolder && flush, flush);
}

// ---------------------------------------------------------------------------
// AtomicFileWriter

AtomicFileWriter::~AtomicFileWriter() { Abort(); }

bool AtomicFileWriter::Open(const fs::path& target) {
    // Lets one writer be reused: an earlier uncommitted file is closed and removed before its
    // fields are overwritten.
    Abort();
    // A path ending in '/' has no file name to build the temporary one from.
    if (target.filename().empty()) {
        spdlog::error("data folder: cannot write {}: not a file path", target.string());
        return false;
    }
    target_ = target;
    // mkstemp wants a mutable template ending in XXXXXX; the leading dot keeps
    // the temporary file out of plain listings. The file is readable by the
    // user only (mode 0600), like the rest of the player's data.
    std::string temp_name(".");
    temp_name += target.filename().string();
    temp_name += ".tmp-XXXXXX";
    // The temporary file sits beside the target because rename cannot cross file systems.
    std::string pattern = (FolderOf(target) / temp_name).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        spdlog::error("data folder: cannot create a temporary file for {}: {}", target.string(),
                      ErrnoText(errno));
        target_.clear();
        return false;
    }
    fd_ = fd;
    failed_ = false;
    // mkostemp has replaced the X characters in the buffer, so the real name is read back from
    // there.
    temp_ = fs::path(name.data());
    return true;
}

bool AtomicFileWriter::Write(const char* data, std::size_t size) {
    // failed_ stays set until the next Open, so later writes and Commit are refused after an
    // error.
    if (fd_ < 0 || failed_) return false;
    while (size > 0) {
        ssize_t put = write(fd_, data, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            spdlog::error("data folder: cannot write {}: {}", target_.string(), ErrnoText(errno));
            failed_ = true;
            Abort();
            return false;
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

// The order matters: contents are flushed before the rename, or a power cut could leave the
// target's name on incomplete data, and the folder is synced after it, since the rename is what
// that sync records.
bool AtomicFileWriter::Commit(bool syncFolder, bool flush) {
    if (fd_ < 0 || failed_) {
        Abort();
        return false;
    }
    if (flush && fdatasync(fd_) != 0) {
        spdlog::error("data folder: fsync of {} failed: {}", target_.string(), ErrnoText(errno));
        Abort();
        return false;
    }
    int fd = fd_;
    // Cleared before close so that the number is not closed again by Abort; after a failed close
    // it may already belong to another file.
    fd_ = -1;
    if (close(fd) != 0) {
        spdlog::error("data folder: closing {} failed: {}", target_.string(), ErrnoText(errno));
        std::error_code ec;
        fs::remove(temp_, ec);
        temp_.clear();
        return false;
    }
    if (rename(temp_.c_str(), target_.c_str()) != 0) {
        spdlog::error("data folder: cannot move the new {} into place: {}", target_.string(),
                      ErrnoText(errno));
        std::error_code ec;
        fs::remove(temp_, ec);
        temp_.clear();
        return false;
    }
    // The temporary name is gone after the rename. Clearing it leaves the destructor nothing to
    // remove, even if the folder sync below fails.
    temp_.clear();
    return !syncFolder || SyncFolder(FolderOf(target_));
}

// May be called repeatedly: each field is reset once handled, and after a successful Commit both
// are already empty. A temporary file that has vanished is not worth a warning.
void AtomicFileWriter::Abort() {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        if (unlink(temp_.c_str()) != 0 && errno != ENOENT) {
            spdlog::warn("data folder: cannot remove temporary file {}: {}", temp_.string(),
                         ErrnoText(errno));
        }
        temp_.clear();
    }
}

}  // namespace engine
