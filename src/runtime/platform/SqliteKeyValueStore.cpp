/*
 * Opens and checks the save, then serves reads and writes, mostly through four statements prepared
 * once in Open. Connect sorts each attempt into Ready, Unreadable or Failed, and only Unreadable
 * leads to MoveAside and a second Connect. Get, Has and Remove run one statement inside a
 * StatementUse, which resets it on the way out; Set, SetAll and ReplaceAll share the transaction
 * in Write. ReportFailure logs the connection's latest error message, so it has to run before
 * another SQL command replaces that message.
 */
#include "runtime/platform/SqliteKeyValueStore.h"

#include <ctime>
#include <optional>
#include <system_error>
#include <utility>

#include "runtime/core/Log.h"
#include "runtime/platform/DataDirectory.h"

namespace tritile {

namespace fs = std::filesystem;

namespace {

// How an attempt to open the file ended.
enum class OpenState { Ready, Unreadable, Failed };

// Only Ready carries an open db; for the other two states `message` says why and db is empty.
struct Connection {
    OpenState state = OpenState::Failed;
    std::string message;
    SqliteConnection db;
};

// Resets a statement after use, whatever path the caller leaves by, so it holds no lock and no bound text.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse() {
        sqlite3_reset(stmt_);
        // A reset alone keeps the bindings, which would go on pointing at the caller's strings.
        sqlite3_clear_bindings(stmt_);
    }
    StatementUse& Bind(int index, const std::string& text) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so `text` must outlive this
        // object; never bind a temporary. The explicit size keeps zero bytes inside the text.
        // Indexes start at 1.
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        return *this;
    }
    int Step() { return sqlite3_step(stmt_); }

  private:
    sqlite3_stmt* stmt_;
};

// Faults in the file's content, as opposed to faults in reaching it.
bool IsContentFault(int code) {
    // The low byte of an extended code is its primary code: 267 (SQLITE_CORRUPT_VTAB) & 0xff gives
    // 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

Connection Fault(int code, std::string message) {
    return Connection{
        IsContentFault(code) ? OpenState::Unreadable : OpenState::Failed, std::move(message), {}};
}

std::string ErrorOf(sqlite3* db) {
    // The handle is null only when SQLite could not allocate it, and then there is no connection
    // to ask.
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// True when the kv table has the columns the statements use, with the key as its primary key.
bool HasUsableSchema(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(kv)", -1, &raw, nullptr) != SQLITE_OK) return false;
    SqliteStatement info(raw);
    bool keyIsPrimary = false, hasValue = false;
    int primaryColumns = 0;
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1));
        const int pk = sqlite3_column_int(info.get(), 5);
        // Column 5 is 0 for a column outside the primary key, otherwise its place in it. A key
        // made of two columns counts 2 here and is refused, because ON CONFLICT(key) needs `key`
        // to be unique by itself.
        if (pk > 0) ++primaryColumns;
        if (name == "key" && pk > 0) keyIsPrimary = true;
        if (name == "value") hasValue = true;
    }
    return keyIsPrimary && primaryColumns == 1 && hasValue;
}

Connection Connect(const fs::path& path, bool create, std::chrono::milliseconds busyTimeout) {
    sqlite3* raw = nullptr;
    // Without the create flag, a file that disappears after the caller's check is an error, not a
    // silent new save.
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int opened = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    SqliteConnection db(raw);  // owned even when opening failed
    if (opened != SQLITE_OK) return Fault(opened, ErrorOf(raw));
    sqlite3_extended_result_codes(raw, 1);
    // Another copy of the game may be writing for a moment; wait for it rather than fail at once.
    sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
    // SQLite quietly opens a write-protected file read-only; every later write would fail.
    if (sqlite3_db_readonly(raw, "main") == 1)
        return Connection{OpenState::Failed, "the file is read-only", {}};

    // quick_check reads every page, so corruption shows now rather than in the middle of a game.
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(raw, "PRAGMA quick_check(1)", -1, &check, nullptr);
    // SQLite reads the file lazily, so one that is no database may open well and fail only here or
    // at the step. A lock held past the timeout gives a busy code instead, which counts as Failed
    // and leaves the file where it is.
    if (rc != SQLITE_OK) return Fault(rc, ErrorOf(raw));
    SqliteStatement checkOwned(check);
    rc = sqlite3_step(check);
    if (rc != SQLITE_ROW) return Fault(rc, ErrorOf(raw));
    const std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    if (verdict != "ok") return Connection{OpenState::Unreadable, "integrity check: " + verdict, {}};
    // Ends the check's read before the table is created; `verdict` is already a copy, as the
    // column text goes with the statement.
    checkOwned.reset();

    char* message = nullptr;
    // FULL makes a commit wait until the data is synced to disk. An existing kv table is left as
    // it is whatever its columns, hence the schema test below.
    rc = sqlite3_exec(raw,
                      "PRAGMA synchronous = FULL;"
                      "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL);",
                      nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        std::string text = message ? message : ErrorOf(raw);
        sqlite3_free(message);
        return Fault(rc, text);
    }
    if (!HasUsableSchema(raw))
        return Connection{OpenState::Unreadable, "the kv table has another layout", {}};
    return Connection{OpenState::Ready, {}, std::move(db)};
}

