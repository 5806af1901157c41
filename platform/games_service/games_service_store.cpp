/*
 * Keeps the player and the best scores in one SQLite connection, opened and checked in the
 * constructor. OpenAt leaves db_ set only when it succeeds, so the constructor can call it again
 * after moving a damaged file aside, or read-only after another failure. Every query starts by
 * testing db_, and a store that could not be opened answers with nothing or false. The player
 * table holds at most one row, and its presence is what signed in means.
 */
#include "platform/games_service/games_service_store.hpp"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "platform/games_service/sql_statement.hpp"
#include "platform/store/database_aside.hpp"

namespace engine {

namespace {

struct Statement : SqlStatement {
    Statement(sqlite3* db, const char* sql) : SqlStatement(db, sql, "games service") {}
};

}  // namespace

GamesServiceStore::GamesServiceStore(const std::filesystem::path& path) {
    int result = OpenAt(path, false);
    if (IsDamage(result)) {
        // The best scores in a damaged file are lost either way; a fresh file
        // keeps the scores of the games to come.
        if (const auto aside = MoveDatabaseAside(path)) {
            spdlog::warn("games service store '{}' is damaged; moved it aside as '{}'",
                         path.string(), aside->string());
            result = OpenAt(path, false);
        }
    }
    // Damage at this point means that the file could not be moved aside or that the new one failed
    // as well, so a read-only attempt is skipped.
    if (result == SQLITE_OK || IsDamage(result)) return;
    // Anything else (full disk, read-only folder, a lock) is no proof of
    // damage: the file stays, and its scores are still shown when it can be read.
    if (OpenAt(path, true) == SQLITE_OK) {
        spdlog::error("games service store '{}' can only be read; new scores are not kept",
                      path.string());
    }
}

bool GamesServiceStore::IsDamage(int code) {
    // Extended result codes carry the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int GamesServiceStore::OpenAt(const std::filesystem::path& path, bool readOnly) {
    if (!readOnly) {
        // The player's data is theirs alone; SQLite gives its companion files
        // the main file's permissions.
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            // The mode given to open counts only when the file is created; this also narrows a
            // file that already existed.
            fchmod(fd, 0600);
            // Must come before SQLite opens the file: closing any descriptor of a file drops the
            // POSIX locks the process holds on it.
            close(fd);
        }
    }
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (const int opened = sqlite3_open_v2(path.string().c_str(), &db_, flags, nullptr);
        opened != SQLITE_OK) {
        spdlog::error("games service store '{}' cannot be opened: {}", path.string(),
                      db_ ? sqlite3_errmsg(db_) : "out of memory");
        // SQLite usually hands back a handle even when opening fails, and it has to be closed;
        // closing null does nothing.
        sqlite3_close(db_);
        db_ = nullptr;
        return opened;
    }
    // A statement that meets another connection's lock retries for up to about 200 ms before it
    // fails, and the caller waits that long.
    sqlite3_busy_timeout(db_, 200);
    const auto failed = [this] {
        // The code is read before the close, as the handle is gone afterwards. SQLITE_OK is turned
        // into an error so that a closed store is never reported as open.
        const int code = sqlite3_errcode(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        return code == SQLITE_OK ? SQLITE_ERROR : code;
    };
    // sqlite3_open_v2 does not read the content, so a file that is no database is first noticed
    // here.
    Statement check(db_, "PRAGMA quick_check");
    if (!check.s) return failed();
    const int step = sqlite3_step(check.s);
    if (step != SQLITE_ROW) return failed();
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
    // An intact database gives the single row "ok"; other text describes a problem. Returning
    // SQLITE_CORRUPT lets the constructor treat it like any damaged file.
    if (!verdict || std::string_view(verdict) != "ok") {
        spdlog::warn("games service store '{}': quick_check reports damage", path.string());
        sqlite3_finalize(check.s);
        check.s = nullptr;
        sqlite3_close(db_);
        db_ = nullptr;
        return SQLITE_CORRUPT;
    }
    // The check has stopped at a row and still holds its read lock, so it ends before the journal
    // mode is changed.
    sqlite3_finalize(check.s);
    check.s = nullptr;
    // A read-only connection cannot create tables; if one is missing, its queries fail to prepare
    // and give nothing.
    if (readOnly) return SQLITE_OK;
    // Every score is its own commit; in WAL with NORMAL a commit survives a
    // crash of the program without a disk flush.
    if (!Exec("PRAGMA journal_mode = WAL") || !Exec("PRAGMA synchronous = NORMAL") ||
        !Exec("CREATE TABLE IF NOT EXISTS player (id INTEGER PRIMARY KEY CHECK (id = 1), "
              "name TEXT NOT NULL)") ||
        !Exec("CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT PRIMARY KEY, "
              "best INTEGER NOT NULL)")) {
        return failed();
    }
    return SQLITE_OK;
}

GamesServiceStore::~GamesServiceStore() { sqlite3_close(db_); }

bool GamesServiceStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        spdlog::error("games service store: {}", message ? message : "error");
        sqlite3_free(message);
        return false;
    }
    return true;
}

