/*
 * Drives a key-value settings store through its public calls and checks both what the running
 * store answers and what a second store opened on the same file finds. The usual shape is to write
 * inside an inner scope, let the first store close at its end, then reopen the path, so a value
 * held only in memory cannot pass for a saved one. Other tests damage, lock or block the file
 * first and look for one of two outcomes: moved aside with a fresh store, or left in place with
 * the store running in memory. The move tests follow nested scopes and after-commit work through
 * commit, rollback and a killed process.
 */
#include "platform/store/settings_store.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/data_folder.hpp"

namespace fs = std::filesystem;

namespace {

// Gives each test its own empty folder and the path of a settings file that does not exist yet, so
// tests share no state and can run in parallel processes.
class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "nb-settings-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer with a closing
        // NUL, which the vector's copied characters do not have by themselves.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        dir_ = name.data();
        // The store's own file name constant is used here, while the tests below spell out
        // settings.db in the names they look for, so a changed constant makes those checks fail.
        path_ = dir_ / engine::kSettingsFileName;
    }
    void TearDown() override {
        // The error_code overload does not throw on a file system error, so a failed cleanup does
        // not turn a passing test into a failing one.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Files in the test folder whose name starts with PREFIX.
    std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            // rfind with start position 0 can match at index 0 alone, which makes this a
            // starts-with test that does not scan the rest of the name.
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(entry.path());
        }
        return found;
    }

    fs::path dir_;
    fs::path path_;
};

// Reads the raw bytes without newline translation, so results can be compared or patched by
// offset. A file that cannot be opened yields an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_F(SettingsStoreTest, EachTypeRoundTripsThroughTheFile) {
    // The length is given because construction from the bare literal would stop at the NUL and
    // leave just "a", and the test would then prove nothing about embedded NULs.
    const std::string with_nul("a\0b", 3);
    {
        // This store must be destroyed before the reads below, which go through a new store and so
        // have to come from the file.
        engine::SettingsStore store(path_);
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.SetInt("max", std::numeric_limits<std::int32_t>::max()));
        EXPECT_TRUE(store.SetInt("min", std::numeric_limits<std::int32_t>::min()));
        EXPECT_TRUE(store.SetFloat("pi", 3.14159274f));
        // The smallest positive float is lost by any step that flushes subnormals to zero or
        // prints too few digits.
        EXPECT_TRUE(store.SetFloat("tiny", std::numeric_limits<float>::denorm_min()));
        EXPECT_TRUE(store.SetFloat("inf", -std::numeric_limits<float>::infinity()));
        // SQLite stores a NaN bound as a double as NULL, so a NaN has to survive a route that
        // ordinary floats do not take.
        EXPECT_TRUE(store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
        EXPECT_TRUE(store.SetString("name", "数字花 ✿"));
        EXPECT_TRUE(store.SetString("empty", ""));
        EXPECT_TRUE(store.SetString("nul", with_nul));
        EXPECT_TRUE(store.SetString(with_nul, "key with a NUL"));
    }
    engine::SettingsStore store(path_);
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetFloat("pi"), 3.14159274f);
    EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN compares unequal to itself, so EXPECT_EQ could not pass here even for a correct result.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_TRUE(store.HasKey("nan"));
    EXPECT_EQ(store.GetString("name"), "数字花 ✿");
    EXPECT_TRUE(store.HasKey("empty"));
    // The non-empty default tells a stored empty string from an absent key: a store that mixed
    // them up would return "default".
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("nul"), with_nul);
    EXPECT_EQ(store.GetString(with_nul), "key with a NUL");
}

TEST_F(SettingsStoreTest, AbsentKeysReadTheDefault) {
    engine::SettingsStore store(path_);
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
    // Defaults that differ from zero and the empty string show that the caller's argument is
    // returned, not a fixed fallback.
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("missing", "x"), "x");
}

