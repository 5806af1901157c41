#include "platform/data_folder.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data_folder_lock.hpp"

namespace fs = std::filesystem;

namespace {

// A fresh folder for one test, removed afterwards.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "nb-datafolder-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        path_ = mkdtemp(name.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Sets or unsets an environment variable for the scope of one test.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

  private:
    std::string name_;
    std::optional<std::string> old_;
};

// Names in FOLDER, so that a test can see that no temporary file was left.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(DataFolderTest, OverrideWinsOverTheEnvironment) {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(engine::DataFolder::Resolve(fs::path("/custom/dir")), fs::path("/custom/dir"));
    // A relative override is made absolute against the working folder.
    EXPECT_EQ(engine::DataFolder::Resolve(fs::path("rel")),
              (fs::current_path() / "rel").lexically_normal());
}

TEST(DataFolderTest, XdgDataHomeThenHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(engine::DataFolder::Resolve(std::nullopt), fs::path("/xdg/data/numbloom"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(engine::DataFolder::Resolve(std::nullopt),
                  fs::path("/home/player/.local/share/numbloom"));
    }
    {
        // XDG base directories: a relative value is invalid and ignored; so is an empty one.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(engine::DataFolder::Resolve(std::nullopt),
                  fs::path("/home/player/.local/share/numbloom"));
        ScopedEnv empty("XDG_DATA_HOME", "");
        EXPECT_EQ(engine::DataFolder::Resolve(std::nullopt),
                  fs::path("/home/player/.local/share/numbloom"));
    }
}

TEST(DataFolderTest, PathCreatesTheFolderWithParentsOnDemand) {
    TempDir temp;
    fs::path root = temp.path() / "a" / "b" / "numbloom";
    engine::DataFolder folder(root);
    EXPECT_FALSE(fs::exists(root));  // nothing is created up front
    std::optional<fs::path> board = folder.Path("board.json");
    ASSERT_TRUE(board.has_value());
    EXPECT_EQ(*board, root / "board.json");
    EXPECT_TRUE(fs::is_directory(root));
}

TEST(DataFolderTest, PathRejectsNamesThatEscapeTheFolder) {
    TempDir temp;
    engine::DataFolder folder(temp.path() / "data");
    for (std::string_view bad :
         {"", ".", "..", "../x", "a/b", "/etc/passwd", "x/../../y", "a..b", "..hidden", "a\\b"}) {
        EXPECT_FALSE(folder.Path(bad).has_value()) << "accepted: " << bad;
    }
    EXPECT_FALSE(folder.Path(std::string_view("a\0b", 3)).has_value());
    EXPECT_TRUE(folder.Path(".hidden").has_value());
    EXPECT_TRUE(folder.Path("settings.db").has_value());
}

TEST(DataFolderTest, PathFailsWhenTheFolderCannotBeMade) {
    TempDir temp;
    // A file where the folder should be.
    ASSERT_TRUE(engine::WriteFileAtomically(temp.path() / "blocker", "x"));
    engine::DataFolder folder(temp.path() / "blocker" / "numbloom");
    EXPECT_FALSE(folder.Ensure());
    EXPECT_FALSE(folder.Path("board.json").has_value());
}

TEST(DataFolderTest, WriteAtomicallyReplacesAndReadsBack) {
    // Flushed to the disk or not (a folder for bots), the file is replaced whole.
    for (const bool flush : {true, false}) {
        SCOPED_TRACE(flush ? "flushed" : "not flushed");
        TempDir temp;
        fs::path file = temp.path() / "board.json";
        EXPECT_FALSE(engine::ReadWholeFile(file).has_value());
        std::string binary("a\0b\xff", 4);
        ASSERT_TRUE(engine::WriteFileAtomically(file, binary, true, flush));
        EXPECT_EQ(engine::ReadWholeFile(file), binary);
        std::string big(300 * 1024, 'z');
        ASSERT_TRUE(engine::WriteFileAtomically(file, big, true, flush));
        EXPECT_EQ(engine::ReadWholeFile(file), big);
        ASSERT_TRUE(engine::WriteFileAtomically(file, "", true, flush));
        EXPECT_EQ(engine::ReadWholeFile(file), std::string());
        EXPECT_EQ(Listing(temp.path()), std::vector<std::string>{"board.json"});
    }
}

TEST(DataFolderTest, FailedRenameLeavesNoTemporaryFile) {
    TempDir temp;
    // The target is a non-empty folder, so the final rename must fail.
    fs::create_directories(temp.path() / "board.json" / "inside");
    EXPECT_FALSE(engine::WriteFileAtomically(temp.path() / "board.json", "new"));
    EXPECT_EQ(Listing(temp.path()), std::vector<std::string>{"board.json"});
    EXPECT_TRUE(fs::is_directory(temp.path() / "board.json" / "inside"));
}

