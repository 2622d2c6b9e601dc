/*
 * Runs one set of tests against both the in-memory store and the SQLite store. A factory given as
 * the test parameter fills in the store, and the tests then use only the common interface, so they
 * cannot depend on which one they got. Each test starts with an empty store and, at its end, also
 * requires that nothing was logged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TempDir.h"
#include "runtime/core/Log.h"
#include "runtime/platform/MemoryKeyValueStore.h"
#include "runtime/platform/SqliteKeyValueStore.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// Both stores must behave the same, so the game's tests on the memory store hold for the real save.
struct StoreUnderTest {
    // The order of members matters: they are destroyed from last to first, so the store closes
    // before its directory, its logger and the captured lines go away.
    LogCapture capture;
    Logger log{capture.AsSink()};
    TempDir dir;
    std::unique_ptr<KeyValueStore> store;
};

using StoreFactory = std::function<void(StoreUnderTest&)>;

class KeyValueStoreContract : public testing::TestWithParam<StoreFactory> {
  protected:
    void SetUp() override {
        GetParam()(s_);
        // A failed assertion inside a factory leaves only the factory, so this check is what keeps
        // the test body from using a null store.
        ASSERT_NE(s_.store, nullptr);
    }
    // The store is still open here, so this covers what was logged up to the end of the test, not
    // on closing.
    void TearDown() override { EXPECT_TRUE(s_.capture.lines.empty()); }
    KeyValueStore& store() { return *s_.store; }
    StoreUnderTest s_;
};

}  // namespace

TEST_P(KeyValueStoreContract, MissingKeysReadAsEmptyAndAreNotPresent) {
    EXPECT_EQ(store().Get("gold"), "");
    // Get gives the same empty text for a missing key and an empty value; only Has tells them
    // apart.
    EXPECT_FALSE(store().Has("gold"));
    store().Remove("gold");  // removing what is not there is no fault
    EXPECT_FALSE(store().Has("gold"));
}

TEST_P(KeyValueStoreContract, SetOverwritesAndRemoveForgets) {
    store().Set("gold", "100");
    store().Set("gold", "250");
    store().Set("level", "7");
    EXPECT_EQ(store().Get("gold"), "250");
    store().Remove("gold");
    EXPECT_FALSE(store().Has("gold"));
    EXPECT_EQ(store().Get("gold"), "");
    EXPECT_EQ(store().Get("level"), "7");
}

TEST_P(KeyValueStoreContract, WritesReportSuccessAndSetAllWritesEveryEntry) {
    EXPECT_TRUE(store().Set("gold", "100"));
    EXPECT_TRUE(store().SetAll({{"gold", "250"}, {"Level_3", "{}"}, {"gold", "300"}}));
    EXPECT_EQ(store().Get("gold"), "300");  // in order: the later entry of a key wins
    EXPECT_EQ(store().Get("Level_3"), "{}");
    // An empty batch counts as success.
    EXPECT_TRUE(store().SetAll({}));
    EXPECT_TRUE(store().Remove("gold"));
    EXPECT_FALSE(store().Has("gold"));
}

TEST_P(KeyValueStoreContract, AnEmptyValueIsStillPresent) {
    store().Set("name", "");
    EXPECT_TRUE(store().Has("name"));
    EXPECT_EQ(store().Get("name"), "");
}

TEST_P(KeyValueStoreContract, KeysAndValuesAreTakenLiterally) {
    // Text that would change meaning if pasted into a statement, plus non-ASCII text and an empty
    // key. The NUL case passes its length, 3 + 1 + 6 = 10, since otherwise the string would end at
    // "nul".
    const std::string cases[] = {"'; DROP TABLE kv; --",
                                 "\"quoted\" ?1 %s",
                                 "Größe · 金币 🎉",
                                 std::string("nul\0inside", 10),
                                 "{\"level\":3,\"tray\":[1,2]}",
                                 ""};
    for (const auto& text : cases) {
        store().Set(text, text + "|v");
        EXPECT_EQ(store().Get(text), text + "|v") << text;
    }
    // A second pass after all the writes, to show that no key replaced another.
    for (const auto& text : cases) EXPECT_TRUE(store().Has(text)) << text;
    EXPECT_FALSE(store().Has("nul"));  // the key did not end at its NUL byte
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreContract,
                         testing::Values(StoreFactory([](StoreUnderTest& s) {
                                             s.store = std::make_unique<MemoryKeyValueStore>();
                                         }),
                                         StoreFactory([](StoreUnderTest& s) {
                                             auto opened = SqliteKeyValueStore::Open(s.dir.path(), s.log);
                                             ASSERT_TRUE(opened) << opened.error;
                                             // The test takes over the opened store, whose file
                                             // lies in the test's own temporary directory.
                                             s.store = std::move(opened.value);
                                         })),
                         [](const testing::TestParamInfo<StoreFactory>& info) {
                             // Names follow the position in the list above, so reordering or
                             // adding factories means changing this too.
                             return info.index == 0 ? std::string("Memory") : std::string("Sqlite");
                         });
