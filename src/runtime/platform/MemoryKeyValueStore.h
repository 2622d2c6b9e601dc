/*
 * Keeps the whole save in one sorted map, so writes cannot fail for lack of storage on disk and
 * each reports true. Reads, writes and listings all go straight to that map.
 */
#pragma once
// A save that lives only as long as the object: for tests and for running without a data directory.
#include <map>
#include <string>

#include "runtime/platform/KeyValueStore.h"

namespace tritile {

class MemoryKeyValueStore : public KeyValueStore {
  public:
    std::string Get(const std::string& key) const override {
        auto it = values_.find(key);
        // A missing key and a stored empty string both give ""; Has tells them apart.
        return it == values_.end() ? std::string() : it->second;
    }
    bool Set(const std::string& key, const std::string& value) override {
        values_[key] = value;
        return true;
    }
    bool SetAll(const Entries& entries) override {
        // When a key occurs twice in the entries, the later value wins.
        for (const auto& [key, value] : entries) values_[key] = value;
        return true;
    }
    bool ReplaceAll(const Entries& entries) override {
        values_.clear();
        for (const auto& [key, value] : entries) values_[key] = value;
        return true;
    }
    bool Has(const std::string& key) const override { return values_.contains(key); }
    bool Remove(const std::string& key) override {
        // Erasing an absent key does nothing and still counts as success.
        values_.erase(key);
        return true;
    }

    std::map<std::string, std::string> AllEntries() const override { return values_; }
    // Unlike AllEntries, this returns no copy: the reference shows later writes and is valid only
    // while the store lives.
    const std::map<std::string, std::string>& values() const { return values_; }

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace tritile