TEST(DataFolderTest, MissingFolderFailsCleanly) {
    TempDir temp;
    EXPECT_FALSE(engine::WriteFileAtomically(temp.path() / "nope" / "board.json", "x"));
    EXPECT_FALSE(fs::exists(temp.path() / "nope"));
}

// A write that fails half-way (the file size limit is hit) must leave the old
// file exactly as it was and no temporary file behind. Run in a child process
// because the limit applies to the whole process.
TEST(DataFolderTest, FailedWriteKeepsTheOldFile) {
    TempDir temp;
    fs::path file = temp.path() / "board.json";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "old contents"));

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);  // write() then fails with EFBIG instead of killing us
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 1024;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        bool written = engine::WriteFileAtomically(file, std::string(64 * 1024, 'n'));
        _exit(written ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the oversized write did not report failure";
    EXPECT_EQ(engine::ReadWholeFile(file), std::string("old contents"));
    EXPECT_EQ(Listing(temp.path()), std::vector<std::string>{"board.json"});
}

TEST(DataFolderTest, UncommittedWriterLeavesTargetUntouched) {
    TempDir temp;
    fs::path file = temp.path() / "board.json";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "old"));
    {
        engine::AtomicFileWriter writer;
        ASSERT_TRUE(writer.Open(file));
        ASSERT_TRUE(writer.Write("new", 3));
        EXPECT_EQ(Listing(temp.path()).size(), 2u);  // the temporary file exists meanwhile
    }
    EXPECT_EQ(engine::ReadWholeFile(file), std::string("old"));
    EXPECT_EQ(Listing(temp.path()), std::vector<std::string>{"board.json"});
}

namespace {

// Readers take regular files of a bounded size only: anything else is
// refused without being read from, so nothing hangs and nothing floods.
TEST(ReadRegularFile, RefusesWhatIsNotASmallRegularFile) {
    TempDir dir;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        engine::ReadStatus status;
    };
    const auto text = [](std::string t) {
        return [t](const fs::path& p) { ASSERT_TRUE(engine::WriteFileAtomically(p, t)); };
    };
    const Case cases[] = {
        {"a small file", text("hello"), engine::ReadStatus::Ok},
        {"an empty file", text(""), engine::ReadStatus::Ok},
        {"a file at the cap", text(std::string(64, 'x')), engine::ReadStatus::Ok},
        {"a file past the cap", text(std::string(65, 'x')), engine::ReadStatus::TooLarge},
        {"no file", [](const fs::path&) {}, engine::ReadStatus::Missing},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         engine::ReadStatus::NotRegular},
        {"a FIFO without a writer",
         [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         engine::ReadStatus::NotRegular},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); },
         engine::ReadStatus::NotRegular},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path p = dir.path() / ("f" + std::to_string(n++));
        c.make(p);
        const engine::FileRead read = engine::ReadRegularFile(p, 64);
        EXPECT_EQ(read.status, c.status) << read.reason;
        if (c.status == engine::ReadStatus::Ok) {
            EXPECT_EQ(read.contents, engine::ReadWholeFile(p).value_or("?"));
        } else {
            EXPECT_TRUE(read.contents.empty());
            EXPECT_FALSE(engine::ReadWholeFile(p, 64).has_value());
        }
    }
}

TEST(DataFolderAccess, FolderAndFilesAreForTheUserOnly) {
    TempDir dir;
    const fs::path root = dir.path() / "numbloom";
    fs::create_directory(root);
    chmod(root.c_str(), 0755);  // as an older version left it
    engine::DataFolder folder(root);
    ASSERT_TRUE(folder.Ensure());
    struct stat info {};
    ASSERT_EQ(stat(root.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_TRUE(engine::WriteFileAtomically(root / "panel1.json", "{}", false));
    ASSERT_EQ(stat((root / "panel1.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Two games on one folder would overwrite each other: the second one is told.
TEST(DataFolderLock, OneHolderPerFolder) {
    TempDir dir;
    engine::DataFolder folder(dir.path() / "data");
    engine::DataFolderLock first;
    engine::DataFolderLock second;
    EXPECT_EQ(first.Acquire(folder), engine::DataFolderLock::Result::Locked);
    EXPECT_EQ(second.Acquire(folder), engine::DataFolderLock::Result::HeldByAnother);
    EXPECT_FALSE(second.held());
    first.Release();
    EXPECT_EQ(second.Acquire(folder), engine::DataFolderLock::Result::Locked);
    // Another folder is another game.
    engine::DataFolderLock other;
    EXPECT_EQ(other.Acquire(engine::DataFolder(dir.path() / "other")),
              engine::DataFolderLock::Result::Locked);
}

}  // namespace