TEST_F(SettingsStoreTest, ReadingWithAnotherType) {
    engine::SettingsStore store(path_);
    // Numbers convert between int and float on reading, but a number read as text counts as a
    // mismatch and gives the caller's default.
    store.SetInt("i", -7);
    EXPECT_EQ(store.GetFloat("i"), -7.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");

    store.SetFloat("f", -2.75f);
    EXPECT_EQ(store.GetInt("f"), -2);  // truncated toward zero
    // 3.99 would round to 4, so reading 3 rules out rounding, just as -2 from -2.75 rules out
    // flooring, which would give -3.
    store.SetFloat("f", 3.99f);
    EXPECT_EQ(store.GetInt("f"), 3);
    EXPECT_EQ(store.GetString("f", "d"), "d");
    // 1e12 is far beyond the int32 limit of 2147483647. The read has to clamp, since a plain C++
    // cast of an out-of-range float is undefined behaviour.
    store.SetFloat("big", 1e12f);
    EXPECT_EQ(store.GetInt("big"), std::numeric_limits<std::int32_t>::max());
    store.SetFloat("small", -1e12f);
    EXPECT_EQ(store.GetInt("small"), std::numeric_limits<std::int32_t>::min());
    // NaN has no nearest integer to clamp to, so it is treated like a missing value and reads as
    // the default 5.
    store.SetFloat("nan", std::nanf(""));
    EXPECT_EQ(store.GetInt("nan", 5), 5);

    store.SetString("s", "12");
    EXPECT_EQ(store.GetInt("s", 9), 9);  // text is never parsed as a number
    EXPECT_EQ(store.GetFloat("s", 0.5f), 0.5f);
}

TEST_F(SettingsStoreTest, ANewTypeReplacesTheOldOneOnDisk) {
    {
        engine::SettingsStore store(path_);
        // One key is written with two types in a row. The second write must replace the first, not
        // leave an int and a text entry side by side.
        store.SetInt("k", 3);
        store.SetString("k", "three");
    }
    engine::SettingsStore store(path_);
    EXPECT_EQ(store.TypeOf("k"), engine::SettingsStore::ValueType::Text);
    EXPECT_EQ(store.GetString("k"), "three");
    // Getting -1 shows that the old 3 is gone. Had the int survived under the same key, it would
    // be returned here.
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.TypeOf("absent"), engine::SettingsStore::ValueType::None);
}

TEST_F(SettingsStoreTest, DeletesReachTheFile) {
    {
        engine::SettingsStore store(path_);
        store.SetInt("keep", 1);
        store.SetInt("drop", 2);
        EXPECT_TRUE(store.DeleteKey("drop"));
        // Deleting a key that does not exist counts as success: the result says whether the store
        // is in the wanted state, not whether something was removed.
        EXPECT_TRUE(store.DeleteKey("never-there"));
        EXPECT_FALSE(store.HasKey("drop"));
    }
    {
        // The second store first confirms the single delete from the file, then clears everything,
        // so the third store below can check DeleteAll and the write that followed it.
        engine::SettingsStore store(path_);
        EXPECT_EQ(store.GetInt("keep"), 1);
        EXPECT_FALSE(store.HasKey("drop"));
        EXPECT_TRUE(store.DeleteAll());
        EXPECT_FALSE(store.HasKey("keep"));
        store.SetInt("after", 3);  // the store still works after DeleteAll
    }
    engine::SettingsStore store(path_);
    EXPECT_FALSE(store.HasKey("keep"));
    EXPECT_EQ(store.GetInt("after"), 3);
}

TEST_F(SettingsStoreTest, KeysAreDataNotSql) {
    // Pasted into a statement, the quote would end the string literal and the rest would drop the
    // table. Bound as a parameter, it is just an odd key.
    const std::string evil = "x'); DROP TABLE settings; --";
    {
        engine::SettingsStore store(path_);
        store.SetInt(evil, 1);
        // The second key is the witness: it can be read back at the end only if the table survived
        // both the write and the delete of the odd key.
        store.SetInt("other", 2);
        store.DeleteKey(evil);
    }
    engine::SettingsStore store(path_);
    EXPECT_FALSE(store.HasKey(evil));
    EXPECT_EQ(store.GetInt("other"), 2);
}