std::string TimeStamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves the file out of the way under a name that is not taken yet. Journals SQLite left beside it belong to
// the old file, so they go along.
std::optional<fs::path> MoveAside(const fs::path& path, const std::string& stamp, std::string& error) {
    std::error_code ec;
    const std::string base = path.string() + ".unreadable-" + stamp;
    fs::path target = base;
    // If the plain name is taken it tries -2, then -3 and so on, so earlier files set aside are
    // never overwritten.
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        // Each companion takes the new base name plus its own suffix, since SQLite finds journals
        // by the database's name.
        const fs::path companion = path.string() + suffix;
        if (fs::exists(companion, ec)) fs::rename(companion, target.string() + suffix, ec);
    }
    return target;
}

}  // namespace

Result<std::unique_ptr<SqliteKeyValueStore>> SqliteKeyValueStore::Open(const fs::path& dataDir,
                                                                       const Logger& log,
                                                                       const Options& options) {
    using Opened = Result<std::unique_ptr<SqliteKeyValueStore>>;
    if (auto problem = PrepareWritableDirectory(dataDir); !problem.empty()) return Opened::Fail(problem);

    const fs::path path = dataDir / kFileName;
    std::error_code ec;
    Connection connection = Connect(path, !fs::exists(path, ec), options.busyTimeout);
    // Connect has closed its handle by now, so the file is not open here while it is moved.
    if (connection.state == OpenState::Unreadable) {
        const auto now = options.now ? options.now() : std::chrono::system_clock::now();
        std::string error;
        const auto aside = MoveAside(path, TimeStamp(now), error);
        if (!aside)
            return Opened::Fail("cannot move the unreadable save " + path.string() + " aside: " + error);
        log.Warning("the save " + path.string() + " could not be read (" + connection.message +
                    "); moved it to " + aside->string() + " and started a new save");
        // Tried once only: if the new file is not Ready either, whatever the state, Open fails
        // below.
        connection = Connect(path, true, options.busyTimeout);
    }
    if (connection.state != OpenState::Ready)
        return Opened::Fail("cannot open the save " + path.string() + ": " + connection.message);

    sqlite3* db = connection.db.get();
    auto prepare = [db](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        // The result is not looked at here: a failed prepare leaves stmt null, which the test
        // below catches for all four.
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        return SqliteStatement(stmt);
    };
    Statements statements{
        prepare("SELECT value FROM kv WHERE key = ?1"),
        prepare("SELECT 1 FROM kv WHERE key = ?1"),
        prepare("INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
                "excluded.value"),
        prepare("DELETE FROM kv WHERE key = ?1"),
    };
    if (!statements.get || !statements.has || !statements.set || !statements.remove)
        return Opened::Fail("cannot open the save " + path.string() + ": " + ErrorOf(db));
    return Opened::Ok(std::unique_ptr<SqliteKeyValueStore>(
        new SqliteKeyValueStore(path, std::move(connection.db), std::move(statements), log)));
}

Result<std::unique_ptr<SqliteKeyValueStore>> SqliteKeyValueStore::Open(const fs::path& dataDir,
                                                                       const Logger& log) {
    return Open(dataDir, log, Options{});
}