std::optional<std::string> GamesServiceStore::Player() {
    if (!db_) return std::nullopt;
    Statement st(db_, "SELECT name FROM player WHERE id = 1");
    if (!st.s || sqlite3_step(st.s) != SQLITE_ROW) return std::nullopt;
    const auto* text = sqlite3_column_text(st.s, 0);
    // The text belongs to the statement, so it is copied before st goes away.
    return std::string(text ? reinterpret_cast<const char*>(text) : "");
}

bool GamesServiceStore::SetPlayer(const std::string& player) {
    if (!db_) return false;
    // The fixed id 1 makes a new sign-in overwrite the previous player.
    Statement st(db_, "INSERT OR REPLACE INTO player (id, name) VALUES (1, ?1)");
    if (!st.s) return false;
    sqlite3_bind_text(st.s, 1, player.c_str(), static_cast<int>(player.size()), SQLITE_TRANSIENT);
    return sqlite3_step(st.s) == SQLITE_DONE;
}

// Scores stay, so the next sign-in finds them again. Succeeds also when nobody was signed in.
bool GamesServiceStore::ClearPlayer() { return db_ && Exec("DELETE FROM player"); }

std::optional<std::int64_t> GamesServiceStore::Best(const std::string& leaderboardId) {
    if (!db_) return std::nullopt;
    Statement st(db_, "SELECT best FROM scores WHERE leaderboard = ?1");
    if (!st.s) return std::nullopt;
    sqlite3_bind_text(st.s, 1, leaderboardId.c_str(), static_cast<int>(leaderboardId.size()),
                      SQLITE_TRANSIENT);
    if (sqlite3_step(st.s) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(st.s, 0);
}

// One statement inserts or compares, so no read is needed first. With 120 stored, 150 replaces it;
// 90 fails the WHERE, changes nothing and still ends in SQLITE_DONE, hence true. A first score is
// stored whatever its value. On a read-only store the step fails and the result is false.
bool GamesServiceStore::OfferScore(const std::string& leaderboardId, std::int64_t score) {
    if (!db_) return false;
    Statement st(db_,
                 "INSERT INTO scores (leaderboard, best) VALUES (?1, ?2) "
                 "ON CONFLICT(leaderboard) DO UPDATE SET best = excluded.best "
                 "WHERE excluded.best > scores.best");
    if (!st.s) return false;
    sqlite3_bind_text(st.s, 1, leaderboardId.c_str(), static_cast<int>(leaderboardId.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_int64(st.s, 2, score);
    const bool ok = sqlite3_step(st.s) == SQLITE_DONE;
    if (!ok) spdlog::error("games service store: {}", sqlite3_errmsg(db_));
    return ok;
}

}  // namespace engine
