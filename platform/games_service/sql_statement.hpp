#pragma once
// A prepared SQLite statement of the games service's stores, finalised when
// it goes out of scope.
#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace engine {

struct SqlStatement {
    sqlite3_stmt* s = nullptr;
    // Prepares `sql` on `db`; on failure logs "<store>: <reason>" and holds nothing.
    SqlStatement(sqlite3* db, const char* sql, const char* store) {
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
            spdlog::error("{}: {}", store, sqlite3_errmsg(db));
            s = nullptr;
        }
    }
    ~SqlStatement() { sqlite3_finalize(s); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
};

}  // namespace engine
