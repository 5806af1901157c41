#pragma once
// The data folder (board file, settings, analytics logs) and safe whole-file
// reads and atomic writes.
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folder that holds all of the game's files. Resolved once at
// construction: the explicit override (from `--data-dir`), else
// `$XDG_DATA_HOME/numbloom` (when that is an absolute path), else
// `$HOME/.local/share/numbloom`. The folder is created, with its parents, on
// first use.
class DataFolder {
  public:
    // Resolves the folder from the override or the environment; creates nothing yet.
    explicit DataFolder(std::optional<std::filesystem::path> override_dir = std::nullopt);

    // Where the folder would be for this override and the current environment.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& override_dir);

    // The folder's path (it may not exist yet).
    const std::filesystem::path& Root() const { return root_; }

    // Creates the folder with its parents unless it exists, and keeps it
    // for the user alone (0700); false (logged) on failure.
    bool Ensure() const;

    // Full path of FILE inside the folder, creating the folder on demand. A
    // name that could escape the folder (empty, absolute, containing '/', '\\',
    // "..", or a NUL byte) is rejected: logged, and an empty optional returned.
    std::optional<std::filesystem::path> Path(std::string_view file) const;

    // True when FILE is a plain name that stays inside the folder.
    static bool IsSafeFileName(std::string_view file);

    // Whether files written into the folder are flushed to the disk before
    // they count as written (the default). Without it a write still survives
    // the program being killed at any moment (the rename is atomic), but not
    // a power cut: enough for bots' games, never for a player's.
    bool flushed() const { return flushed_; }
    void SetFlushed(bool flushed) { flushed_ = flushed; }

  private:
    std::filesystem::path root_;
    bool flushed_ = true;
};

// Largest file ReadWholeFile reads unless told otherwise.
inline constexpr std::size_t kDefaultReadCap = 16u * 1024u * 1024u;

// What a capped read found.
enum class ReadStatus { Ok, Missing, Unreadable, NotRegular, TooLarge };

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string contents;  // the file when Ok
    std::string reason;    // why not, for a log line
};

// Reads a regular file of at most maxBytes. Anything else (a folder, a FIFO,
// a device, a link to one) is NotRegular and is never read from, so it can
// neither hang nor flood the reader. Logs nothing.
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// Reads the whole file (see ReadRegularFile); an empty optional if it is
// missing or cannot be used (only the second case is logged).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t maxBytes = kDefaultReadCap);

// Replaces PATH with CONTENTS so that a reader sees the old or the new file,
// never a mix: writes a temporary file in the same folder, flushes and fsyncs
// it, renames it over PATH, fsyncs the folder. On failure the temporary file
// is removed, the reason logged, false returned, and the old file stays as it
// was. (Should only the final fsync of the folder fail, the new file is
// already in place but not known to be durable; that too returns false.)
// Without syncFolder the rename is left to the file system to make durable:
// enough when a crash of the program is all the file must survive (the
// rename is then complete) or something else can restore it. Without flush
// nothing is flushed (see DataFolder::flushed).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         bool syncFolder = true, bool flush = true);

// True when something (a file, a folder or a link) is at path.
bool PathExists(const std::filesystem::path& path);

// Sets a broken file aside so that a fresh one can start in its place while
// the old one stays for inspection: renames path to "<path>.corrupt-<local
// time>" (numbered when that name is taken), and each companion file (path +
// suffix, when present) beside it. Returns the new name of the main file, or
// nothing (logged) when it could not be moved.
std::optional<std::filesystem::path> MoveAside(
    const std::filesystem::path& path, std::initializer_list<std::string_view> companions = {});

// Streams a file into place atomically: Open() makes the temporary file next
// to the target, Write() appends, Commit() fsyncs and renames it over the
// target. Abort(), or destroying the writer before Commit(), removes the
// temporary file and leaves the target untouched.
class AtomicFileWriter {
  public:
    // A writer with nothing open.
    AtomicFileWriter() = default;
    // Aborts an uncommitted file.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Starts a temporary file for TARGET (aborting any previous one); false (logged) on failure.
    bool Open(const std::filesystem::path& target);
    // Appends bytes; false (logged) on failure, after which only Abort() is useful.
    bool Write(const char* data, std::size_t size);
    // Flushes, fsyncs, renames over the target and fsyncs the folder (unless
    // not syncFolder); without flush only renames. False (logged) on failure.
    bool Commit(bool syncFolder = true, bool flush = true);
    // Removes the temporary file, if any; the target stays as it was.
    void Abort();
    // True between a successful Open() and Commit()/Abort().
    bool IsOpen() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
    bool failed_ = false;
    std::filesystem::path target_;
    std::filesystem::path temp_;
};

}  // namespace engine