// Members are destroyed in reverse order of declaration, so the statements are finalized before
// their connection closes.
SqliteKeyValueStore::SqliteKeyValueStore(fs::path path, SqliteConnection db, Statements statements,
                                         const Logger& log)
    : path_(std::move(path)), db_(std::move(db)), statements_(std::move(statements)), log_(&log) {}

std::string SqliteKeyValueStore::Get(const std::string& key) const {
    StatementUse use(statements_.get.get());
    const int rc = use.Bind(1, key).Step();
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statements_.get.get(), 0));
        // Asked after the text, so it is the byte length of that text. The string is copied before
        // `use` resets the statement, which ends the life of the pointer.
        const int size = sqlite3_column_bytes(statements_.get.get(), 0);
        return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
    }
    // A missing key and a failed read both return an empty string, but only the failure is logged;
    // Has tells a missing key from an empty value.
    if (rc != SQLITE_DONE) ReportFailure("read", key);
    return {};
}

std::map<std::string, std::string> SqliteKeyValueStore::AllEntries() const {
    std::map<std::string, std::string> entries;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), "SELECT key, value FROM kv", -1, &raw, nullptr) != SQLITE_OK) {
        ReportFailure("read", "*");
        return entries;
    }
    const SqliteStatement all(raw);
    auto column = [&](int i) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, i));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(raw, i)))
                    : std::string();
    };
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) entries[column(0)] = column(1);
    // After a failure midway the entries read so far are still returned, so the log is the only
    // sign that some are missing.
    if (rc != SQLITE_DONE) ReportFailure("read", "*");
    return entries;
}

bool SqliteKeyValueStore::Has(const std::string& key) const {
    StatementUse use(statements_.has.get());
    const int rc = use.Bind(1, key).Step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read", key);
    return rc == SQLITE_ROW;
}

bool SqliteKeyValueStore::Set(const std::string& key, const std::string& value) {
    return SetAll({{key, value}});
}

bool SqliteKeyValueStore::SetAll(const Entries& entries) {
    // Nothing to write is a success without a transaction. ReplaceAll has no such shortcut, since
    // an empty list there means emptying the table.
    return entries.empty() || Write(entries, false);
}

bool SqliteKeyValueStore::ReplaceAll(const Entries& entries) {
    return Write(entries, true);
}

bool SqliteKeyValueStore::Write(const Entries& entries, bool replace) {
    static const std::string kEveryKey = "*";
    sqlite3* db = db_.get();
    const std::string& first = entries.empty() ? kEveryKey : entries.front().first;
    // IMMEDIATE takes the write lock now, so a busy file fails here rather than half way through.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        ReportFailure("save", first);
        return false;
    }
    // Points at the key to name in the log, in `entries` or the static kEveryKey, so it stays
    // valid after the loop; null means no failure so far.
    const std::string* failed = nullptr;
    if (replace && sqlite3_exec(db, "DELETE FROM kv", nullptr, nullptr, nullptr) != SQLITE_OK)
        failed = &kEveryKey;
    for (const auto& [key, value] : entries) {
        if (failed) break;
        // Made anew for each entry, so the statement is reset before the next one and before
        // COMMIT. A key listed twice keeps its later value, because the second insert becomes an
        // update.
        StatementUse use(statements_.set.get());
        if (use.Bind(1, key).Bind(2, value).Step() != SQLITE_DONE) {
            failed = &key;
            break;
        }
    }
    // A COMMIT can fail and leave the transaction open, so it takes the same way out as a failed
    // write.
    if (!failed && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) failed = &first;
    if (!failed) return true;
    ReportFailure("save", *failed);  // before the rollback replaces SQLite's message
    // SQLite may already have rolled back on its own (a full disk does that); the file keeps what it held.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool SqliteKeyValueStore::Remove(const std::string& key) {
    StatementUse use(statements_.remove.get());
    // Deleting a key that is not there also ends in SQLITE_DONE, so it returns true.
    if (use.Bind(1, key).Step() == SQLITE_DONE) return true;
    ReportFailure("remove", key);
    return false;
}

void SqliteKeyValueStore::ReportFailure(const char* action, const std::string& key) const {
    log_->Error(std::string("cannot ") + action + " \"" + key + "\" in " + path_.string() + ": " +
                sqlite3_errmsg(db_.get()));
}

}  // namespace tritile