TEST_F(SettingsStoreTest, GarbageFileIsMovedAsideAndAFreshStoreWorks) {
    std::string garbage;
    // The pattern is repeatable and, as 131 is odd, runs through all 256 byte values every 256
    // steps. It starts 7, 138, 13, which is not a SQLite header, so the file is not taken for a
    // database.
    for (int i = 0; i < 8192; ++i) garbage.push_back(static_cast<char>((i * 131 + 7) & 0xff));
    ASSERT_TRUE(engine::WriteFileAtomically(path_, garbage));

    {
        engine::SettingsStore store(path_);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("anything"));
        EXPECT_TRUE(store.SetInt("fresh", 11));
    }
    std::vector<fs::path> aside = FilesStartingWith("settings.db.corrupt-");
    // ASSERT, because aside[0] is read next and an empty vector would make that access undefined.
    ASSERT_EQ(aside.size(), 1u);
    // settings.db.corrupt-YYYYMMDD-HHMMSS
    EXPECT_EQ(aside[0].filename().string().size(),
              std::string("settings.db.corrupt-20250101-120000").size());
    // The old file is kept byte for byte, so whatever it held can still be examined or recovered
    // by hand.
    EXPECT_EQ(ReadFile(aside[0]), garbage);

    engine::SettingsStore store(path_);
    EXPECT_EQ(store.GetInt("fresh"), 11);
    // Still one file after reopening: the replacement store is healthy and must not be set aside
    // in its turn.
    EXPECT_EQ(FilesStartingWith("settings.db.corrupt-").size(), 1u);
}

