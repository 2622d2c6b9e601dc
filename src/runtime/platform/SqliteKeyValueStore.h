#pragma once
// The save on disk: one SQLite file, save.db, in the data directory, with one table kv(key, value). Each
// write (one entry, or all of SetAll's) is its own transaction, committed before it returns, so a crash never
// leaves half a save. A failed write (a full disk) is logged, returns false and is rolled back: the previous
// values stay in place.
//
// A save file that SQLite cannot read (not a database, corrupt, a kv table it cannot use) is not deleted: it
// is moved aside as save.db.unreadable-<date>-<time>, a warning names both paths, and a fresh save begins. A
// file that exists but cannot be used for other reasons (another program holds it, it is read-only) is an
// error, so that a good save is never moved away.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Result.h"
#include "runtime/platform/SqliteHandles.h"

namespace tritile {

class Logger;

class SqliteKeyValueStore : public KeyValueStore {
  public:
    static constexpr const char* kFileName = "save.db";

    struct Options {
        // Stamps the name of an unreadable file moved aside; the system clock when empty.
        std::function<std::chrono::system_clock::time_point()> now;
        // How long to wait for another program that holds the file before giving up.
        std::chrono::milliseconds busyTimeout{2000};
    };

    // Opens or creates the save in `dataDir` (created if needed). `log` must outlive the store.
    static Result<std::unique_ptr<SqliteKeyValueStore>> Open(const std::filesystem::path& dataDir,
                                                             const Logger& log, const Options& options);
    static Result<std::unique_ptr<SqliteKeyValueStore>> Open(const std::filesystem::path& dataDir,
                                                             const Logger& log);

    std::string Get(const std::string& key) const override;
    bool Set(const std::string& key, const std::string& value) override;
    bool SetAll(const Entries& entries) override;
    bool ReplaceAll(const Entries& entries) override;
    bool Has(const std::string& key) const override;
    bool Remove(const std::string& key) override;

    const std::filesystem::path& path() const { return path_; }
    // What a recording keeps of the save it started from, and what an export writes.
    std::map<std::string, std::string> AllEntries() const override;

  private:
    struct Statements {
        SqliteStatement get, has, set, remove;
    };
    SqliteKeyValueStore(std::filesystem::path path, SqliteConnection db, Statements statements,
                        const Logger& log);

    // Writes `entries` in one transaction, after emptying the table first when `replace`.
    bool Write(const Entries& entries, bool replace);
    void ReportFailure(const char* action, const std::string& key) const;

    std::filesystem::path path_;
    SqliteConnection db_;
    Statements statements_;
    const Logger* log_;
};

}  // namespace tritile
