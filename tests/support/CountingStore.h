#pragma once
// An in-memory save for tests that counts what it stores; while `full` it refuses every write, as a full disk
// does, and keeps what it holds.
#include <map>
#include <string>

#include "runtime/platform/MemoryKeyValueStore.h"

namespace tritile::test {

class CountingStore : public MemoryKeyValueStore {
  public:
    bool Set(const std::string& key, const std::string& value) override { return SetAll({{key, value}}); }
    bool SetAll(const Entries& entries) override {
        ++transactions;
        if (full) return false;
        for (const auto& entry : entries) ++writes[entry.first];
        return MemoryKeyValueStore::SetAll(entries);
    }
    bool ReplaceAll(const Entries& entries) override {
        ++transactions;
        if (full) return false;
        for (const auto& entry : entries) ++writes[entry.first];
        return MemoryKeyValueStore::ReplaceAll(entries);
    }
    std::map<std::string, int> writes;
    int transactions = 0;  // attempts, refused ones too
    bool full = false;
};

}  // namespace tritile::test