// A file with a valid header but a damaged page passes the open itself and is
// caught by quick_check.
TEST_F(SettingsStoreTest, DamagedPagesAreCaughtByQuickCheck) {
    {
        engine::SettingsStore store(path_);
        // 400 values of 100 bytes are at least 40000 bytes, well over the four 4096-byte pages
        // (16384 bytes) that the size check below asks for.
        for (int i = 0; i < 400; ++i)
            store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    }  // the last connection checkpoints the log into the main file
    // With no log left, all the data is in the main file. A remaining log could hold good copies
    // of the pages overwritten below and hide the damage.
    ASSERT_FALSE(fs::exists(path_.string() + "-wal"));
    std::string bytes = ReadFile(path_);
    ASSERT_GT(bytes.size(), 4u * 4096u);
    // Offsets 4112 to 12287 are overwritten. With 4096-byte pages, page 1 and its file header stay
    // intact, while nearly all of pages 2 and 3 is ruined.
    for (std::size_t i = 4096 + 16; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
    {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    engine::SettingsStore store(path_);
    EXPECT_TRUE(store.IsPersistent());
    // The keys are not salvaged from the damaged file: the store starts empty and the old data
    // stays in the file set aside.
    EXPECT_FALSE(store.HasKey("key1"));
    EXPECT_EQ(FilesStartingWith("settings.db.corrupt-").size(), 1u);
    EXPECT_TRUE(store.SetInt("fresh", 1));
}

// Another process holding the file locked is not damage: the file must not be
// moved aside (that would lose the player's settings); the store runs in memory.
TEST_F(SettingsStoreTest, LockedFileIsNotMovedAside) {
    {
        engine::SettingsStore store(path_);
        store.SetInt("precious", 42);
    }
    sqlite3* other = nullptr;
    // A plain SQLite connection in this process stands in for the other program, as its locks shut
    // out the store's connection just the same.
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // In write-ahead log mode BEGIN EXCLUSIVE alone still lets others read. The exclusive locking
    // mode is what keeps the store from opening the file at all.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        engine::SettingsStore store(path_);
        EXPECT_FALSE(store.IsPersistent());
        // A setter's result reports whether the value can reach the file, not whether it was
        // accepted, which is why the read on the next line still finds it.
        EXPECT_FALSE(store.SetInt("x", 1));
        EXPECT_EQ(store.GetInt("x"), 1);  // still usable in memory
    }
    // The lock has to be released before the last store opens, or that one would fall back to
    // memory as well and miss the saved 42.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(FilesStartingWith("settings.db.corrupt-").empty());
    engine::SettingsStore store(path_);
    EXPECT_EQ(store.GetInt("precious"), 42);
    // What was written during the memory-only run is dropped with that store and is not merged
    // into the file later.
    EXPECT_FALSE(store.HasKey("x"));
}

TEST_F(SettingsStoreTest, UnusableLocationFallsBackToMemory) {
    // SQLite creates a missing file but not a missing folder, so the open fails without any
    // damaged file being involved.
    engine::SettingsStore store(dir_ / "no-such-folder" / "settings.db");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_FALSE(store.SetInt("k", 5));
    EXPECT_EQ(store.GetInt("k"), 5);
    EXPECT_FALSE(fs::exists(dir_ / "no-such-folder"));
}

TEST_F(SettingsStoreTest, OpensInTheDataFolder) {
    engine::DataFolder folder(dir_ / "data");
    // This covers the other way to start: a default-constructed store that is opened later from a
    // folder object, with the file name supplied by the store.
    engine::SettingsStore store;
    ASSERT_TRUE(store.Open(folder));
    store.SetInt("k", 1);
    EXPECT_TRUE(fs::exists(dir_ / "data" / "settings.db"));
}

// A commit must be on disk the moment it returns, and an open move must not
// be: a child process writes and is killed at once, with no destructor or
// exit handler running. Each case ends the child at another point.
TEST_F(SettingsStoreTest, AKillKeepsWhatWasCommittedAndNoHalfMove) {
    struct Case {
        const char* what;
        bool openMove;  // killed inside a move scope that never committed
    };
    const Case cases[] = {{"after a commit", false}, {"inside an open move", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases use the same path, so the main file and its two companions go first. A log
        // left behind could otherwise carry the last case's values into this one.
        fs::remove(path_);
        fs::remove(path_.string() + "-wal");
        fs::remove(path_.string() + "-shm");
        // The child opens its own store after the fork, and the parent holds none at this point,
        // because a SQLite connection must not be carried across a fork.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::SettingsStore store(path_);
            store.SetInt("coins", 1234);
            store.SetFloat("volume", 0.25f);
            store.SetString("lang", "zh");
            store.DeleteKey("lang");
            store.SetString("lang", "en");
            store.Commit();
            if (c.openMove) {
                store.BeginMove();
                // These two writes differ from the committed 1234 and "en", so any part of the
                // open move that leaked into the file would show up below.
                store.SetInt("coins", 9999);
                store.SetString("lang", "half");
            }
            raise(SIGKILL);
            _exit(0);  // not reached
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Ending by SIGKILL proves that the child got as far as its own raise. An earlier crash
        // would show another signal or an exit status.
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        engine::SettingsStore store(path_);
        EXPECT_TRUE(store.IsPersistent());
        // The same values are expected in both cases: the commit had already written them, and the
        // open move must leave no trace.
        EXPECT_EQ(store.GetInt("coins"), 1234);
        EXPECT_EQ(store.GetFloat("volume"), 0.25f);
        EXPECT_EQ(store.GetString("lang"), "en");
        EXPECT_TRUE(FilesStartingWith("settings.db.corrupt-").empty());
    }
}

// Reads see a write at once, inside a move too; a move's writes reach the
// file only with its outermost commit, and a rollback undoes them everywhere.
TEST_F(SettingsStoreTest, MoveScopesCommitWholeAndRollBackWhole) {
    struct Case {
        const char* what;
        bool rollback;
        int expectedOnDisk;
        bool keyOnDisk;
    };
    const Case cases[] = {{"committed", false, 2, true}, {"rolled back", true, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SettingsStore::ValueType none = engine::SettingsStore::ValueType::None;
        {
            engine::SettingsStore store(path_);
            // The two cases share one file, so the leftovers of the first, score 2 and the key
            // "new", are cleared before the baseline of 1 is committed.
            store.DeleteAll();
            store.SetInt("score", 1);
            ASSERT_TRUE(store.Commit());
            store.BeginMove();
            store.SetInt("score", 2);
            store.SetString("new", "x");
            store.BeginMove();  // nested: only the outer scope commits
            store.DeleteKey("absent");
            EXPECT_TRUE(store.CommitMove());
            // Two scopes were opened and one was closed, so the store must still be inside the
            // outer move.
            EXPECT_TRUE(store.InMove());
            EXPECT_EQ(store.GetInt("score"), 2);
            // A frame's commit inside a move leaves the move open.
            EXPECT_TRUE(store.Commit());
            {
                engine::SettingsStore other(path_);  // what the file holds now
                EXPECT_EQ(other.GetInt("score"), 1);
                EXPECT_EQ(other.TypeOf("new"), none);
            }
            if (c.rollback) {
                store.RollbackMove();
                // Rollback has to restore the values held in memory too: the score returns from 2
                // to 1 in the same store, without reopening it.
                EXPECT_EQ(store.GetInt("score"), 1);
                EXPECT_FALSE(store.HasKey("new"));
            } else {
                EXPECT_TRUE(store.CommitMove());
            }
            EXPECT_FALSE(store.InMove());
        }
        engine::SettingsStore store(path_);
        EXPECT_EQ(store.GetInt("score"), c.expectedOnDisk);
        EXPECT_EQ(store.HasKey("new"), c.keyOnDisk);
    }
}

// Work that copies a commit (the board file) runs after it, and never after a
// move that was given up.
TEST_F(SettingsStoreTest, AfterCommitWaitsForTheMoveAndDiesWithARollback) {
    engine::SettingsStore store(path_);
    int ran = 0;
    store.AfterCommit([&] { ++ran; });
    EXPECT_EQ(ran, 1);  // nothing pending: at once
    store.BeginMove();
    store.SetInt("k", 1);
    store.AfterCommit([&] { ++ran; });
    // An ordinary commit inside a move must not release the queued work, so the count stays at 1
    // until the outermost CommitMove raises it to 2.
    store.Commit();
    EXPECT_EQ(ran, 1);
    store.CommitMove();
    EXPECT_EQ(ran, 2);
    store.BeginMove();
    store.AfterCommit([&] { ++ran; });
    store.RollbackMove();
    // This later commit would run the callback if the rollback had merely left it queued. The
    // count staying at 2 shows that it was discarded.
    store.Commit();
    EXPECT_EQ(ran, 2);
}

// Copies of one kind (one file written from the values) made inside one move
// come down to the latest, made after the other work; other kinds keep theirs.
TEST_F(SettingsStoreTest, AfterCommitOfOneKindRunsOnlyTheLatestAndLast) {
    engine::SettingsStore store(path_);
    std::vector<std::string> ran;
    // Builds a callback that logs its label. The label is captured by value because the callback
    // may run long after note has returned.
    const auto note = [&](std::string what) { return [&ran, what] { ran.push_back(what); }; };
    store.AfterCommit("board", note("board outside a move"));
    EXPECT_EQ(ran, std::vector<std::string>{"board outside a move"});
    ran.clear();
    store.BeginMove();
    store.SetInt("k", 1);
    store.AfterCommit("board", note("first board"));
    store.AfterCommit(note("plain"));
    store.AfterCommit("other file", note("other file"));
    // The repeated kind drops its earlier entry and joins the end of the queue: first board,
    // plain, other file, last board becomes plain, other file, last board.
    store.AfterCommit("board", note("last board"));
    EXPECT_TRUE(ran.empty());
    store.CommitMove();
    EXPECT_EQ(ran, (std::vector<std::string>{"plain", "other file", "last board"}));
    ran.clear();
    store.BeginMove();
    store.AfterCommit("board", note("given up"));
    store.RollbackMove();
    // A second move follows the rollback to show that the abandoned "board" entry neither runs
    // with it nor blocks a new entry of the same kind.
    store.BeginMove();
    store.SetInt("k", 2);
    store.AfterCommit("board", note("next move"));
    store.CommitMove();
    EXPECT_EQ(ran, std::vector<std::string>{"next move"});
}

// A healthy store that cannot be written (read-only folder or file, a
// companion file in the way) is never set aside: its values are shown when
// it can be read, writes are refused with one notice, and the next start has
// everything.
TEST_F(SettingsStoreTest, AnUnwritableStoreIsNeverSetAside) {
    {
        engine::SettingsStore store(path_);
        store.SetInt("Model1BestScore", 228);
    }
    const fs::path wal = path_.string() + "-wal";
    struct Case {
        const char* what;
        bool needsPermissions;  // root writes through any permission
        // spoil makes the file unwritable and mend undoes exactly that, so the same file with its
        // saved 228 serves every case in turn.
        std::function<void()> spoil;
        std::function<void()> mend;
        bool valuesShown;
    };
    // The permissions are taken before anything is spoiled. Restoring them also matters to
    // TearDown, which cannot delete files from a read-only folder.
    const fs::perms folderPerms = fs::status(dir_).permissions();
    const fs::perms filePerms = fs::status(path_).permissions();
    const Case cases[] = {
        {"read-only folder", true,
         [&] { fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec); },
         [&] { fs::permissions(dir_, folderPerms); }, true},
        {"read-only file", true, [&] { fs::permissions(path_, fs::perms::owner_read); },
         [&] { fs::permissions(path_, filePerms); }, true},
        {"its log cannot be made", false, [&] { fs::create_directory(wal); },
         [&] { fs::remove(wal); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsPermissions && geteuid() == 0) continue;
        // The checks up to mend are EXPECTs, which carry on after a failure. An ASSERT would
        // return early and leave the folder or file spoiled.
        c.spoil();
        {
            engine::SettingsStore store(path_);
            std::vector<std::string> notices;
            store.SetWriteRefusedNotice([&](const std::string& text) { notices.push_back(text); });
            EXPECT_FALSE(store.IsPersistent());
            // With the log path blocked by a directory the values cannot be read either, so that
            // case shows the default 0 instead of 228.
            EXPECT_EQ(store.GetInt("Model1BestScore"), c.valuesShown ? 228 : 0);
            EXPECT_FALSE(store.SetInt("Model1BestScore", 300));
            EXPECT_FALSE(store.SetInt("Model1Score", 10));
            EXPECT_EQ(store.GetInt("Model1BestScore"), 300);  // play goes on in memory
            // Two writes were refused but one notice came, so a player is not told again at each
            // change.
            EXPECT_EQ(notices.size(), 1u);
        }
        c.mend();
        EXPECT_TRUE(FilesStartingWith("settings.db.corrupt-").empty());
        engine::SettingsStore store(path_);
        EXPECT_TRUE(store.IsPersistent());
        // 228 and not 300: the value set while writing was refused stayed in memory and went away
        // with that store.
        EXPECT_EQ(store.GetInt("Model1BestScore"), 228);
    }
}

TEST_F(SettingsStoreTest, FilesAreForTheUserOnly) {
    {
        engine::SettingsStore store(path_);
        store.SetInt("k", 1);
        store.Commit();
        // Checked while the store is open, because SQLite normally removes the -wal and -shm files
        // when the last connection closes. A companion that does not exist is skipped.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const fs::path file = path_.string() + suffix;
            if (!fs::exists(file)) continue;
            SCOPED_TRACE(file.string());
            struct stat info {};
            ASSERT_EQ(stat(file.c_str(), &info), 0);
            // The mask drops the file type bits of st_mode and leaves the permission bits to
            // compare.
            EXPECT_EQ(info.st_mode & 0777, 0600u);
        }
    }
    // A store from an older version made with 0644 is closed up too.
    chmod(path_.c_str(), 0644);
    // Opening is enough to tighten the mode; no write is needed before the check.
    engine::SettingsStore store(path_);
    struct stat info {};
    ASSERT_EQ(stat(path_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}
