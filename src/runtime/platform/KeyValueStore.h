#pragma once
// The save: string values by string key. Every write is durable once Set, SetAll, ReplaceAll or Remove
// returns true; a write that returns false changed nothing, so what the store held before is still there.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tritile {

class KeyValueStore {
  public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    virtual ~KeyValueStore() = default;

    // The value stored under `key`, or "" when there is none.
    virtual std::string Get(const std::string& key) const = 0;
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    // Writes every entry or, when any of them cannot be written, none: things that change together (a
    // level's stats and the player's progress) are never stored half.
    virtual bool SetAll(const Entries& entries) = 0;
    // Makes `entries` the whole content, every other key gone, in one transaction: an imported save.
    virtual bool ReplaceAll(const Entries& entries) = 0;
    virtual bool Has(const std::string& key) const = 0;
    virtual bool Remove(const std::string& key) = 0;
    // Every key with its value, in key order.
    virtual std::map<std::string, std::string> AllEntries() const = 0;
};

}  // namespace tritile
