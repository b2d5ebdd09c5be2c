/*
 * Serves preferences from a map in memory and records which keys differ from the SQLite file.
 * Opening fills the map, setting and erasing touch only memory, and a commit writes the recorded
 * keys in one transaction. A key stays recorded until a commit succeeds, so a failed write loses
 * nothing while the process lives. Without an open database the store still works, but its changes
 * stay in memory.
 */
#include "engine/platform/host/preference_store.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/platform/host/start_error.hpp"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

// How long SQLite retries when another connection holds the lock, before it reports busy.
constexpr int kLockWaitMs = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Gives an empty pointer when the SQL does not compile; the reason is then in the connection's
// error code.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

int Execute(sqlite3* database, const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }

std::string TextColumn(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The byte count keeps text whole even with a zero byte inside; a null column reads as empty.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

PreferenceStore::Value ValueColumn(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            // Another program may have stored more than an int holds: it reads as the nearest that fits.
            using Limits = std::numeric_limits<int>;
            return static_cast<int>(
                std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), Limits::min(), Limits::max()));
        }
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return TextColumn(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }

void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }

// SQLite keeps the pointer and makes no copy, so the text must stay unchanged until the statement
// has run. WriteChanges binds strings held by the two member containers, which it does not modify.
void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int CheckIntegrity(sqlite3* database) {
    const Statement check = Prepare(database, "PRAGMA integrity_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    return TextColumn(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// The plain error is what a table of another shape gives.
bool MeansDamage(int status) { return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR; }

// Takes the first free number: if .damaged-1 exists, the file becomes .damaged-2.
void SetAside(const fs::path& file) {
    std::string aside;
    int number = 1;
    do {
        aside = fmt::format("{}.damaged-{}", file.string(), number++);
    } while (fs::exists(aside));

    std::error_code absent;
    // The journal files must move along under the matching name, or SQLite would take them for the
    // new database's. They are often absent, so errors are not thrown.
    for (const char* suffix : {"-wal", "-shm", ""}) fs::rename(file.string() + suffix, aside + suffix, absent);
    Log::Warning("The saved preferences were damaged; they are kept as {}", aside);
}

}  // namespace

void PreferenceStore::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceStore& PreferenceStore::Shared() {
    static PreferenceStore store;
    return store;
}

// Tries at most twice: damage leads to a second read on a fresh file, while other failures, such
// as a read-only or locked file, leave the file in place and throw.
void PreferenceStore::Open(const fs::path& file) {
    int status = Read(file);
    if (MeansDamage(status)) {
        // Closing would otherwise fold the journal into the file that we want to keep as it is.
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database_.reset();
        SetAside(file);
        status = Read(file);
    }
    if (status == SQLITE_OK) return;

    database_.reset();
    throw StartError(fmt::format("cannot keep preferences in {}: {}", file.string(), sqlite3_errstr(status)));
}

int PreferenceStore::Read(const fs::path& file) {
    values_.clear();
    changed_.clear();

    sqlite3* database = nullptr;
    int status = sqlite3_open(file.c_str(), &database);
    // Owned before the status is checked, because SQLite usually hands out a connection that needs
    // closing even when opening fails.
    database_.reset(database);
    if (status != SQLITE_OK) return status;
    // SQLite quietly falls back to reading when the file is write-protected, so this has to be
    // asked for.
    if (sqlite3_db_readonly(database, "main")) return SQLITE_READONLY;

    sqlite3_busy_timeout(database, kLockWaitMs);
    // Checked before the statements below, which may change the file.
    if ((status = CheckIntegrity(database)) != SQLITE_OK) return status;
    status = Execute(database,
                     "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
                     "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    if (status != SQLITE_OK) return status;

    // Naming both columns makes a table of another shape fail here with the plain error, which
    // Open treats as damage.
    const Statement rows = Prepare(database, "SELECT key, value FROM preferences WHERE value IS NOT NULL");
    if (!rows) return sqlite3_errcode(database);
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
        values_[TextColumn(rows.get(), 0)] = ValueColumn(rows.get(), 1);
    }
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

void PreferenceStore::Close() {
    // Last chance to write: the connection is gone afterwards, though the values stay readable in
    // memory.
    Commit();
    database_.reset();
}

// The pointer stays valid while other keys come and go, until this key is erased or the file is
// read again.
const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    // Setting an equal value causes no disk write. The type counts too: int 1 replaced by float 1
    // is a change.
    if (const Value* old = Find(key); old && *old == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void PreferenceStore::Erase(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void PreferenceStore::Commit() {
    if (changed_.empty() || !database_) return;

    sqlite3* database = database_.get();
    const bool written =
        Execute(database, "BEGIN IMMEDIATE") == SQLITE_OK && WriteChanges() && Execute(database, "COMMIT") == SQLITE_OK;
    if (written) {
        changed_.clear();
    } else {
        // Logged once per run of failures, and before the rollback, which would replace the
        // message.
        if (!failing_) Log::Error("The preferences could not be saved: {}", sqlite3_errmsg(database));
        Execute(database, "ROLLBACK");
    }
    failing_ = !written;
}

// Must run inside the caller's transaction, since it stops at the first failure with earlier rows
// already written.
bool PreferenceStore::WriteChanges() {
    const Statement write = Prepare(database_.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    const Statement erase = Prepare(database_.get(), "DELETE FROM preferences WHERE key = ?");
    if (!write || !erase) return false;

    for (const std::string& key : changed_) {
        const Value* value = Find(key);
        // The present state decides: a key set and then erased since the last commit is no longer
        // in the map and gets one delete.
        sqlite3_stmt* statement = value ? write.get() : erase.get();
        Bind(statement, 1, key);
        if (value) std::visit([&](const auto& held) { Bind(statement, 2, held); }, *value);
        if (sqlite3_step(statement) != SQLITE_DONE) return false;
        // A statement must be reset before it can be bound again for the next key.
        sqlite3_reset(statement);
    }
    return true;
}

}  // namespace engine::platform
