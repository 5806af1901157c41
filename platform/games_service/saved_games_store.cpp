/*
 * Keeps saved games as rows of one SQLite table, where several rows may share a name until an open
 * resolves them. The constructor opens the file and creates the table, and db_ stays null if that
 * fails, which the public operations test first. OpenLongestPlayed picks one row and deletes its
 * rivals in a single transaction, and the version it returns addresses the row in Data and Commit.
 * Commit updates that row or, if it has gone, inserts a new one that the next open must weigh
 * against the others.
 */
#include "platform/games_service/saved_games_store.hpp"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include "platform/games_service/sql_statement.hpp"
#include "platform/store/database_aside.hpp"

namespace engine {

namespace {

struct Statement : SqlStatement {
    Statement(sqlite3* db, const char* sql) : SqlStatement(db, sql, "saved games") {}
    void Text(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the bind, so the string need not
        // outlive this call.
        sqlite3_bind_text(s, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Blob(int index, const SavedGameBytes& data) {
        // A zero-length blob is still data (an empty write), never NULL.
        static const std::uint8_t kNone = 0;
        sqlite3_bind_blob(s, index, data.empty() ? &kNone : data.data(),
                          static_cast<int>(data.size()), SQLITE_TRANSIENT);
    }
};

std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = sqlite3_column_text(s, column);
    // SQLite returns a null pointer for a NULL column, and a std::string must not be built from
    // one.
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

SavedGamesStore::SavedGamesStore(const std::filesystem::path& path) {
    const int result = OpenAt(path);
    // Only a file that SQLite reports as damaged or not a database is moved aside. After other
    // failures, such as a lock or a missing permission, it stays in place because its games may
    // still be good.
    if (result == SQLITE_OK || (result != SQLITE_NOTADB && result != SQLITE_CORRUPT)) return;
    if (const auto aside = MoveDatabaseAside(path)) {
        spdlog::warn("saved games store '{}' could not be used; moved it aside as '{}'",
                     path.string(), aside->string());
        OpenAt(path);
    }
}

SavedGamesStore::~SavedGamesStore() { sqlite3_close(db_); }

int SavedGamesStore::OpenAt(const std::filesystem::path& path) {
    if (const int opened = sqlite3_open(path.string().c_str(), &db_); opened != SQLITE_OK) {
        spdlog::error("saved games store '{}' cannot be opened: {}", path.string(),
                      db_ ? sqlite3_errmsg(db_) : "out of memory");
        // sqlite3_open usually hands out a handle even when it fails, and that handle must still
        // be closed; it is null only when memory ran out.
        sqlite3_close(db_);
        db_ = nullptr;
        return opened;
    }
    // A lock held by another connection is waited on for up to 200 ms before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 200);
    // SQLite reads the file lazily, so a file that is not a database typically shows itself here
    // rather than in sqlite3_open. The INTEGER PRIMARY KEY makes version the row id, which is why
    // sqlite3_last_insert_rowid gives the new version.
    if (!Exec("CREATE TABLE IF NOT EXISTS saved_games (version INTEGER PRIMARY KEY, "
              "name TEXT NOT NULL, description TEXT NOT NULL DEFAULT '', "
              "played_ms INTEGER NOT NULL DEFAULT 0, data BLOB)")) {
        // The code has to be read before the close frees the handle. The fallback to SQLITE_ERROR
        // keeps a null db_ from being reported as a success.
        const int failed = sqlite3_errcode(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        return failed == SQLITE_OK ? SQLITE_ERROR : failed;
    }
    return SQLITE_OK;
}

bool SavedGamesStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        spdlog::error("saved games store: {}", message ? message : "error");
        sqlite3_free(message);
        return false;
    }
    return true;
}

std::optional<SavedGameRow> SavedGamesStore::Row(std::int64_t version) {
    Statement st(db_,
                 "SELECT version, name, description, played_ms, data IS NOT NULL "
                 "FROM saved_games WHERE version = ?1");
    if (!st.s) return std::nullopt;
    sqlite3_bind_int64(st.s, 1, version);
    if (sqlite3_step(st.s) != SQLITE_ROW) return std::nullopt;
    return SavedGameRow{sqlite3_column_int64(st.s, 0), ColumnText(st.s, 1), ColumnText(st.s, 2),
                        sqlite3_column_int64(st.s, 3), sqlite3_column_int(st.s, 4) != 0};
}

std::optional<SavedGameRow> SavedGamesStore::OpenLongestPlayed(const std::string& name) {
    // IMMEDIATE takes the write lock at the start, so no other connection can add a version
    // between choosing the winner and deleting the rest.
    if (!db_ || !Exec("BEGIN IMMEDIATE")) return std::nullopt;
    std::optional<std::int64_t> winner;
    {
        // With versions 4 at 5000 ms, 7 at 9000 ms and 9 at 9000 ms, version 7 wins: the tie goes
        // to the lower id. Versions 4 and 9 are then deleted.
        Statement st(db_,
                     "SELECT version FROM saved_games WHERE name = ?1 "
                     "ORDER BY played_ms DESC, version ASC LIMIT 1");
        if (st.s) {
            st.Text(1, name);
            if (sqlite3_step(st.s) == SQLITE_ROW) winner = sqlite3_column_int64(st.s, 0);
        }
    }
    bool ok = true;
    if (winner) {
        Statement drop(db_, "DELETE FROM saved_games WHERE name = ?1 AND version <> ?2");
        ok = drop.s != nullptr;
        if (ok) {
            drop.Text(1, name);
            sqlite3_bind_int64(drop.s, 2, *winner);
            ok = sqlite3_step(drop.s) == SQLITE_DONE;
        }
    } else {
        // The column defaults fill in the rest: an empty description, 0 ms and NULL data, which
        // Data later reports as never written.
        Statement make(db_, "INSERT INTO saved_games (name) VALUES (?1)");
        ok = make.s != nullptr;
        if (ok) {
            make.Text(1, name);
            ok = sqlite3_step(make.s) == SQLITE_DONE;
            if (ok) winner = sqlite3_last_insert_rowid(db_);
        }
    }
    if (!ok || !Exec("COMMIT")) {
        spdlog::error("saved games store: cannot open '{}': {}", name, sqlite3_errmsg(db_));
        // A COMMIT that fails as busy leaves the transaction open, and the next BEGIN would then
        // be refused. The message is logged first because this call can replace it.
        Exec("ROLLBACK");
        return std::nullopt;
    }
    return Row(*winner);
}

std::optional<SavedGameBytes> SavedGamesStore::Data(std::int64_t version, bool& ok) {
    ok = false;
    if (!db_) return std::nullopt;
    Statement st(db_, "SELECT data FROM saved_games WHERE version = ?1");
    if (!st.s) return std::nullopt;
    sqlite3_bind_int64(st.s, 1, version);
    if (sqlite3_step(st.s) != SQLITE_ROW) return std::nullopt;
    ok = true;
    // The type must be tested before the pointer, since a zero-length blob also comes back as a
    // null pointer. NULL means never written; a zero-length blob becomes an empty vector.
    if (sqlite3_column_type(st.s, 0) == SQLITE_NULL) return std::nullopt;
    const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(st.s, 0));
    const int size = sqlite3_column_bytes(st.s, 0);
    return blob ? SavedGameBytes(blob, blob + size) : SavedGameBytes{};
}

std::optional<SavedGameRow> SavedGamesStore::Commit(const SavedGameRow& row,
                                                    const SavedGameBytes& data) {
    if (!db_) return std::nullopt;
    {
        Statement st(db_,
                     "UPDATE saved_games SET data = ?1, played_ms = ?2, description = ?3 "
                     "WHERE version = ?4");
        if (!st.s) return std::nullopt;
        st.Blob(1, data);
        sqlite3_bind_int64(st.s, 2, row.playedMs);
        st.Text(3, row.description);
        sqlite3_bind_int64(st.s, 4, row.version);
        // An UPDATE that matches no row still ends in SQLITE_DONE, so this branch catches real
        // errors only.
        if (sqlite3_step(st.s) != SQLITE_DONE) {
            spdlog::error("saved games store: {}", sqlite3_errmsg(db_));
            return std::nullopt;
        }
    }
    // The count is 1 when the version still exists and 0 when an open has deleted it. If a handle
    // holds version 4 but an open kept 7, nothing is updated and the data goes into a new row
    // under the same name.
    if (sqlite3_changes(db_) > 0) return Row(row.version);
    // Replaced since it was opened: kept as a version of its own.
    Statement add(db_,
                  "INSERT INTO saved_games (name, description, played_ms, data) "
                  "VALUES (?1, ?2, ?3, ?4)");
    if (!add.s) return std::nullopt;
    add.Text(1, row.name);
    add.Text(2, row.description);
    sqlite3_bind_int64(add.s, 3, row.playedMs);
    add.Blob(4, data);
    if (sqlite3_step(add.s) != SQLITE_DONE) return std::nullopt;
    return Row(sqlite3_last_insert_rowid(db_));
}

bool SavedGamesStore::AddVersion(const std::string& name, const SavedGameBytes& data,
                                 std::int64_t playedMs) {
    if (!db_) return false;
    Statement st(db_, "INSERT INTO saved_games (name, played_ms, data) VALUES (?1, ?2, ?3)");
    if (!st.s) return false;
    st.Text(1, name);
    sqlite3_bind_int64(st.s, 2, playedMs);
    st.Blob(3, data);
    return sqlite3_step(st.s) == SQLITE_DONE;
}

int SavedGamesStore::Versions(const std::string& name) {
    if (!db_) return 0;
    Statement st(db_, "SELECT COUNT(*) FROM saved_games WHERE name = ?1");
    if (!st.s) return 0;
    st.Text(1, name);
    // Zero can also mean that the query failed, so it does not prove that the name is unused.
    return sqlite3_step(st.s) == SQLITE_ROW ? sqlite3_column_int(st.s, 0) : 0;
}

}  // namespace engine
