/*
 * Tests the SQLite key-value store on real files in temporary directories: commits, reopening,
 * damaged or locked files and failed writes. Helper functions reach the save file over connections
 * of their own, either to prepare a database before the store opens it or to read what has really
 * been committed. The fixture's Open fixes the clock and shortens the busy timeout, while some
 * tests call the store's Open directly and take the default options. Log lines land in a capture,
 * so a test can tell a quiet success from one that came with a warning.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <map>
#include <regex>
#include <vector>

#include "TempDir.h"
#include "runtime/core/Log.h"
#include "runtime/platform/SqliteHandles.h"
#include "runtime/platform/SqliteKeyValueStore.h"

using namespace tritile;
using namespace tritile::test;
namespace fs = std::filesystem;

namespace {

// Creates the file if there is none. The handle goes to its owner whatever sqlite3_open returned,
// since SQLite usually hands one back even on failure and it still needs closing.
SqliteConnection Connect(const fs::path& file) {
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    return SqliteConnection(raw);
}

// Returns void because ASSERT_EQ needs that. A failed assertion leaves this helper only; the
// calling test runs on and is marked as failed.
void Exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    ASSERT_EQ(rc, SQLITE_OK) << (message ? message : "") << " in " << sql;
}

// The connection closes on return, so the store later finds the file without a lock on it.
void MakeDatabase(const fs::path& file, const std::string& sql) {
    auto db = Connect(file);
    Exec(db.get(), sql);
}

// A second connection sees committed data only, so this shows what is in the file and not what the
// store may hold in an open transaction.
std::string ReadWithOwnConnection(const fs::path& file, const std::string& key) {
    auto db = Connect(file);
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db.get(), "SELECT value FROM kv WHERE key = ?1", -1, &raw, nullptr);
    // Declared after db and therefore destroyed before it: SQLite wants statements finalised
    // before their connection closes.
    SqliteStatement stmt(raw);
    sqlite3_bind_text(raw, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(raw) != SQLITE_ROW) return "<missing>";
    // The text belongs to the statement, so it is copied into the returned string before the
    // statement is finalised.
    return reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
}

std::vector<std::string> FileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order; the tests compare names by position.
    std::sort(names.begin(), names.end());
    return names;
}

class SqliteStore : public testing::Test {
  protected:
    Result<std::unique_ptr<SqliteKeyValueStore>> Open() {
        SqliteKeyValueStore::Options options;
        // A clock that stands still gives two files moved aside the same time stamp, which the
        // test of their names relies on.
        options.now = [] { return std::chrono::system_clock::from_time_t(1'800'000'000); };
        // Keeps the test with a locked file short, as the store gives up after 50 ms.
        options.busyTimeout = std::chrono::milliseconds(50);
        return SqliteKeyValueStore::Open(dir.path(), log, options);
    }
    fs::path SaveFile() const { return dir / "save.db"; }

    TempDir dir;
    LogCapture capture;
    Logger log{capture.AsSink()};
};

// A database with enough rows to span many pages, so damage to one page leaves the header intact.
void MakeLargeSave(const fs::path& file) {
    // The 2000 values of 200 characters come to 400,000 bytes, or nearly a hundred pages of 4096
    // bytes.
    MakeDatabase(file,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                 "INSERT INTO kv SELECT 'key' || i, printf('%.200c', 'x') FROM n;");
}

void Overwrite(const fs::path& file, std::streamoff offset, const std::string& bytes) {
    // Opening for both reading and writing keeps the existing content; with out alone the file
    // would be emptied first.
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(offset);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST_F(SqliteStore, CreatesTheSaveFileInTheDataDirectory) {
    // None of these directories exists yet, so Open has to create the whole chain.
    const fs::path nested = dir / "a/b/tritile";
    auto opened = SqliteKeyValueStore::Open(nested, log);
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_EQ(opened.value->path(), nested / "save.db");
    EXPECT_TRUE(fs::is_regular_file(nested / "save.db"));
}

TEST_F(SqliteStore, WritesAreCommittedWhenSetReturns) {
    auto opened = Open();
    ASSERT_TRUE(opened) << opened.error;
    auto& store = *opened.value;
    store.Set("gold", "120");
    EXPECT_EQ(ReadWithOwnConnection(SaveFile(), "gold"), "120");  // while the store is still open
    store.Remove("gold");
    EXPECT_EQ(ReadWithOwnConnection(SaveFile(), "gold"), "<missing>");
}

TEST_F(SqliteStore, ValuesSurviveReopening) {
    {
        auto opened = Open();
        ASSERT_TRUE(opened);
        opened.value->Set("level", "12");
        opened.value->Set("sound", "off");
    }
    // The first store was destroyed at the end of the block above, so these values can only come
    // from the file.
    auto reopened = Open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened.value->Get("level"), "12");
    EXPECT_EQ(reopened.value->Get("sound"), "off");
    EXPECT_TRUE(capture.lines.empty());
}

// Files SQLite can open but whose layout we can use or repair are kept as they are.
TEST_F(SqliteStore, KeepsUsableFiles) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string expectGold;
    } cases[] = {
        {"empty file", [](const fs::path& f) { std::ofstream(f, std::ios::binary); }, ""},
        {"no kv table yet",
         [](const fs::path& f) { MakeDatabase(f, "CREATE TABLE other(x); INSERT INTO other VALUES(1);"); },
         ""},
        {"kv with extra column",
         [](const fs::path& f) {
             // The extra column may be null, so the store can go on writing just key and value.
             MakeDatabase(f,
                          "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL, note TEXT);"
                          "INSERT INTO kv(key, value) VALUES('gold', '5');");
         },
         "5"},
    };
    for (const auto& c : cases) {
        TempDir fresh;
        c.make(fresh / "save.db");
        auto opened = SqliteKeyValueStore::Open(fresh.path(), log);
        ASSERT_TRUE(opened) << c.name << ": " << opened.error;
        // A key without an entry reads as an empty string, which is what the first two cases
        // expect.
        EXPECT_EQ(opened.value->Get("gold"), c.expectGold) << c.name;
        opened.value->Set("gold", "9");
        EXPECT_EQ(opened.value->Get("gold"), "9") << c.name;
        // No copy moved aside and no journal is left next to the save.
        EXPECT_EQ(FileNames(fresh.path()), std::vector<std::string>{"save.db"}) << c.name;
    }
    EXPECT_TRUE(capture.lines.empty());
}

TEST_F(SqliteStore, MovesAnUnreadableFileAsideAndStartsAfresh) {
    // The damaged page covers bytes 12288 to 16383, far behind the header, and the truncated file
    // keeps its header too, so a look at the header alone would not find either. The last two
    // cases are sound databases whose kv table has the wrong shape.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"not a database",
         [](const fs::path& f) { std::ofstream(f, std::ios::binary) << std::string(5000, 'z'); }},
        {"damaged header", [](const fs::path& f) { MakeLargeSave(f), Overwrite(f, 0, "garbage garbage!"); }},
        {"damaged page",
         [](const fs::path& f) { MakeLargeSave(f), Overwrite(f, 4096 * 3, std::string(4096, '\xff')); }},
        {"truncated", [](const fs::path& f) { MakeLargeSave(f), fs::resize_file(f, fs::file_size(f) / 2); }},
        {"kv of another layout", [](const fs::path& f) { MakeDatabase(f, "CREATE TABLE kv(a, b);"); }},
        {"kv without a primary key",
         [](const fs::path& f) { MakeDatabase(f, "CREATE TABLE kv(key TEXT, value TEXT);"); }},
    };
    // These stores run without the fixture's fixed clock, so only the form of the stamp can be
    // checked: eight digits, a dash and six digits.
    const std::regex asideName(R"(save\.db\.unreadable-\d{8}-\d{6})");
    for (const auto& c : cases) {
        TempDir fresh;
        const fs::path file = fresh / "save.db";
        c.make(file);
        const std::string original = TempDir::ReadFile(file);
        // The capture is shared by all cases, and each one expects exactly one line of its own.
        capture.Clear();

        auto opened = SqliteKeyValueStore::Open(fresh.path(), log);
        ASSERT_TRUE(opened) << c.name << ": " << opened.error;
        // The large saves did contain key1, so its absence shows that the store began with a new
        // database.
        EXPECT_FALSE(opened.value->Has("key1")) << c.name;
        opened.value->Set("gold", "1");
        EXPECT_EQ(opened.value->Get("gold"), "1") << c.name;

        const auto names = FileNames(fresh.path());
        ASSERT_EQ(names.size(), 2u) << c.name;
        // A name sorts before longer names that begin with it, so save.db comes first.
        EXPECT_EQ(names[0], "save.db");
        EXPECT_TRUE(std::regex_match(names[1], asideName)) << c.name << ": " << names[1];
        EXPECT_EQ(TempDir::ReadFile(fresh / names[1]), original)
            << c.name << ": the old file is kept as it was";

        ASSERT_EQ(capture.lines.size(), 1u) << c.name;
        EXPECT_EQ(capture.lines[0].level, LogLevel::Warning);
        EXPECT_TRUE(capture.Contains(file.string())) << capture.lines[0].text;
        EXPECT_TRUE(capture.Contains((fresh / names[1]).string())) << capture.lines[0].text;
    }
}

TEST_F(SqliteStore, EachFileMovedAsideKeepsItsOwnName) {
    const fs::path file = SaveFile();
    std::ofstream(file) << "first";
    // The opened store is a temporary and closes at the end of this statement, before the file is
    // overwritten. By then save.db is a new database, and the next write makes it unreadable
    // again.
    ASSERT_TRUE(Open());
    std::ofstream(file, std::ios::trunc) << "second";
    ASSERT_TRUE(Open());  // the same second by the injected clock

    const auto names = FileNames(dir.path());
    ASSERT_EQ(names.size(), 3u);
    // The stamp is 15 characters long, 8 + 1 + 6. It is taken from the first name, so the test
    // need not spell out the date; the second name must repeat it and add -2.
    const std::string stamp = names[1].substr(std::string("save.db.unreadable-").size(), 15);
    EXPECT_EQ(names[1], "save.db.unreadable-" + stamp);
    EXPECT_EQ(names[2], "save.db.unreadable-" + stamp + "-2");
    EXPECT_EQ(dir.Read(names[1]), "first");
    EXPECT_EQ(dir.Read(names[2]), "second");
}

TEST_F(SqliteStore, AFileHeldByAnotherProgramIsAnErrorAndStaysWhereItIs) {
    { ASSERT_TRUE(Open()); }
    auto other = Connect(SaveFile());
    // The transaction is left open on purpose: its exclusive lock lasts until other is closed at
    // the end of the test.
    Exec(other.get(), "BEGIN EXCLUSIVE; INSERT INTO kv VALUES('gold', '3');");

    auto opened = Open();
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.error.find(SaveFile().string()), std::string::npos) << opened.error;
    // The journal belongs to the other connection's open transaction. Moving the save or the
    // journal away would separate the two files that SQLite needs to roll back.
    EXPECT_EQ(FileNames(dir.path()), (std::vector<std::string>{"save.db", "save.db-journal"}));
    EXPECT_TRUE(capture.lines.empty());
}

TEST_F(SqliteStore, ADataDirectoryThatCannotBeUsedIsAnError) {
    dir.Write("plain-file", "x");
    // In turn: a directory below a plain file, a plain file itself, and an existing directory in
    // which no save can be created.
    const fs::path cases[] = {dir / "plain-file/tritile", dir / "plain-file", "/proc"};
    for (const auto& path : cases) {
        auto opened = SqliteKeyValueStore::Open(path, log);
        EXPECT_FALSE(opened) << path;
        EXPECT_EQ(opened.value, nullptr);
        EXPECT_NE(opened.error.find(path.string()), std::string::npos) << opened.error;
    }
}

// A write that cannot reach the disk (here: beyond the process's file size limit, as on a full disk) is
// reported and leaves the saved values as they were, all of them when several were written together.
TEST_F(SqliteStore, AFailedWriteKeepsThePreviousValues) {
    auto opened = Open();
    ASSERT_TRUE(opened);
    auto& store = *opened.value;
    ASSERT_TRUE(store.SetAll({{"gold", "100"}, {"level", "4"}}));

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error that the store can report.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // Only the soft limit drops, to the present size of the save, so the file cannot grow. The
    // hard limit stays, which allows the soft one to be raised again.
    tight.rlim_cur = static_cast<rlim_t>(fs::file_size(SaveFile()));
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool single = store.Set("gold", std::string(1 << 20, '9'));
    // The short entry comes first and would fit by itself, so it must be rolled back when the 1
    // MiB value fails.
    const bool together = store.SetAll({{"level", "5"}, {"gold", std::string(1 << 20, '8')}});
    // The limit and the handler apply to the whole process, so both are restored before any
    // expectation can write output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(single);
    EXPECT_FALSE(together);
    // One line for each failed call, not one for each entry.
    ASSERT_EQ(capture.lines.size(), 2u);
    EXPECT_EQ(capture.lines[0].level, LogLevel::Error);
    EXPECT_TRUE(capture.Contains("gold")) << capture.lines[0].text;
    EXPECT_EQ(store.Get("gold"), "100");
    EXPECT_EQ(store.Get("level"), "4") << "the entry that fitted went back with the one that did not";
    EXPECT_EQ(ReadWithOwnConnection(SaveFile(), "level"), "4");
    EXPECT_TRUE(store.Set("gold", "200"));  // the store recovers once there is room again
    EXPECT_EQ(ReadWithOwnConnection(SaveFile(), "gold"), "200");
}

// An imported save replaces the whole content in one transaction: every other key goes, and a replace that
// cannot be written leaves every entry as it was.
TEST_F(SqliteStore, AReplaceTakesEveryKeyOrNone) {
    auto opened = Open();
    ASSERT_TRUE(opened);
    auto& store = *opened.value;
    ASSERT_TRUE(store.SetAll({{"gold", "100"}, {"level", "4"}, {"theme", "2"}}));
    const std::map<std::string, std::string> before = store.AllEntries();

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>(fs::file_size(SaveFile()));
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool refused = store.ReplaceAll({{"gold", std::string(1 << 20, '8')}});
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(refused);
    EXPECT_EQ(store.AllEntries(), before) << "the keys deleted first came back with the rest";

    // gold is changed, stars is new, and level and theme disappear because the new content does
    // not name them.
    ASSERT_TRUE(store.ReplaceAll({{"gold", "7"}, {"stars", "3"}}));
    const std::map<std::string, std::string> replaced{{"gold", "7"}, {"stars", "3"}};
    EXPECT_EQ(store.AllEntries(), replaced);
    EXPECT_EQ(ReadWithOwnConnection(SaveFile(), "level"), "<missing>");
}
